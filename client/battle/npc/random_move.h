/*
 * Declares a start, update and stop contract for movement, and a wandering implementation of it.
 * The owner calls OnUpdate regularly between Start and Stop; the state alone tells whether the
 * behaviour is running.
 */
#pragma once

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace Engine {
class NavAgent;
}
namespace Platform {
class IRandom;
}

namespace Code::Battle {

class IMoveBehaviour {
public:
    virtual ~IMoveBehaviour() = default;

    virtual bool IsStarted() const = 0;
    virtual void OnUpdate() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

/// Wanders: stands a while, walks a few steps in any direction, and stands again.
class RandomMove final : public IMoveBehaviour {
public:
    static constexpr float MIN_STAND_TIME = 1;
    static constexpr float MAX_STAND_TIME = 3;
    static constexpr float MIN_DISTANCE = 4;
    static constexpr float MAX_DISTANCE = 8;
    // Far below MIN_DISTANCE, so a fresh walk doesn't count as finished at once.
    static constexpr float COMPLETE_DISTANCE = 0.3f;
    /// Ends a walk whose goal can't be reached.
    static constexpr float MAX_MOVE_TIME = 5;

    RandomMove(Engine::NavAgent& agent, Platform::IRandom& random);

    bool IsStarted() const override { return _currentState != MoveState::None; }
    void OnUpdate() override;
    void Start() override;
    void Stop() override;

private:
    // None means stopped, and in that state OnUpdate changes nothing.
    enum class MoveState { None = 0, Movement = 1, Stand = 2 };

    void Stand();
    void Walk();
    float Now() const;

    Engine::Ref<Engine::NavAgent> _agent;
    // Held by reference, so the random source must outlive this object.
    Platform::IRandom& _random;
    MoveState _currentState = MoveState::None;
    // The clock time at which the current stand or walk ends at the latest.
    float _stateEndTime = 0;
    Engine::Vector3 _moveTarget{0};
};

}  // namespace Code::Battle
