#pragma once

#include <optional>

#include "shared/model/time/time_provider.h"

namespace Shared::Gameplay {

/// The room's clock: the time since it started.
class IServerTimeManager {
public:
    virtual ~IServerTimeManager() = default;

    virtual void Start() = 0;
    /// Raises an error before `Start`.
    virtual Base::TimeSpan GetCurrentServerTime() const = 0;
};

class ServerTimeManager final : public IServerTimeManager {
public:
    explicit ServerTimeManager(const Data::ITimeProvider& timeProvider) : _timeProvider(timeProvider) {}

    void Start() override;
    Base::TimeSpan GetCurrentServerTime() const override;

private:
    const Data::ITimeProvider& _timeProvider;
    std::optional<Base::DateTime> _startedOn;
};

}  // namespace Shared::Gameplay
