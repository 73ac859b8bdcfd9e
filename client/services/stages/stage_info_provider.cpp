#include "client/services/stages/stage_info_provider.h"

#include "engine/engine.h"
#include "platform/application/random.h"

namespace Code::Services {

void StageInfoProvider::Describe(Engine::Schema<StageInfoProvider>& schema) {
    schema.Inject(&StageInfoProvider::_stagesConfiguration, &StageInfoProvider::_random);
}

Base::Task<bool> StageInfoProvider::Initialize() {
    CacheFamily(StageType::Raw, _stagesConfiguration->RawStages());
    CacheFamily(StageType::Sheep, _stagesConfiguration->SheepStages());
    CacheFamily(StageType::Hog, _stagesConfiguration->HogStages());
    CacheFamily(StageType::Pig, _stagesConfiguration->PigStages());
    CacheFamily(StageType::Dog, _stagesConfiguration->DogStages());
    CacheFamily(StageType::Wolf, _stagesConfiguration->WolfStages());
    co_return true;
}

const IStageInfo* StageInfoProvider::TryGet(int id) const {
    const auto* stage = _stageInfoById.Find(id);
    return stage ? *stage : nullptr;
}

const IStageInfo* StageInfoProvider::TryGet(StageType type, int number) const {
    const StageMap* family = _stageInfosByType.Find(type);
    return family && family->Contains(number) ? family->At(number) : nullptr;
}

const IStageInfo* StageInfoProvider::GetRandomDefaultStageInfo(StageType type) {
    const auto* defaults = _defaultStageInfosByType.Find(type);
    if (!defaults || defaults->empty()) {
        Base::Log::Error("[StageInfoProvider] not founded stages for {}", Base::EnumName(type));
        return nullptr;
    }
    return (*defaults)[static_cast<std::size_t>(_random->Range(0, static_cast<int>(defaults->size())))];
}

void StageInfoProvider::CacheFamily(StageType type, const std::vector<StageInfo>& stages) {
    StageMap& byNumber = _stageInfosByType.Add(type, {});
    auto& defaults = _defaultStageInfosByType.Add(type, {});
    for (const StageInfo& stage : stages) {
        if (stage.StageNumber() > 0) byNumber.Add(stage.StageNumber(), &stage);
        if (stage.IsDefault()) defaults.push_back(&stage);
        _stageInfoById.Add(stage.Id(), &stage);
    }
}

}  // namespace Code::Services
