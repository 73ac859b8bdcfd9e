#pragma once

#include <cstdint>

#include "base/time_source.h"

namespace Engine {

/// Frame time, in seconds. It starts with the application and is never reset.
class Clock {
public:
    static constexpr float kPhysicsStep = 0.02f;
    /// A longer frame counts as this long, so that a hitch doesn't throw things through walls.
    static constexpr float kMaxDeltaTime = 0.25f;

    /// Game time at the start of this frame, or of this physics step.
    float Time() const { return static_cast<float>(Base::TotalSeconds(_inPhysicsStep ? _physicsTime : _time)); }
    /// Game time since the last frame; `kPhysicsStep` inside a physics step.
    float DeltaTime() const { return _inPhysicsStep ? kPhysicsStep : _deltaTime; }
    /// Real time at the start of this frame: neither scaled nor clamped.
    float UnscaledTime() const { return static_cast<float>(Base::TotalSeconds(_unscaledTime)); }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    /// Real time at this very moment.
    float RealTime() const { return static_cast<float>(Base::TotalSeconds(_sinceStart.Elapsed())); }
    std::int64_t FrameCount() const { return _frameCount; }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }

    /// What the host's frame loop aims for; zero or less leaves the choice to it.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

private:
    friend class World;

    void BeginFrame();
    /// Enters the next physics step of this frame; false when they have caught up.
    bool NextPhysicsStep();

    Base::Stopwatch _sinceStart;
    Base::TimeSpan _time{};
    Base::TimeSpan _physicsTime{};
    Base::TimeSpan _unscaledTime{};
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _timeScale = 1;
    std::int64_t _frameCount = 0;
    int _targetFrameRate = -1;
    bool _inPhysicsStep = false;
};

}  // namespace Engine
