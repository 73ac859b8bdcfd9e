#pragma once

#include <memory>
#include <vector>

#include "client/services/stages/quest.h"
#include "engine/container/injected.h"

namespace Code::Battle {

class IGameTimerService;
class IQuestHandler;

/// Advances the quests under way: the random ones, and the stage quest that wins a single battle.
class IQuestTracker {
public:
    virtual ~IQuestTracker() = default;

    /// The stage quest included.
    virtual int ActiveQuestCount() const = 0;
    /// Null when there is none, or it is complete.
    virtual std::shared_ptr<Services::Quest> StageQuest() const = 0;

    virtual void AddQuest(std::shared_ptr<Services::Quest> quest) = 0;
    /// Also starts the battle's timer.
    virtual void SetStageQuest(std::shared_ptr<Services::Quest> quest) = 0;
    virtual void IncreaseValue(Services::QuestType type, int value) = 0;
    virtual void SetValue(Services::QuestType type, int value) = 0;
    /// Drops the random quests and zeroes the count. The stage quest stays.
    virtual void Reset() = 0;
};

class QuestTracker final : public IQuestTracker {
public:
    static void Describe(Engine::Schema<QuestTracker>& schema);

    int ActiveQuestCount() const override { return _activeQuestCount; }
    std::shared_ptr<Services::Quest> StageQuest() const override { return _stageQuest; }

    void AddQuest(std::shared_ptr<Services::Quest> quest) override;
    void SetStageQuest(std::shared_ptr<Services::Quest> quest) override;
    void IncreaseValue(Services::QuestType type, int value) override;
    void SetValue(Services::QuestType type, int value) override;
    void Reset() override;

private:
    using Change = void (Services::Quest::*)(int);

    void Advance(Services::QuestType type, Change change, int value);

    Engine::Injected<IQuestHandler> _questHandler;
    Engine::Injected<IGameTimerService> _gameTimerService;
    /// In the order they were added.
    std::vector<std::shared_ptr<Services::Quest>> _quests;
    std::shared_ptr<Services::Quest> _stageQuest;
    int _activeQuestCount = 0;
};

}  // namespace Code::Battle
