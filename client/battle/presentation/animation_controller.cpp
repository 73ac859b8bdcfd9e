#include "client/battle/presentation/animation_controller.h"

#include <numeric>

#include "client/battle/npc/s_target_component.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Code::Battle {
namespace {

// Averaging hides the steps in which positions come from the network.
constexpr std::size_t kSpeedSamples = 10;

}  // namespace

void AnimationController::Describe(Engine::Schema<AnimationController>& schema) {
    schema.Inherit<CharacterComponent>()
        .Field("_animator", &AnimationController::_animator)
        .Field("_lerpToTargetTime", &AnimationController::_lerpToTargetTime);
}

void AnimationController::SetTarget(ISTarget* target) {
    _sTarget = target;
    _startLerpTime = GetClock().Time();
    _glideDirection.reset();
    if (!target) return;
    // The facing that the attacker will have at its place, head to head with the target, taken once: turning towards
    // the target all the way would flip it as it passes the target on its way round.
    const Engine::Vector3 place = target->SPoint().Position();
    _glideDirection = Character::DirectionToward(place, target->Position());
    if (!_glideDirection) _glideDirection = Character::DirectionToward(GetNode().Position(), target->Position());
}

void AnimationController::OnActivate() {
    _lastPosition = GetNode().Position();
    ClearFlags();
}

void AnimationController::OnDeactivate() {
    _lastPosition = Engine::Vector3(0);
    ClearFlags();
}

void AnimationController::Update() {
    if (_sTarget && _inAttackAnim) Glide();
    MeasureSpeed();
    _lastPosition = GetNode().Position();
}

void AnimationController::SetFlag(std::string_view parameter, bool& written, bool value) {
    if (value == written) return;
    written = value;
    _animator->SetBool(parameter, value);
}

void AnimationController::ClearFlags() {
    SetAttackAnimation(false);
    SetTiredAnimation(false);
    SetBusyAnimation(false);
}

void AnimationController::Glide() {
    // Held also when something else has turned the attacker since, or the target has turned.
    if (_glideDirection) GetCharacter().SetDirection(*_glideDirection);
    const Engine::Vector3 position = GetNode().Position();
    const Engine::Vector3 goal = _sTarget->SPoint().Position() * Engine::Vector3(1, 0, 1);
    if (glm::distance(position, goal) < 1e-5f) return;

    const float elapsed = GetClock().Time() - _startLerpTime;
    GetNode().SetPosition(elapsed >= _lerpToTargetTime ? goal
                                                       : Engine::Lerp(position, goal, elapsed / _lerpToTargetTime));
}

void AnimationController::MeasureSpeed() {
    const float deltaTime = GetClock().DeltaTime();
    if (deltaTime <= 0) return;

    const Engine::Vector3 step = GetNode().Position() - _lastPosition;
    _bufferSpeed.push_back(std::hypot(step.x, step.z) / deltaTime);
    if (_bufferSpeed.size() > kSpeedSamples) _bufferSpeed.pop_front();
    const float sum = std::accumulate(_bufferSpeed.begin(), _bufferSpeed.end(), 0.0f);
    _animator->SetFloat("Speed_f", sum / static_cast<float>(_bufferSpeed.size()));
}

}  // namespace Code::Battle
