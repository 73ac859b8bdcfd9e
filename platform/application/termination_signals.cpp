#include "platform/application/termination_signals.h"

#include <csignal>
#include <cstdio>
#include <ctime>

#include <pthread.h>
#include <unistd.h>

namespace Platform::TerminationSignals {
namespace {

/// How much longer than the time allowed on the processor a frame may keep the end waiting on the clock.
constexpr int kClockFactor = 5;
/// How often the listener looks at the main thread's time while it waits for the answer.
constexpr std::chrono::milliseconds kLookInterval{20};

clockid_t ClockOfThisThread() {
    clockid_t clock{};
    // Should the thread's clock be unknown, the process's stands in: it runs at least as fast.
    if (pthread_getcpuclockid(pthread_self(), &clock) != 0) return CLOCK_PROCESS_CPUTIME_ID;
    return clock;
}

sigset_t Signals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // A held signal arrives even where it is ignored, which would defeat `nohup`.
    struct sigaction onHangUp{};
    sigaction(SIGHUP, nullptr, &onHangUp);
    if (onHangUp.sa_handler != SIG_IGN) sigaddset(&signals, SIGHUP);
    return signals;
}

}  // namespace

void Hold() {
    const sigset_t signals = Signals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

bool Take() {
    const sigset_t signals = Signals();
    const timespec noWait{};
    return sigtimedwait(&signals, nullptr, &noWait) > 0;
}

void Wait() {
    const sigset_t signals = Signals();
    int signal = 0;
    sigwait(&signals, &signal);
}

Watch::Watch(std::chrono::milliseconds answerLimit)
    : _answerLimit(answerLimit),
      _mainThreadClock(ClockOfThisThread()),
      _listener([this](const std::stop_token& stop) { Listen(stop); }) {}

Watch::~Watch() {
    Answer();
    _listener.request_stop();
}

bool Watch::IsAsked() const {
    const std::scoped_lock lock(_mutex);
    return _signal != 0;
}

void Watch::Answer() {
    const std::scoped_lock lock(_mutex);
    _isAnswered = true;
    _answered.notify_all();
}

void Watch::Listen(const std::stop_token& stop) {
    const sigset_t signals = Signals();
    // Looks up now and then to see whether it may stop.
    const timespec glance{.tv_sec = 0, .tv_nsec = 100'000'000};
    int signal = 0;
    while (signal <= 0) {
        if (stop.stop_requested()) return;
        signal = sigtimedwait(&signals, nullptr, &glance);
    }

    const auto heard = std::chrono::steady_clock::now();
    const std::chrono::nanoseconds spentBefore = MainThreadTime();
    std::unique_lock lock(_mutex);
    _signal = signal;
    while (!_answered.wait_for(lock, kLookInterval, [this] { return _isAnswered; })) {
        if (IsOverdue(heard, spentBefore)) break;
    }
    if (_isAnswered) return;
    // Only async-signal-safe calls from here: the main thread is in the middle of something.
    constexpr char kText[] = "ridiver: the game did not answer the signal in time, and ends without saving\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kText, sizeof kText - 1);
    _exit(128 + signal);
}

bool Watch::IsOverdue(std::chrono::steady_clock::time_point since, std::chrono::nanoseconds spentBefore) const {
    if (std::chrono::steady_clock::now() - since >= kClockFactor * _answerLimit) return true;
    return MainThreadTime() - spentBefore >= _answerLimit;
}

std::chrono::nanoseconds Watch::MainThreadTime() const {
    timespec spent{};
    clock_gettime(_mainThreadClock, &spent);
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

}  // namespace Platform::TerminationSignals
