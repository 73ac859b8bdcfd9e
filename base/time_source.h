#pragma once

#include <functional>
#include <memory>

#include "base/date_time.h"
#include "base/task.h"

namespace Base {

class TimerWork;

/// The clock and the timers behind `Time` and `Timer`: the system's, unless a `ManualTime` exists.
class ITimeSource {
public:
    virtual ~ITimeSource() = default;

    virtual DateTime UtcNow() const = 0;
    virtual TimeSpan Elapsed() const = 0;
    virtual void Start(TimeSpan delay, TimeSpan period, std::shared_ptr<TimerWork> work) = 0;
};

/// Every clock, delay and timer of the project reads this. Safe from any thread.
namespace Time {

DateTime UtcNow();
/// Steady time since the device started.
TimeSpan Elapsed();

/// Runs `work` on the thread pool as soon as it can, logging its error.
void Post(std::function<void()> work);
/// Completes after `delay` on the plain clock, whatever the game's time scale.
Task<> Delay(TimeSpan delay);

/// Returns the source that was replaced; null stands for the system's.
ITimeSource* Replace(ITimeSource* source);

}  // namespace Time

/// Runs work on the thread pool after a delay, and then every period, until it is stopped or destroyed.
///
/// Stopping never waits for a run that has begun, so the work must hold its owner weakly. Runs may overlap.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    /// A period of zero or less means once.
    Timer(TimeSpan delay, TimeSpan period, std::function<void()> work);
    Timer(Timer&&) noexcept = default;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer();

    void Stop();

private:
    std::shared_ptr<TimerWork> _work;
};

class Stopwatch {
public:
    TimeSpan Elapsed() const { return Time::Elapsed() - _start; }
    std::int64_t ElapsedMilliseconds() const { return Elapsed() / std::chrono::milliseconds(1); }
    void Restart() { _start = Time::Elapsed(); }

private:
    TimeSpan _start = Time::Elapsed();
};

}  // namespace Base
