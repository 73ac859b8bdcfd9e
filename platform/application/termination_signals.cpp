#include "platform/application/termination_signals.h"

#include <csignal>
#include <ctime>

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

}  // namespace Platform::TerminationSignals
