#pragma once

#include <memory>
#include <string>

#include "base/signal.h"

namespace Platform {
class IRandom;
}

namespace Code::Services {

/// A number between two limits that announces its changes. It has subscribers, so it is shared and not copied.
class Clamped {
public:
    Clamped() = default;
    explicit Clamped(float max) : Clamped(0, max, max) {}
    Clamped(float cur, float max) : Clamped(0, cur, max) {}
    /// Limits in the wrong order are swapped, and make the value inverted.
    Clamped(float min, float cur, float max);

    static std::shared_ptr<Clamped> Zero() { return std::make_shared<Clamped>(); }
    /// The three numbers only: no flags and no subscribers.
    std::shared_ptr<Clamped> Clone() const;

    const Base::Signal<const Clamped&>& ChangedEvent() const { return _changedEvent; }
    /// Carries the difference.
    const Base::Signal<float>& CurrentChangeEvent() const { return _currentChangeEvent; }

    float Cur() const { return _cur; }
    void SetCur(float value);
    float Min() const { return _min; }
    void SetMin(float value);
    float Max() const { return _max; }
    void SetMax(float value);

    /// While set, `SetMin` and `SetMax` are ignored.
    bool StaticLimits() const { return _staticLimits; }
    void SetStaticLimits(bool value) { _staticLimits = value; }
    /// While set, `SetCur` keeps within the limits.
    bool IsLimited() const { return _isLimited; }
    void SetIsLimited(bool value) { _isLimited = value; }

    bool Floored() const { return _cur <= _min; }
    bool IsFlooredOrMin() const { return Floored(); }
    bool Peaked() const { return _cur > _max; }
    bool IsClamped() const { return _min < _cur && _cur <= _max; }
    bool IsMax() const { return _cur == _max; }
    bool IsMin() const { return _cur == _min; }
    bool IsZero() const { return _cur == 0 && _min == 0 && _max == 0; }

    /// 0..1 from the lower limit, inverted or not.
    float Percent() const;
    /// From the upper limit when inverted. Raises no event.
    void SetPercent(float percent);
    /// -1 at a negative lower limit, 1 at the upper.
    float PercentByZero() const;
    float RandomValue(Platform::IRandom& random) const;

    /// Swaps the limits. Raises no event.
    void Inverse();
    void ToMax() { SetCur(_max); }
    void ToMin() { SetCur(_min); }
    void ToZero() { Set(0, 0, 0); }
    void Clamp();
    /// Stores the numbers as they are.
    void Set(float min, float cur, float max);
    void Set(float val) { Set(0, val, val); }
    void Set(const Clamped& other) { Set(other._min, other._cur, other._max); }
    void Multiply(float multiplier) { Set(_min * multiplier, _cur * multiplier, _max * multiplier); }

    /// Adds into the left operand, and returns it.
    Clamped& operator+(const Clamped& other);

    std::string ToString() const;

private:
    float WithinLimits(float value) const;

    Base::Signal<const Clamped&> _changedEvent;
    Base::Signal<float> _currentChangeEvent;
    float _min = 0;
    float _cur = 0;
    float _max = 0;
    bool _staticLimits = false;
    bool _isLimited = false;
    bool _inverted = false;
};

}  // namespace Code::Services
