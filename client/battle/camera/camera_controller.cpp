/*
 * Moves the battle camera and sets its size in LateUpdate. Requests only store a target, a glide
 * or a zoom; Move and ApplyZoom carry them out, and a glide takes precedence over following. The
 * provider finds the controller in the world and remembers it.
 */
#include "client/battle/camera/camera_controller.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/graphics/camera.h"

namespace Code::Battle {

namespace {
constexpr float kZoomTolerance = 0.0001f;
}

void CameraController::Describe(Engine::Schema<CameraController>& schema) {
    schema.Field("_offset", &CameraController::_offset).Field("_disableZoom", &CameraController::_disableZoom);
}

void CameraController::OnCreate() {
    _camera = Engine::Camera::Main(GetWorld());
    // What was created earlier may have chosen a zoom already.
    if (_zoom == 0) _zoom = _camera->OrthographicSize();
}

void CameraController::SmoothMoveToPoint(Engine::Vector3 point) {
    // Held without the offset, which Move adds back, so the glide starts exactly where the camera
    // stands.
    _glide = {GetNode().Position() - _offset, point, GetClock().Time()};
}

void CameraController::SetSmoothZoom(float zoom, float smoothDuration) {
    if (std::abs(zoom - _zoom) >= kZoomTolerance) _smoothZoom = {zoom, GetClock().Time(), smoothDuration};
}

void CameraController::LateUpdate() {
    if (!_disableZoom) ApplyZoom();
    Move();
}

void CameraController::ApplyZoom() {
    if (_smoothZoom) {
        const auto [target, startTime, duration] = *_smoothZoom;
        const float elapsed = GetClock().Time() - startTime;
        // Tested before the division, so a duration of 0 jumps to the target at once.
        if (elapsed >= duration) {
            _zoom = target;
            _smoothZoom.reset();
        } else {
            // From where it is now, not from where it began: it closes in fast and settles softly.
            _zoom = Engine::Lerp(_zoom, target, elapsed / duration);
        }
    }
    _camera->SetOrthographicSize(_zoom);
}

void CameraController::Move() {
    if (_glide) {
        const float t = (GetClock().Time() - _glide->StartTime) / SMOOTH_TIME;
        GetNode().SetPosition(_offset + Engine::Lerp(_glide->From, _glide->To, t));
        // Dropped only after the position is set, so the last step of the glide still counts;
        // following resumes in the next frame.
        if (t >= 1) _glide.reset();
    } else if (_target) {
        GetNode().SetPosition(_target->Position() + _offset);
    }
}

void CameraControllerProvider::Describe(Engine::Schema<CameraControllerProvider>& schema) {
    schema.Inject(&CameraControllerProvider::_world);
}

CameraController* CameraControllerProvider::Get() {
    // Searches again only while the reference is empty.
    if (!_cameraController) _cameraController = _world->FindComponent<CameraController>();
    return _cameraController.Get();
}

}  // namespace Code::Battle
