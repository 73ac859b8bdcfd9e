#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// An upright capsule that stands on its node's position, whatever the node's scale, and walks among solid colliders.
/// Writing the node's position teleports it. While disabled it neither moves nor stops others, but triggers still
/// notice it.
class CharacterController final : public Collider {
public:
    static void Describe(Schema<CharacterController>& schema);

    /// Moves at once, as far as it can, sliding along what is in the way. Gravity is the caller's business.
    void Move(Vector3 motion);
    /// What the last `Move` achieved, per second.
    Vector3 Velocity() const { return _velocity; }
    /// Whether the last `Move` ended on something.
    bool IsGrounded() const { return _grounded; }

    bool IsPresent() const override { return GetNode().ActiveInHierarchy(); }
    Shape WorldShape() const override;

private:
    float _radius = 0.5f;
    float _height = 1.6f;
    LayerMask _blockedBy;

    Vector3 _velocity{0};
    bool _grounded = false;
};

}  // namespace Engine
