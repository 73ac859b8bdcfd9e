/*
 * Shows a sign with a required level while the own character is below it, and keeps that sign
 * within the screen. The level and the sign's resting place are read once in OnCreate. Update then
 * rechecks the visibility at intervals, while LateUpdate corrects the position in each frame.
 */
#include "client/battle/hud/queen_info_widget.h"

#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/room_flow/own_experience.h"
#include "client/services/values/global_parameters.h"
#include "engine/engine.h"
#include "engine/graphics/appearance.h"
#include "engine/graphics/camera.h"
#include "engine/ui/rect_transform.h"
#include "shared/model/storage/storage_container.h"
#include "shared/model/storage/storage_helpers.h"

namespace Code::Battle {

void QueenInfoWidget::Describe(Engine::Schema<QueenInfoWidget>& schema) {
    schema.Field("_container", &QueenInfoWidget::_container)
        .Field("_lvlInfoText", &QueenInfoWidget::_lvlInfoText)
        .Field("_updateDelay", &QueenInfoWidget::_updateDelay)
        .Field("_screenMarginLow", &QueenInfoWidget::_screenMarginLow)
        .Field("_screenMarginHigh", &QueenInfoWidget::_screenMarginHigh)
        .Inject(&QueenInfoWidget::_myRoomInfoProvider, &QueenInfoWidget::_repositoryContainer,
                &QueenInfoWidget::_storageContainer);
}

void QueenInfoWidget::OnCreate() {
    _signPlace = _container->LocalPosition();
    // Read a single time, so a later change of the parameter doesn't reach the sign or the check
    // in Refresh.
    _queenSexLevel = Shared::Data::StorageHelpers::GetParameterValue<int>(
        *_storageContainer->RequireStorage(), Services::GlobalParameterNames::QUEEN_SEX_LEVEL);
    _lvlInfoText->SetText(fmt::format("{} LEVEL", _queenSexLevel));
    Refresh();
}

void QueenInfoWidget::Update() {
    // The level check is polled, by default once a second, so the sign may linger that long after
    // the level is reached.
    if (GetClock().Time() < _lastUpdateTime + _updateDelay) return;
    _lastUpdateTime = GetClock().Time();
    Refresh();
}

void QueenInfoWidget::LateUpdate() {
    // Undoes the previous frame's shift before anything else. Otherwise shifts would pile up, and
    // the sign would stay at the edge after the camera had come back.
    _container->SetLocalPosition(_signPlace);
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    if (!camera || !_container->ActiveInHierarchy()) return;

    const Engine::Projection view = camera->View();
    const Engine::Vector3 place = _container->Position();
    // Half the sign's size in pixels: 2 units at scale 1 and 100 pixels per unit give 100. The x
    // scale serves both axes, so the sign has to be scaled evenly.
    const Engine::Vector2 half =
        Engine::RectTransform::Of(*_container).Size() * _container->LocalScale().x * view.PixelsPerUnit / 2.0f;
    const Engine::Vector2 screen = view.ToScreen(place);
    const Engine::Vector2 low = _screenMarginLow + half;
    // Twice the centre is the screen's size. With a width of 1000, a half size of 100 and margins
    // of 16, the sign's centre may lie from 116 to 884.
    const Engine::Vector2 high = view.ScreenCenter * 2.0f - _screenMarginHigh - half;
    // A screen too small for the sign leaves it where it hangs.
    if (low.x > high.x || low.y > high.y) return;
    // Zero on an axis that is already within its limits; a centre at 60 with a lower limit of 116
    // gives 56.
    const Engine::Vector2 shift = glm::clamp(screen, low, high) - screen;
    if (shift == Engine::Vector2(0)) return;
    // Turns pixels back into world units along the camera's right and up, so 56 pixels at 100 per
    // unit move the sign by 0.56.
    _container->SetPosition(place + (view.Right * shift.x + view.Up * shift.y) / view.PixelsPerUnit);
}

void QueenInfoWidget::Refresh() {
    _container->SetActive(
        !OwnLevelReaches(_queenSexLevel, *_myRoomInfoProvider, *_repositoryContainer, *_storageContainer));
}

}  // namespace Code::Battle
