/*
 * Advances timers by the frame's delta and raises their events; time changes go through
 * `SetElapsedTime`, which decides on expiry.
 */
#include "client/services/timers/timer.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace Code::Services {

float Timer::Progress() const {
    return _duration > 0 ? std::clamp(_timeLapsed / _duration, 0.0f, 1.0f) : 0;
}

int Timer::SecondsLapsed() const {
    return Base::Truncate(std::floor(_timeLapsed));
}

int Timer::SecondsRemaining() const {
    return Base::Truncate(std::ceil(TimeRemaining()));
}

void Timer::Update(float deltaTime) {
    if (!_expired) SetElapsedTime(_timeLapsed + deltaTime);
}

void Timer::Continue(float duration) {
    // Carries the overshoot on: 5.5 s lapsed of 5 s continues at 0.5 s.
    Continue(_duration > 0 ? std::fmod(_timeLapsed, _duration) : _timeLapsed, duration);
}

void Timer::Continue(float timeLapsed, float duration) {
    _duration = std::max(duration, 0.0f);
    SetElapsedTime(timeLapsed);
}

void Timer::Stop(bool reset) {
    // Set directly, so stopping raises no expired event.
    _expired = true;
    if (reset) Reset();
}

void Timer::Reset() {
    _expired = false;
    _duration = 0;
    _timeLapsed = 0;
}

void Timer::SetElapsedTime(float value) {
    _timeLapsed = value;
    if (value < _duration) {
        // `exchange` lets the event through only on the change from running to expired.
        _expired = false;
    } else if (!std::exchange(_expired, true)) {
        SendExpiredEvent();
    }
}

void LoopedTimer::Continue(float timeLapsed, float duration) {
    _baseDuration = duration;
    // Must come first, as the looped `SetElapsedTime` ignores an expired timer.
    _expired = false;
    Timer::Continue(timeLapsed, duration);
}

void LoopedTimer::SetElapsedTime(float value) {
    _timeLapsed = value;
    if (_expired || value < _duration) return;
    _expired = true;
    SendExpiredEvent();
    // Restarts from 0, without the overshoot. A duration of 0 would be due again at once, so it
    // doesn't loop.
    if (_baseDuration > 0) Continue(0, _baseDuration);
}

void SecondTickTimer::Update(float deltaTime) {
    if (_expired) return;
    SetElapsedTime(_timeLapsed + deltaTime);
    _interval += deltaTime;
    // A frame of 2.5 s raises one tick, not two.
    if (_interval < 1) return;
    _tickEvent.Raise(*this);
    _interval = 0;
}

}  // namespace Code::Services
