#pragma once

#include <map>
#include <optional>
#include <vector>

#include "client/services/timers/timer.h"

namespace Code::Services {

/// One countdown for each booster, which lives for the whole run.
class IBoosterTimersProvider {
public:
    virtual ~IBoosterTimersProvider() = default;

    virtual ISecondTickTimer& GetTimer(int boosterId) = 0;
    virtual std::optional<int> TryGetBoosterId(const ITimer& timer) const = 0;
    /// Every timer handed out so far, running or not.
    virtual std::vector<ITimer*> GetAllActiveTimers() = 0;
};

class BoosterTimersProvider final : public IBoosterTimersProvider {
public:
    ISecondTickTimer& GetTimer(int boosterId) override { return _timerById[boosterId]; }
    std::optional<int> TryGetBoosterId(const ITimer& timer) const override;
    std::vector<ITimer*> GetAllActiveTimers() override;

private:
    std::map<int, SecondTickTimer> _timerById;
};

}  // namespace Code::Services
