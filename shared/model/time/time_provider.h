#pragma once

#include "base/date_time.h"

namespace Shared::Data {

class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    virtual Base::DateTime UtcNow() const = 0;
};

namespace BL {

/// The room rules' clock.
class TimeProvider final : public ITimeProvider {
public:
    Base::DateTime UtcNow() const override;
};

}  // namespace BL

namespace TimeHelper {
/// Whole seconds left of a period; 0 once it has passed.
int GetRemainingSeconds(Base::DateTime startedOn, int totalSeconds, const ITimeProvider& timeProvider);
}  // namespace TimeHelper

}  // namespace Shared::Data
