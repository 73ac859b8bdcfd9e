/*
 * Keeps a value with its limits and tells subscribers of changes. `Set` stores all three numbers
 * before it raises `ChangedEvent`, so no subscriber sees a half-made change, and it does not raise
 * `CurrentChangeEvent`. `SetCur` changes the value alone and raises both.
 */
#include "client/services/values/clamped.h"

#include <fmt/core.h>

#include "engine/math/math.h"
#include "platform/application/random.h"

namespace Code::Services {

Clamped::Clamped(float min, float cur, float max) : _min(min), _cur(cur), _max(max) {
    // (10, 4, 0) becomes the limits 0 and 10, with the value 4 left alone.
    if (min > max) Inverse();
}

std::shared_ptr<Clamped> Clamped::Clone() const {
    auto clone = Zero();
    clone->Set(*this);
    return clone;
}

void Clamped::SetCur(float value) {
    if (_isLimited) value = value <= _min ? _min : WithinLimits(value);
    const float old = std::exchange(_cur, value);
    // Raised even when the value stays the same, with a difference of 0. Both events follow the
    // store, so subscribers read the new value.
    _currentChangeEvent.Raise(_cur - old);
    _changedEvent.Raise(*this);
}

void Clamped::SetMin(float value) {
    if (!_staticLimits) Set(value, _cur, _max);
}

void Clamped::SetMax(float value) {
    if (!_staticLimits) Set(_min, _cur, value);
}

float Clamped::Percent() const {
    return Engine::InverseLerp(_min, _max, _cur);
}

void Clamped::SetPercent(float percent) {
    const float share = Engine::Clamp01(percent);
    // With limits 0 and 10, a percent of 0.3 gives 3, or 7 when inverted.
    _cur = Engine::Lerp(_min, _max, _inverted ? 1 - share : share);
}

float Clamped::PercentByZero() const {
    // Each side of zero is scaled by its own limit: with limits -20 and 50, -5 gives -0.25 and 25
    // gives 0.5.
    if (_cur < 0) return -(_cur / _min);
    return _cur > 0 ? _cur / _max : 0;
}

float Clamped::RandomValue(Platform::IRandom& random) const {
    return _min == _max ? _max : random.Range(_min, _max);
}

void Clamped::Inverse() {
    _inverted = true;
    std::swap(_min, _max);
}

void Clamped::Clamp() {
    Set(_min, WithinLimits(_cur), _max);
}

void Clamped::Set(float min, float cur, float max) {
    _min = min;
    _cur = cur;
    _max = max;
    _changedEvent.Raise(*this);
}

Clamped& Clamped::operator+(const Clamped& other) {
    Set(_min + other._min, _cur + other._cur, _max + other._max);
    return *this;
}

std::string Clamped::ToString() const {
    return fmt::format("({}, {}, {})", _min, _cur, _max);
}

// Not std::clamp: the limits may be in either order.
float Clamped::WithinLimits(float value) const {
    if (value < _min) return _min;
    return value > _max ? _max : value;
}

}  // namespace Code::Services
