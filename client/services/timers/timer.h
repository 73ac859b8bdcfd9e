#pragma once

#include "base/signal.h"

namespace Code::Services {

/// A countdown in seconds, which its owner advances with the frame's delta time.
class ITimer {
public:
    virtual ~ITimer() = default;

    virtual const Base::Signal<ITimer&>& ExpiredEvent() const = 0;
    /// A new timer is expired.
    virtual bool Expired() const = 0;
    /// 0 to 1.
    virtual float Progress() const = 0;
    virtual float Duration() const = 0;
    virtual float TimeLapsed() const = 0;
    virtual float TimeRemaining() const = 0;
    /// Rounded down.
    virtual int SecondsLapsed() const = 0;
    /// Rounded up.
    virtual int SecondsRemaining() const = 0;

    virtual void Start(float duration) = 0;
    virtual void Update(float deltaTime) = 0;
    /// Keeps the elapsed time, modulo the old duration.
    virtual void Continue(float duration) = 0;
    virtual void Continue(float timeLapsed, float duration) = 0;
    /// Expires without the event; with `reset`, does what `Reset` does instead.
    virtual void Stop(bool reset) = 0;
    /// Leaves a timer of no duration that is not expired.
    virtual void Reset() = 0;
    virtual void SetElapsedTime(float value) = 0;
};

class ISecondTickTimer : public virtual ITimer {
public:
    virtual const Base::Signal<ISecondTickTimer&>& TickEvent() const = 0;
};

class Timer : public virtual ITimer {
public:
    const Base::Signal<ITimer&>& ExpiredEvent() const final { return _expiredEvent; }
    bool Expired() const final { return _expired; }
    float Progress() const final;
    float Duration() const final { return _duration; }
    float TimeLapsed() const final { return _timeLapsed; }
    float TimeRemaining() const final { return _expired ? 0 : _duration - _timeLapsed; }
    int SecondsLapsed() const final;
    int SecondsRemaining() const final;

    void Start(float duration) final { Continue(0, duration); }
    void Update(float deltaTime) override;
    void Continue(float duration) final;
    void Continue(float timeLapsed, float duration) override;
    void Stop(bool reset) final;
    void Reset() final;
    void SetElapsedTime(float value) override;

protected:
    void SendExpiredEvent() { _expiredEvent.Raise(*this); }

    bool _expired = true;
    float _duration = 0;
    float _timeLapsed = 0;

private:
    Base::Signal<ITimer&> _expiredEvent;
};

/// Starts over whenever it expires, dropping the time past its duration. One of no duration expires just once.
class LoopedTimer final : public Timer {
public:
    using Timer::Continue;
    void Continue(float timeLapsed, float duration) override;
    void SetElapsedTime(float value) override;

private:
    float _baseDuration = 0;
};

/// Also ticks whenever a second has gathered, dropping the time past it.
class SecondTickTimer final : public Timer, public ISecondTickTimer {
public:
    const Base::Signal<ISecondTickTimer&>& TickEvent() const override { return _tickEvent; }
    void Update(float deltaTime) override;

private:
    Base::Signal<ISecondTickTimer&> _tickEvent;
    float _interval = 0;
};

}  // namespace Code::Services
