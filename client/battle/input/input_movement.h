#pragma once

#include "client/battle/character/character_component.h"

namespace Engine {
class CharacterController;
}

namespace Code::Battle {

class IInputProvider;

/// Walks a character controller where the input points, relative to the node's own axes. The battle and the farm
/// differ only in where the speed comes from.
class InputMovement : public CharacterComponent {
public:
    static void Describe(Engine::Schema<InputMovement>& schema);

    CharacterComponentType Type() const final { return CharacterComponentType::PlayerInputMovement; }
    void OnUpdate() final;

    virtual float MoveSpeed() const = 0;
    float CurrentSpeed() const { return _speed; }
    float VerticalVelocity() const { return _verticalVelocity; }
    /// While set, the input is ignored.
    bool DeactivateInput() const { return _deactivateInput; }
    void SetDeactivateInput(bool deactivate) { _deactivateInput = deactivate; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    /// Whether walking may turn the character round right now.
    virtual bool MayTurn() const { return true; }

private:
    void JumpAndGravity(float deltaTime);
    void Move(float deltaTime);
    float NextSpeed(Engine::Vector2 axes, float deltaTime) const;
    void CheckFlip();

    Engine::Injected<IInputProvider> _inputProvider;
    Engine::Ref<Engine::CharacterController> _controller;
    Engine::Ref<Engine::Node> _cameraRigTarget;
    float _speedChangeRate = 10;
    bool _lerpSpeed = false;
    bool _rotateToMoveDirection = false;
    float _gravity = -15;
    float _jumpTimeout = 0.1f;
    float _fallTimeout = 0.15f;
    bool _grounded = true;
    float _groundedOffset = -0.14f;
    float _groundedRadius = 0.5f;

    bool _deactivateInput = false;
    float _speed = 0;
    float _verticalVelocity = 0;
    float _jumpTimeoutDelta = 0;
    float _fallTimeoutDelta = 0;
    Engine::Vector3 _lastPosition{0};
};

}  // namespace Code::Battle
