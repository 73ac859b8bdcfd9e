/*
 * Turns the input axes into movement of a character controller. Each update first settles the
 * vertical velocity, then moves with it, and then turns the character by the distance covered, so
 * the order of the three steps matters. Activation enables the controller and notes the position,
 * and deactivation stops it and clears the speeds, so that no walk begins with the remains of an
 * earlier one.
 */
#include "client/battle/input/input_movement.h"

#include <cmath>

#include "client/battle/character/character.h"
#include "client/battle/input/input_provider.h"
#include "engine/engine.h"
#include "engine/physics/character_controller.h"

namespace Code::Battle {
namespace {

constexpr float kTerminalVelocity = 53;
// Keeps a grounded controller pressed to the ground.
constexpr float kGroundedVelocity = -2;
// Within this distance of the target the speed snaps to it, which ends the easing.
constexpr float kSpeedTolerance = 0.1f;

}  // namespace

void InputMovement::Describe(Engine::Schema<InputMovement>& schema) {
    schema.Inherit<CharacterComponent>()
        .Field("_controller", &InputMovement::_controller)
        .Field("CameraRigTarget", &InputMovement::_cameraRigTarget)
        .Field("SpeedChangeRate", &InputMovement::_speedChangeRate)
        .Field("LerpSpeed", &InputMovement::_lerpSpeed)
        .Field("RotateToMoveDirection", &InputMovement::_rotateToMoveDirection)
        .Field("Gravity", &InputMovement::_gravity)
        .Field("JumpTimeout", &InputMovement::_jumpTimeout)
        .Field("FallTimeout", &InputMovement::_fallTimeout)
        .Field("Grounded", &InputMovement::_grounded)
        .Field("GroundedOffset", &InputMovement::_groundedOffset)
        .Field("GroundedRadius", &InputMovement::_groundedRadius)
        .Inject(&InputMovement::_inputProvider);
}

void InputMovement::OnActivate() {
    _jumpTimeoutDelta = _jumpTimeout;
    _fallTimeoutDelta = _fallTimeout;
    // Move does nothing while the controller is disabled.
    _controller->SetEnabled(true);
    // It may have been put elsewhere meanwhile, which is no reason to turn round.
    _lastPosition = GetNode().Position();
}

void InputMovement::OnDeactivate() {
    // The camera target is optional; if there is one, it goes back to no rotation relative to its
    // parent.
    if (_cameraRigTarget) _cameraRigTarget->SetLocalEulerAngles(Engine::Vector3(0));
    // Clears the controller's velocity, which the next walk would otherwise start from.
    _controller->Move(Engine::Vector3(0));
    _controller->SetEnabled(false);
    // Otherwise the next activation would begin with the fall speed of this one.
    _verticalVelocity = 0;
    _speed = 0;
}

void InputMovement::OnUpdate() {
    const float deltaTime = GetClock().DeltaTime();
    JumpAndGravity(deltaTime);
    Move(deltaTime);
    CheckFlip();
}

void InputMovement::JumpAndGravity(float deltaTime) {
    if (_grounded) {
        _fallTimeoutDelta = _fallTimeout;
        // Keeps gravity from piling up on the ground. At -15 and a step of 0.02 seconds, each
        // frame starts again from -2 and ends at -2.3. An upward velocity is left alone.
        if (_verticalVelocity < 0) _verticalVelocity = kGroundedVelocity;
        if (_jumpTimeoutDelta >= 0) _jumpTimeoutDelta -= deltaTime;
    } else {
        _jumpTimeoutDelta = _jumpTimeout;
        if (_fallTimeoutDelta >= 0) _fallTimeoutDelta -= deltaTime;
    }
    if (_verticalVelocity < kTerminalVelocity) _verticalVelocity += _gravity * deltaTime;
}

void InputMovement::Move(float deltaTime) {
    if (!_controller->Enabled()) return;

    Engine::Node& node = GetNode();
    const Engine::Vector2 axes = _inputProvider->MovementAxes();
    _speed = NextSpeed(axes, deltaTime);
    // Normalized, so that a diagonal is no faster than a straight line; how fast to go is up to
    // the speed alone.
    const Engine::Vector3 direction = Engine::Normalized(node.Right() * axes.x + node.Forward() * axes.y);
    // Both parts are velocities, so one multiplication by the frame time turns them into a
    // distance.
    _controller->Move((direction * _speed + Engine::kUp * _verticalVelocity) * deltaTime);
    // Axes at rest give no direction to look in, so the node keeps its rotation.
    if (_rotateToMoveDirection && !IsAtRest(axes)) node.LookAt(node.Position() + Engine::Vector3(axes.x, 0, axes.y));
}

float InputMovement::NextSpeed(Engine::Vector2 axes, float deltaTime) const {
    // Stops only the walking; gravity still acts through the vertical velocity.
    if (_deactivateInput) return 0;

    const float target = IsAtRest(axes) ? 0 : MoveSpeed();
    // Leaves out y, so that falling doesn't count as walking speed.
    const float current = std::hypot(_controller->Velocity().x, _controller->Velocity().z);
    // Without easing the target applies at once. With it, a speed of 2 towards 5 at full axes, a
    // rate of 10 and a step of 0.02 seconds covers a fifth of the way, to 2.6.
    if (!_lerpSpeed || std::abs(current - target) <= kSpeedTolerance) return target;

    // Rounded, so that the eased speed doesn't drift by tiny amounts from frame to frame.
    const float eased = Engine::Lerp(current, target * glm::length(axes), deltaTime * _speedChangeRate);
    return std::nearbyint(eased * 1000) / 1000;
}

void InputMovement::CheckFlip() {
    // Facing away from the last position means facing the way the character really went, which may
    // differ from the input.
    if (MayTurn()) GetCharacter().FaceAwayFrom(_lastPosition);
    // Noted even when turning isn't allowed, so that the next turn goes by the latest step and not
    // by an old place.
    _lastPosition = GetNode().Position();
}

}  // namespace Code::Battle
