#pragma once

#include <chrono>
#include <thread>

namespace Testing {

/// Repeats `step` until it answers true, for tests that wait on real sockets. False after `limit`, by default a
/// generous deadline.
template <class Step>
[[nodiscard]] bool PollUntil(Step step, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!step()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace Testing
