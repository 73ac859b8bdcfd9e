/*
 * Three components that take a position or direction from another node in LateUpdate, and do
 * nothing while that node is missing.
 */
#include "client/battle/camera/followers.h"

#include "engine/engine.h"
#include "engine/graphics/camera.h"

namespace Code::Battle {

void CameraLooking::LateUpdate() {
    // The camera is looked up each time, so a change of main camera is picked up.
    if (const auto* camera = Engine::Camera::Main(GetWorld())) GetNode().LookAt(camera->GetNode().Position());
}

void CharacterCanvas::Describe(Engine::Schema<CharacterCanvas>& schema) {
    schema.Field("_rootTarget", &CharacterCanvas::_rootTarget).Field("_offset", &CharacterCanvas::_offset);
}

void CharacterCanvas::LateUpdate() {
    if (_rootTarget) GetNode().SetPosition(_rootTarget->Position() + _offset);
}

namespace Infrastructure {

void CameraController::Describe(Engine::Schema<CameraController>& schema) {
    schema.Field("_enableRotation", &CameraController::_enableRotation);
}

void CameraController::LateUpdate() {
    if (!_target) return;
    Engine::Node& node = GetNode();
    node.SetPosition(_target->Position());
    if (!_enableRotation) return;

    // Takes over the roll alone; the rig keeps its own x and y angles.
    Engine::Vector3 angles = node.EulerAngles();
    angles.z = _target->EulerAngles().z;
    node.SetEulerAngles(angles);
}

}  // namespace Infrastructure
}  // namespace Code::Battle
