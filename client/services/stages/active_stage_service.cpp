/*
 * Keeps one active quest and boss for each stage family. LoadStages restores the stage whose id is
 * in the settings store, or has RefreshQuest choose one by number with a random default as the
 * fallback. Both end in Set, which builds a new quest, and RefreshQuest also stores the chosen id,
 * so a random choice survives a restart.
 */
#include "client/services/stages/active_stage_service.h"

#include <cmath>

#include "base/numeric.h"
#include "client/services/stages/stage_info_provider.h"
#include "engine/engine.h"
#include "platform/settings/settings_store.h"

namespace Code::Services {
namespace {

std::string ActiveStageKey(StageType type) {
    // The enum's name is part of a stored key, so renaming a family loses track of its saved
    // stage.
    return fmt::format("{}_active_stage_id", Base::EnumName(type));
}

std::shared_ptr<Quest> CreateQuest(const IStageInfo& stage, int number) {
    // A local copy, so raising the goal leaves the stage's own data as it was.
    QuestInfo info = stage.QuestInfo();
    if (stage.IsDefault()) {
        // A step of 1.5 at number 3 gives 4.5, which rounds to the even 4 in the default rounding
        // mode, so a goal of 10 becomes 14. The addition saturates instead of overflowing.
        const float growth = std::nearbyint(stage.IncreaseGoalStep() * static_cast<float>(number));
        info.GoalValue = Base::SaturatingAdd(info.GoalValue, Base::Truncate(growth));
    }
    return std::make_shared<Quest>(std::move(info));
}

}  // namespace

void ActiveStageService::Describe(Engine::Schema<ActiveStageService>& schema) {
    schema.Inject(&ActiveStageService::_stageInfoProvider, &ActiveStageService::_currentStageProvider,
                  &ActiveStageService::_store);
}

void ActiveStageService::RefreshQuest(StageType type, int number) {
    const IStageInfo* stage = _stageInfoProvider->TryGet(type, number);
    if (!stage) stage = _stageInfoProvider->GetRandomDefaultStageInfo(type);
    // With neither a numbered nor a default stage, the family's previous entry and stored id stay
    // as they are.
    if (stage) {
        Set(type, *stage, number);
        _store->SetInt(ActiveStageKey(type), stage->Id());
    }
    _store->Save();
}

void ActiveStageService::LoadStages() {
    for (const StageType type : kStageFamilies) {
        const int number = _currentStageProvider->Get(type);
        // The stored stage is used whatever the current number is; the number then affects only a
        // default stage's goal.
        if (const IStageInfo* stored = FindStoredStage(type)) {
            Set(type, *stored, number);
        } else {
            RefreshQuest(type, number);
        }
        // RefreshQuest does not report that it found nothing, so the missing entry is detected
        // here.
        if (!_activeByType.Contains(type)) {
            throw Base::InvalidOperationError(
                fmt::format("The {} family has no stage {} and no default stage", Base::EnumName(type), number));
        }
    }
}

const IStageInfo* ActiveStageService::FindStoredStage(StageType type) const {
    const std::string key = ActiveStageKey(type);
    // An id that the provider no longer knows gives null too, and LoadStages then chooses afresh.
    return _store->HasKey(key) ? _stageInfoProvider->TryGet(_store->GetInt(key)) : nullptr;
}

void ActiveStageService::Set(StageType type, const IStageInfo& stage, int number) {
    _activeByType.Set(type, {CreateQuest(stage, number), stage.BossId()});
}

void CurrentStageHandler::Describe(Engine::Schema<CurrentStageHandler>& schema) {
    schema.Inject(&CurrentStageHandler::_activeStageService);
}

}  // namespace Code::Services
