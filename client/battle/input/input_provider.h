#pragma once

#include "engine/container/injected.h"
#include "engine/math/math.h"

namespace Engine {
class Clock;
}

namespace Code::Battle {

class IInputHandler;

/// Where the controls leave the direction that the own character is to walk in.
class IInputProvider {
public:
    virtual ~IInputProvider() = default;

    /// Game time; negative while no input has come since the controls opened.
    virtual float LastInputTime() const = 0;
    virtual void SetLastInputTime(float time) = 0;
    /// x is sideways and y forward.
    virtual Engine::Vector2 MovementAxes() const = 0;
    virtual void SetMovementAxes(Engine::Vector2 axes) = 0;
    virtual void Reset() = 0;
};

/// Keeps the last axes written, and tells the input handler about the first.
class InputProvider final : public IInputProvider {
public:
    static void Describe(Engine::Schema<InputProvider>& schema);

    float LastInputTime() const override { return _lastInputTime; }
    void SetLastInputTime(float time) override { _lastInputTime = time; }
    Engine::Vector2 MovementAxes() const override { return _movementAxes; }
    void SetMovementAxes(Engine::Vector2 axes) override;
    void Reset() override { _movementAxes = Engine::Vector2(0); }

private:
    Engine::Injected<IInputHandler> _inputHandler;
    Engine::Injected<Engine::Clock> _clock;

    Engine::Vector2 _movementAxes{0};
    float _lastInputTime = 0;
};

/// Whether axes are too short to count as input.
inline bool IsAtRest(Engine::Vector2 axes) {
    return glm::dot(axes, axes) < 1e-10f;
}

}  // namespace Code::Battle
