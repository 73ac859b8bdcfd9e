/*
 * Advances game time once a frame, then lets physics time catch up in fixed steps.
 */
#include "engine/scene/clock.h"

#include <algorithm>

namespace Engine {

void Clock::BeginFrame() {
    const Base::TimeSpan now = _sinceStart.Elapsed();
    const Base::TimeSpan real = now - std::exchange(_unscaledTime, now);
    const Base::TimeSpan clamped = std::min(real, Base::FromSeconds(kMaxDeltaTime));
    // A 0.4 s frame at scale 0.5 counts as 0.125 s, while the unscaled delta stays 0.4.
    const auto scaled = std::chrono::round<Base::TimeSpan>(clamped * static_cast<double>(_timeScale));

    _time += scaled;
    _deltaTime = static_cast<float>(Base::TotalSeconds(scaled));
    _unscaledDeltaTime = static_cast<float>(Base::TotalSeconds(real));
    ++_frameCount;
}

bool Clock::NextPhysicsStep() {
    constexpr auto kStep = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(kPhysicsStep));
    // 50 ms of game time gives two 20 ms steps and leaves 10 for later.
    _inPhysicsStep = _physicsTime + kStep <= _time;
    if (_inPhysicsStep) _physicsTime += kStep;
    return _inPhysicsStep;
}

}  // namespace Engine
