/*
 * Places a pooled indicator over a character on the screen and fills its name, health and armor.
 * The parent rect must be set through Initialize before a character is attached and UpdatePosition
 * is called, because the parent is used there without a check. Nothing here runs by itself: the
 * owner calls UpdatePosition whenever the indicator should follow.
 */
#include "client/battle/hud/player_indicator_widget.h"

#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/ui/ui.h"

namespace Code::Battle {

void PlayerIndicatorWidget::Describe(Engine::Schema<PlayerIndicatorWidget>& schema) {
    schema.Field("_hpValue", &PlayerIndicatorWidget::_hpValue)
        .Field("_armorValue", &PlayerIndicatorWidget::_armorValue)
        .Field("_armorBar", &PlayerIndicatorWidget::_armorBar)
        .Field("_playerName", &PlayerIndicatorWidget::_playerName);
}

void PlayerIndicatorWidget::Initialize(Engine::RectTransform& parent) {
    _parentRectTransform = parent;
}

void PlayerIndicatorWidget::Despawn() {
    // Works only after the pool has been handed over through the other Initialize.
    Base::Required(_pool, "The indicator's pool").Push(*this);
}

void PlayerIndicatorWidget::UpdatePosition() {
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    // Without a character or a main camera the indicator stays where it was.
    if (!_characterTransform || !camera) return;

    // Through the parent, because canvas units are pixels only at the design size.
    const Engine::Vector2 point = camera->WorldToScreenPoint(_characterTransform->Position());
    // Taking off the rect's centre turns the local point into an offset from the middle of the
    // parent: a point at 500 in a rect from 0 to 800 gives 100.
    Engine::RectTransform::Of(GetNode()).SetAnchoredPosition(_parentRectTransform->ScreenToLocalPoint(point) -
                                                             _parentRectTransform->LocalRect().Center());
}

void PlayerIndicatorWidget::SetHp(float current, float max) {
    // The maximum must not be zero; 30 of 120 fills a quarter.
    _hpValue->SetFillAmount(current / max);
}

void PlayerIndicatorWidget::SetArmor(std::optional<float> current, std::optional<float> max) {
    // With either value absent the fill keeps its last amount, and the next line hides the bar.
    if (current && max) _armorValue->SetFillAmount(*current / *max);
    _armorBar->SetActive(current && max);
}

void PlayerIndicatorWidget::SetNickName(std::string text) {
    _playerName->SetText(std::move(text));
}

}  // namespace Code::Battle
