/*
 * Describes the farm character's movement settings to the engine, on top of those that the battle
 * movement describes, and brings angles into a range.
 */
#include "client/meta/farm_character/farm_player_input_movement.h"

#include "engine/engine.h"

namespace Code::Meta {

void FarmPlayerInputMovement::Describe(Engine::Schema<FarmPlayerInputMovement>& schema) {
    schema.Inherit<Battle::InputMovement>()
        .Field("Speed", &FarmPlayerInputMovement::_moveSpeed)
        .Field("SprintSpeed", &FarmPlayerInputMovement::_sprintSpeed)
        .Field("RotationSpeed", &FarmPlayerInputMovement::_rotationSpeed)
        .Field("JumpHeight", &FarmPlayerInputMovement::_jumpHeight)
        .Field("GroundLayers", &FarmPlayerInputMovement::_groundLayers)
        .Field("TopClamp", &FarmPlayerInputMovement::_topClamp)
        .Field("BottomClamp", &FarmPlayerInputMovement::_bottomClamp);
}

float FarmPlayerInputMovement::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    // One turn at most is taken off: with limits -90 and 90, 370 becomes 10, while 725 becomes 365
    // and is then clamped to 90.
    if (angle > 360) angle -= 360;
    return glm::clamp(angle, min, max);
}

}  // namespace Code::Meta
