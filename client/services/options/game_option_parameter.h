/*
 * Holds an option's value in two stages, current and applied, with a default to return to. Setting
 * a value stores it through a virtual hook, where the float version clamps it, and then raises the
 * changed event. Applying copies current to applied and raises the applied event. Resetting and
 * returning to the default take the same path, so listeners hear of them too.
 */
#pragma once

#include "base/signal.h"
#include "engine/container/injected.h"

namespace Code::Services {

/// An option that a screen can move live (current), then confirm (applied) or take back (reset).
template <class T>
class GameOptionParameter {
public:
    GameOptionParameter() = default;
    /// A copy has the values and none of the subscribers.
    GameOptionParameter(const GameOptionParameter& other) { other.OnHeirClone(*this); }
    GameOptionParameter& operator=(const GameOptionParameter&) = delete;
    virtual ~GameOptionParameter() = default;

    const Base::Signal<T>& ChangedEvent() const { return _changedEvent; }
    const Base::Signal<T>& AppliedEvent() const { return _appliedEvent; }

    T Value() const { return _currentValue; }
    operator T() const { return _currentValue; }
    virtual T GetDefaultValue() const { return _defaultValue; }

    void SetValue(T value, bool apply) {
        OnSetValue(value);
        // Passes on what was stored, not what was asked for: with a maximum of 1, setting 1.4
        // tells listeners 1. It is raised even if the value is the same as before.
        _changedEvent.Raise(_currentValue);
        if (apply) Apply();
    }

    T Apply() {
        _appliedValue = _currentValue;
        _appliedEvent.Raise(_appliedValue);
        return _appliedValue;
    }

    // After 0.8 was applied and the value moved to 0.3, this brings back 0.8 and raises the
    // changed event but not the applied one.
    void Reset() { SetValue(_appliedValue, false); }
    void SetDefault(bool apply) { SetValue(GetDefaultValue(), apply); }
    void SetDefaultValue(T value, bool apply) {
        _defaultValue = value;
        // Without `apply` the new default is only stored, and the current value stays.
        if (apply) SetValue(value, true);
    }

protected:
    virtual void OnSetValue(T value) { _currentValue = value; }

    // Runs while the clone's base part is being constructed, before a derived class's own fields
    // exist. It therefore writes the fields directly, without the clone's virtual hook or its
    // events.
    void OnHeirClone(GameOptionParameter& clone) const {
        clone._appliedValue = _appliedValue;
        clone._currentValue = _currentValue;
        clone._defaultValue = GetDefaultValue();
    }

    T _currentValue{};
    T _appliedValue{};
    T _defaultValue{};

private:
    Base::Signal<T> _changedEvent;
    Base::Signal<T> _appliedEvent;
};

/// An option that keeps within a range.
class FloatParameter final : public GameOptionParameter<float> {
public:
    static void Describe(Engine::Schema<FloatParameter>& schema);

    FloatParameter Clone() const { return *this; }

private:
    void OnSetValue(float value) override;

    float _minValue = 0;
    float _maxValue = 1;
};

}  // namespace Code::Services
