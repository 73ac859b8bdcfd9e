#pragma once

#include "client/battle/input/input_movement.h"
#include "engine/physics/layer_mask.h"

namespace Code::Meta {

/// Walks the farm's character, at a speed that its template sets.
class FarmPlayerInputMovement final : public Battle::InputMovement {
public:
    static void Describe(Engine::Schema<FarmPlayerInputMovement>& schema);

    /// Takes one whole turn off an angle beyond it, then clamps.
    static float ClampAngle(float angle, float min, float max);

    float MoveSpeed() const override { return _moveSpeed; }

private:
    float _moveSpeed = 4;
    // A template may set these, but nothing reads them: the character neither sprints, jumps nor looks about.
    float _sprintSpeed = 6;
    float _rotationSpeed = 1;
    float _jumpHeight = 1.2f;
    Engine::LayerMask _groundLayers;
    float _topClamp = 90;
    float _bottomClamp = -90;
};

}  // namespace Code::Meta
