/*
 * Moves a capsule by the displacement that `Physics::Slide` returns, and keeps the outcome as
 * velocity and ground contact until the next move.
 */
#include "engine/physics/character_controller.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace Engine {

void CharacterController::Describe(Schema<CharacterController>& schema) {
    schema.Field("radius", &CharacterController::_radius).Field("height", &CharacterController::_height);
    schema.Field("blockedBy", &CharacterController::_blockedBy);
}

void CharacterController::Move(Vector3 motion) {
    if (!IsActiveAndEnabled()) return;

    const SlideResult result = GetWorld().System<Physics>().Slide(*this, motion, _blockedBy);
    const float deltaTime = GetClock().DeltaTime();
    _velocity = deltaTime > 0 ? result.Displacement / deltaTime : Vector3(0);
    _grounded = result.IsGrounded;
    if (result.Displacement != Vector3(0)) GetNode().SetPosition(GetNode().Position() + result.Displacement);
}

Shape CharacterController::WorldShape() const {
    // The centre is at least a radius up, so the round foot rests on the node: a height of 0.6
    // with a radius of 0.5 puts it at 0.5, not 0.3.
    return Shape::Capsule(GetNode().Position() + kUp * std::max(_height / 2, _radius), _radius, _height);
}

}  // namespace Engine
