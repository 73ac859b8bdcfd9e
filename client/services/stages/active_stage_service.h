#pragma once

#include <memory>

#include "client/services/stages/current_stage_provider.h"
#include "client/services/stages/quest.h"

namespace Code::Services {

class IStageInfo;
class IStageInfoProvider;

/// What each family's next single battle is about: a quest or a boss. Valid after `LoadStages`.
class IActiveStageService {
public:
    virtual ~IActiveStageService() = default;

    /// Chooses and stores the stage for `number`. When there is none, the previous stage stays.
    virtual void RefreshQuest(StageType type, int number) = 0;
    virtual std::shared_ptr<Quest> GetQuest(StageType type) const = 0;
    virtual void ResetQuest(StageType type) = 0;
    /// 0 or less for a stage without a boss.
    virtual int GetBossId(StageType type) const = 0;
    /// Raises when a family has no stage to offer.
    virtual void LoadStages() = 0;
};

class ActiveStageService final : public IActiveStageService {
public:
    static void Describe(Engine::Schema<ActiveStageService>& schema);

    void RefreshQuest(StageType type, int number) override;
    std::shared_ptr<Quest> GetQuest(StageType type) const override { return _activeByType.At(type).StageQuest; }
    void ResetQuest(StageType type) override { GetQuest(type)->SetValue(0); }
    int GetBossId(StageType type) const override { return _activeByType.At(type).BossId; }
    void LoadStages() override;

private:
    struct ActiveStage {
        std::shared_ptr<Quest> StageQuest;
        int BossId = 0;
    };

    const IStageInfo* FindStoredStage(StageType type) const;
    void Set(StageType type, const IStageInfo& stage, int number);

    Engine::Injected<IStageInfoProvider> _stageInfoProvider;
    Engine::Injected<ICurrentStageProvider> _currentStageProvider;
    Engine::Injected<Platform::ISettingsStore> _store;
    Base::OrderedMap<StageType, ActiveStage> _activeByType;
};

/// Moves the active stage on after a win.
class CurrentStageHandler final : public ICurrentStageHandler {
public:
    static void Describe(Engine::Schema<CurrentStageHandler>& schema);

    void OnCurrentStageIncrease(StageType type, int stageNumber) override {
        _activeStageService->RefreshQuest(type, stageNumber);
    }

private:
    Engine::Injected<IActiveStageService> _activeStageService;
};

}  // namespace Code::Services
