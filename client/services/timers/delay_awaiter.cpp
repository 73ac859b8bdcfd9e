/*
 * Completes game-time delays from `Update`, which compares each entry of `_delayers` with the
 * engine clock; the overload with a callback uses `Base::Time` and never enters that list.
 */
#include "client/services/timers/delay_awaiter.h"

namespace Code::Services {

Base::Task<> DelayAwaiter::Delay(int milliseconds) {
    return _delayers.emplace_back(GetClock().Time(), static_cast<float>(milliseconds) * 0.001f).Done.GetTask();
}

Base::Task<> DelayAwaiter::Delay(int milliseconds, std::function<void()> callback) {
    co_await Base::Time::Delay(std::chrono::milliseconds(milliseconds));
    if (callback) callback();
}

void DelayAwaiter::Update() {
    const float now = GetClock().Time();
    std::vector<Base::CompletionSource<>> due;
    std::erase_if(_delayers, [&](const Delayer& delayer) {
        // The comparison is strict: 1500 ms asked for at 10 s isn't due at 11.5 s, but in the
        // first frame after.
        const bool isDue = delayer.DelayDuration < now - delayer.StartDelayTime;
        // Copied out because `erase_if` destroys the entry.
        if (isDue) due.push_back(delayer.Done);
        return isDue;
    });

    // After the walk: whoever resumes may ask for the next delay.
    for (const auto& done : due) done.TrySetResult();
}

}  // namespace Code::Services
