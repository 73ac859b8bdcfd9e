/*
 * Adjusts the main camera's orthographic size by whether the own character has moved since the
 * last update. It writes to the camera directly, so it relies on a CameraController whose zoom is
 * disabled; an enabled one sets its own size in every LateUpdate.
 */
#include "client/battle/camera/camera_zoom.h"

#include <algorithm>

#include "client/battle/character/character.h"
#include "client/battle/character/ownership.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"

namespace Code::Battle {

void CameraZoom::Describe(Engine::Schema<CameraZoom>& schema) {
    schema.Inherit<CharacterComponent>()
        .Field("_minZoom", &CameraZoom::_minZoom)
        .Field("_maxZoom", &CameraZoom::_maxZoom)
        .Field("_changeZoomSpeed", &CameraZoom::_changeZoomSpeed)
        .Inject(&CameraZoom::_myRoomInfoProvider);
}

void CameraZoom::OnCreate() {
    CharacterComponent::OnCreate();
    _camera = Engine::Camera::Main(GetWorld());
}

void CameraZoom::OnActivate() {
    // Otherwise the first update would compare with a position from before the activation and take
    // the difference for movement.
    _lastPosition = GetCharacter().Transform().Position();
}

void CameraZoom::OnUpdate() {
    if (!_camera || !IsOwnCharacter(GetCharacter(), *_myRoomInfoProvider)) return;

    const Engine::Vector3 position = GetCharacter().Transform().Position();
    // Stores the new position and compares the old one in a single step; any difference at all
    // counts as moving.
    if (std::exchange(_lastPosition, position) != position) {
        ZoomOut();
    } else {
        ZoomIn();
    }
}

void CameraZoom::ZoomOut() {
    if (_camera->OrthographicSize() < _maxZoom) ChangeSize(_changeZoomSpeed);
}

void CameraZoom::ZoomIn() {
    if (_camera->OrthographicSize() > _minZoom) ChangeSize(-_changeZoomSpeed);
}

void CameraZoom::ChangeSize(float perSecond) {
    const float size = _camera->OrthographicSize() + perSecond * GetClock().DeltaTime();
    // Stops at the limits: 5 plus 2 a second over 0.1 s is 5.2, but 5.1 if that is the maximum.
    _camera->SetOrthographicSize(std::max(_minZoom, std::min(size, _maxZoom)));
}

}  // namespace Code::Battle
