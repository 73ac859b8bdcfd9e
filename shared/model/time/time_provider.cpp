/*
 * Reads the current UTC time, and measures what is left of a period against whichever clock the
 * caller passes.
 */
#include "shared/model/time/time_provider.h"

#include <algorithm>
#include <chrono>

#include "base/numeric.h"
#include "base/time_source.h"

namespace Shared::Data {

Base::DateTime BL::TimeProvider::UtcNow() const {
    return Base::Time::UtcNow();
}

int TimeHelper::GetRemainingSeconds(Base::DateTime startedOn, int totalSeconds, const ITimeProvider& timeProvider) {
    const Base::TimeSpan remaining = startedOn + std::chrono::seconds(totalSeconds) - timeProvider.UtcNow();
    // The fraction is dropped: 10 seconds begun 7.4 seconds ago leave 2. A negative remainder
    // becomes 0.
    return std::max(Base::Truncate(Base::TotalSeconds(remaining)), 0);
}

}  // namespace Shared::Data
