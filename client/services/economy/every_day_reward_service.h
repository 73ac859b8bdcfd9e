#pragma once

#include "engine/container/injected.h"

namespace Platform {
class ISettingsStore;
}

namespace Code::Services {

/// Lets a reward be claimed once in each UTC day.
class IEveryDayRewardService {
public:
    virtual ~IEveryDayRewardService() = default;

    virtual bool CanClaim() const = 0;
    /// Marks today as claimed.
    virtual void OverwriteDate() = 0;
};

class EveryDayRewardService final : public IEveryDayRewardService {
public:
    static void Describe(Engine::Schema<EveryDayRewardService>& schema);

    bool CanClaim() const override;
    void OverwriteDate() override;

private:
    Engine::Injected<Platform::ISettingsStore> _store;
};

}  // namespace Code::Services
