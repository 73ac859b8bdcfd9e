#include "platform/application/termination_signals.h"

#include <csignal>
#include <cstdio>
#include <ctime>

#include <unistd.h>

namespace Platform::TerminationSignals {
namespace {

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
    : _answerLimit(answerLimit), _listener([this](const std::stop_token& stop) { Listen(stop); }) {}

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

    std::unique_lock lock(_mutex);
    _signal = signal;
    if (_answered.wait_for(lock, _answerLimit, [this] { return _isAnswered; })) return;
    // Only async-signal-safe calls from here: the main thread is in the middle of something.
    constexpr char kText[] = "ridiver: the game did not answer the signal in time, and ends without saving\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kText, sizeof kText - 1);
    _exit(128 + signal);
}

}  // namespace Platform::TerminationSignals
