/*
 * Asks `Base::Time` afresh at each call, so two calls in a row may give different times.
 */
#pragma once

#include "base/time_source.h"
#include "shared/model/time/time_provider.h"

namespace Code::Services {

/// The client's clock.
class TimeProvider final : public Shared::Data::ITimeProvider {
public:
    Base::DateTime UtcNow() const override { return Base::Time::UtcNow(); }
};

}  // namespace Code::Services
