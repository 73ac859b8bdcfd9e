#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "client/services/lifecycle/initializable.h"
#include "client/services/stages/stage_type.h"
#include "client/services/stages/stages_configuration.h"

namespace Platform {
class IRandom;
}

namespace Code::Services {

/// Finds the configured stages, which live for the whole run. A pointer is null when there is no such stage.
class IStageInfoProvider : public IInitializable {
public:
    /// Raises `KeyNotFoundError`.
    virtual const IStageInfo& Get(int id) const = 0;
    virtual const IStageInfo* TryGet(int id) const = 0;
    virtual const IStageInfo* TryGet(StageType type, int number) const = 0;
    virtual const IStageInfo* GetRandomDefaultStageInfo(StageType type) = 0;
};

class StageInfoProvider final : public IStageInfoProvider, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<StageInfoProvider>& schema);

    /// Fails with `DuplicateKeyError` for a repeated id, or a repeated number within a family.
    Base::Task<bool> Initialize() override;
    void Flush() override {}

    const IStageInfo& Get(int id) const override { return *_stageInfoById.At(id); }
    const IStageInfo* TryGet(int id) const override;
    const IStageInfo* TryGet(StageType type, int number) const override;
    const IStageInfo* GetRandomDefaultStageInfo(StageType type) override;

private:
    using StageMap = Base::OrderedMap<int, const IStageInfo*>;

    void CacheFamily(StageType type, const std::vector<StageInfo>& stages);

    Engine::Injected<IStagesConfiguration> _stagesConfiguration;
    Engine::Injected<Platform::IRandom> _random;
    Base::OrderedMap<StageType, StageMap> _stageInfosByType;
    Base::OrderedMap<StageType, std::vector<const IStageInfo*>> _defaultStageInfosByType;
    StageMap _stageInfoById;
};

}  // namespace Code::Services
