#pragma once

#include "base/ordered_map.h"
#include "client/services/lifecycle/initializable.h"
#include "client/services/stages/stage_type.h"
#include "engine/container/injected.h"

namespace Platform {
class ISettingsStore;
}

namespace Code::Services {

class ICurrentStageHandler {
public:
    virtual ~ICurrentStageHandler() = default;

    virtual void OnCurrentStageIncrease(StageType type, int stageNumber) = 0;
};

/// The stored stage number of each family: 1 at first, and one more with every win.
class ICurrentStageProvider : public IInitializable {
public:
    virtual int Get(StageType type) const = 0;
    virtual void IncreaseStage(StageType type) = 0;
};

class CurrentStageProvider final : public ICurrentStageProvider, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<CurrentStageProvider>& schema);

    Base::Task<bool> Initialize() override;
    /// Saves the settings store.
    void Flush() override;

    int Get(StageType type) const override { return _currentStageByType.At(type); }
    void IncreaseStage(StageType type) override;

private:
    Engine::Injected<ICurrentStageHandler> _currentStageHandler;
    Engine::Injected<Platform::ISettingsStore> _store;
    Base::OrderedMap<StageType, int> _currentStageByType;
};

}  // namespace Code::Services
