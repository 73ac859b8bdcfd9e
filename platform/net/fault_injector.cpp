/*
 * Keeps datagrams in a multimap keyed by the time they fall due, so the front is the next to
 * release and unequal delays reorder traffic.
 */
#include "platform/net/fault_injector.h"

#include <iterator>

#include "base/time_source.h"

namespace Platform {

void FaultInjector::Put(const EndPoint& sender, std::span<const std::uint8_t> bytes) {
    if (_random.Chance(_faults.LossRate)) return;
    // Each copy draws its own delay, so a duplicate may arrive well apart from its twin.
    for (int copies = _random.Chance(_faults.DuplicateRate) ? 2 : 1; copies > 0; --copies) {
        const std::chrono::milliseconds delay(
            _random.Range(static_cast<int>(_faults.MinDelay.count()), static_cast<int>(_faults.MaxDelay.count()) + 1));
        _heldUntil.emplace(Base::Time::Elapsed() + delay, Datagram{sender, {bytes.begin(), bytes.end()}});
    }
}

int FaultInjector::CountDue() const {
    return static_cast<int>(std::distance(_heldUntil.begin(), _heldUntil.upper_bound(Base::Time::Elapsed())));
}

std::optional<FaultInjector::Datagram> FaultInjector::TakeDue() {
    // Equal due times leave in the order they were put.
    if (_heldUntil.empty() || _heldUntil.begin()->first > Base::Time::Elapsed()) return std::nullopt;
    return std::move(_heldUntil.extract(_heldUntil.begin()).mapped());
}

}  // namespace Platform
