#include "base/time_source.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <thread>

#include "base/timer_queue.h"

namespace Base {
namespace {

namespace chrono = std::chrono;

/// The real clock, and the thread pool: a few workers that all wait on one timer queue.
class SystemTime final : public ITimeSource {
public:
    ~SystemTime() override {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        for (std::thread& worker : _workers) worker.join();
    }

    DateTime UtcNow() const override {
        static const DateTime unixEpoch = DateTime::FromCalendar({.Year = 1970});
        return unixEpoch + chrono::duration_cast<TimeSpan>(chrono::system_clock::now().time_since_epoch());
    }

    TimeSpan Elapsed() const override {
        return chrono::duration_cast<TimeSpan>(chrono::steady_clock::now().time_since_epoch());
    }

    void Start(TimeSpan delay, TimeSpan period, std::shared_ptr<TimerWork> work) override {
        const std::scoped_lock lock(_mutex);
        if (_stopping) return;
        while (_workers.size() < kWorkers) _workers.emplace_back([this] { Work(); });

        const TimeSpan due = Elapsed() + delay;
        const bool isFirst = due < _queue.NextDue().value_or(TimeSpan::max());
        _queue.Add(due, period, std::move(work));
        if (!isFirst) return;
        _watched = false;
        _changed.notify_one();
    }

private:
    static constexpr std::size_t kWorkers = 4;

    // One idle worker watches the clock and the others sleep, so that a timer doesn't wake them all.
    void Work() {
        std::unique_lock lock(_mutex);
        while (!_stopping) {
            const auto due = _queue.NextDue();
            const TimeSpan now = Elapsed();
            if (due && *due <= now) {
                auto work = _queue.TakeNext(now);
                lock.unlock();
                _changed.notify_one();
                std::exchange(work, nullptr)->Run();
                lock.lock();
            } else if (due && !_watched) {
                _watched = true;
                _changed.wait_for(lock, *due - now);
                _watched = false;
            } else {
                _changed.wait(lock);
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    TimerQueue _queue;
    bool _watched = false;
    bool _stopping = false;
    std::vector<std::thread> _workers;
};

std::atomic<ITimeSource*> replacement = nullptr;

ITimeSource& Source() {
    if (ITimeSource* source = replacement) return *source;
    static SystemTime system;
    return system;
}

std::shared_ptr<TimerWork> StartTimer(TimeSpan delay, TimeSpan period, std::function<void()> work) {
    // As good as never, and far from overflowing a due time.
    constexpr TimeSpan kLongest = chrono::years(100);
    auto timer = std::make_shared<TimerWork>(std::move(work));
    Source().Start(std::clamp(delay, TimeSpan::zero(), kLongest), std::min(period, kLongest), timer);
    return timer;
}

}  // namespace

DateTime Time::UtcNow() {
    return Source().UtcNow();
}

TimeSpan Time::Elapsed() {
    return Source().Elapsed();
}

void Time::Post(std::function<void()> work) {
    StartTimer({}, {}, std::move(work));
}

Task<> Time::Delay(TimeSpan delay) {
    const CompletionSource<> elapsed;
    StartTimer(delay, {}, [elapsed] { elapsed.TrySetResult(); });
    return elapsed.GetTask();
}

ITimeSource* Time::Replace(ITimeSource* source) {
    return replacement.exchange(source);
}

Timer::Timer(TimeSpan delay, TimeSpan period, std::function<void()> work)
    : _work(StartTimer(delay, period, std::move(work))) {}

Timer& Timer::operator=(Timer&& other) noexcept {
    Stop();
    _work = std::move(other._work);
    return *this;
}

Timer::~Timer() {
    Stop();
}

void Timer::Stop() {
    if (const auto work = _work) work->Stop();
}

}  // namespace Base
