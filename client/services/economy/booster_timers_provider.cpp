/*
 * Searches and lists the booster timers, in order of booster id.
 */
#include "client/services/economy/booster_timers_provider.h"

namespace Code::Services {

std::optional<int> BoosterTimersProvider::TryGetBoosterId(const ITimer& timer) const {
    for (const auto& [boosterId, candidate] : _timerById) {
        // Compares addresses, not values: a `std::map` never moves its elements, so a timer's
        // address identifies it.
        if (&candidate == &timer) return boosterId;
    }
    return std::nullopt;
}

std::vector<ITimer*> BoosterTimersProvider::GetAllActiveTimers() {
    std::vector<ITimer*> timers;
    for (auto& [boosterId, timer] : _timerById) timers.push_back(&timer);
    return timers;
}

}  // namespace Code::Services
