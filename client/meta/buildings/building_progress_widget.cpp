/*
 * Shows a panel with the farm's building count whenever a purchase is announced, and hides it
 * again after a set time. The event handler fills in the texts and records the start and end of
 * the bar's movement. `Update` then moves the bar by the clock and does nothing while the panel is
 * hidden.
 */
#include "client/meta/buildings/building_progress_widget.h"

#include <algorithm>

#include "client/services/ui_events/ui_event_dispatcher.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Meta {

void BuildingProgressWidget::BuildingIcon::Describe(Engine::Schema<BuildingIcon>& schema) {
    schema.Field("name", &BuildingIcon::Name).Field("sprite", &BuildingIcon::Sprite);
}

void BuildingProgressWidget::Describe(Engine::Schema<BuildingProgressWidget>& schema) {
    schema.Field("_showDuration", &BuildingProgressWidget::_showDuration)
        .Field("_progressLerpTime", &BuildingProgressWidget::_progressLerpTime)
        .Field("_container", &BuildingProgressWidget::_container)
        .Field("_nameText", &BuildingProgressWidget::_nameText)
        .Field("_currentCount", &BuildingProgressWidget::_currentCount)
        .Field("_maxCount", &BuildingProgressWidget::_maxCount)
        .Field("_fill", &BuildingProgressWidget::_fill)
        .Field("_icon", &BuildingProgressWidget::_icon)
        .Field("_icons", &BuildingProgressWidget::_icons)
        .Inject(&BuildingProgressWidget::_uiEventSubscribeController);
}

void BuildingProgressWidget::OnEnable() {
    _uiEventSubscribeController->Subscribe(this, &BuildingProgressWidget::OnBuiltCountIncreased);
}

void BuildingProgressWidget::OnDisable() {
    // Takes the same object and method as the subscription in `OnEnable`, so the two must change
    // together.
    _uiEventSubscribeController->Unsubscribe(this, &BuildingProgressWidget::OnBuiltCountIncreased);
}

Base::Task<> BuildingProgressWidget::OnBuiltCountIncreased(BuiltCountIncreasedUiEvent message) {
    const int built = message.BuildingProgressItem.BuiltCount();
    const int total = message.BuildingProgressItem.MaxCount();
    _nameText->SetText(message.Name);
    // The icon is optional, and a name without an entry in `_icons` leaves the current sprite
    // alone.
    if (_icon) {
        const auto icon = std::ranges::find(_icons, message.Name, &BuildingIcon::Name);
        if (icon != _icons.end()) _icon->SetSprite(icon->Sprite);
    }
    _currentCount->SetText(std::to_string(built));
    _maxCount->SetText(std::to_string(total));
    // The bar starts one building back. With 3 of 8 built it runs from 2/8 = 0.25 to 3/8 = 0.375.
    _prevValue = Engine::InverseLerp(0, static_cast<float>(total), static_cast<float>(built - 1));
    _newValue = Engine::InverseLerp(0, static_cast<float>(total), static_cast<float>(built));
    _fill->SetFillAmount(_prevValue);
    _isActive = true;
    // A purchase made while the panel is still up restarts both the bar and the time on show.
    _startTime = GetClock().Time();
    _container->SetActive(true);
    co_return;
}

void BuildingProgressWidget::Update() {
    if (!_isActive) return;

    const float elapsed = GetClock().Time() - _startTime;
    if (elapsed >= _showDuration) {
        _container->SetActive(false);
        _isActive = false;
    } else {
        // With a lerp time of 1, half a second takes the bar from 0.25 to 0.3125 on its way to
        // 0.375. Past that time it rests on the exact end value until the panel closes.
        _fill->SetFillAmount(elapsed >= _progressLerpTime
                                 ? _newValue
                                 : Engine::Lerp(_prevValue, _newValue, elapsed / _progressLerpTime));
    }
}

}  // namespace Code::Meta
