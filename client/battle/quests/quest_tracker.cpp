/*
 * Applies progress to the quests under way and reports the outcome to the quest handler.
 * IncreaseValue and SetValue share Advance, which tries the stage quest first and then the random
 * ones.
 */
#include "client/battle/quests/quest_tracker.h"

#include "client/battle/quests/quest_handler.h"
#include "client/battle/timer/game_timer_service.h"
#include "engine/engine.h"

namespace Code::Battle {

using Services::Quest;
using Services::QuestType;

void QuestTracker::Describe(Engine::Schema<QuestTracker>& schema) {
    schema.Inject(&QuestTracker::_questHandler, &QuestTracker::_gameTimerService);
}

void QuestTracker::AddQuest(std::shared_ptr<Quest> quest) {
    _quests.push_back(quest);
    // The count goes up after the handler has run, so a handler that reads ActiveQuestCount() gets
    // the old number.
    _questHandler->OnQuestAdded(*quest);
    ++_activeQuestCount;
}

void QuestTracker::SetStageQuest(std::shared_ptr<Quest> quest) {
    _stageQuest = quest;
    _questHandler->OnQuestAdded(Base::Required(quest, "The stage's quest"));
    ++_activeQuestCount;
    _gameTimerService->SetTime(quest->Timer());
}

void QuestTracker::IncreaseValue(QuestType type, int value) {
    Advance(type, &Quest::IncreaseValue, value);
}

void QuestTracker::SetValue(QuestType type, int value) {
    Advance(type, &Quest::SetValue, value);
}

void QuestTracker::Advance(QuestType type, Change change, int value) {
    const auto completes = [&](Quest& quest) {
        if (quest.Type() != type) return false;
        (quest.*change)(value);
        _questHandler->OnQuestProgressChanged(quest);
        return quest.Complete();
    };

    if (_stageQuest && completes(*_stageQuest)) {
        // Let go before the handler is told, so that code run by the win finds no stage quest and
        // a lowered count.
        _stageQuest = nullptr;
        --_activeQuestCount;
        _questHandler->OnStageQuestComplete(nullptr);
    }
    // Loops over a copy, because completion erases from _quests and a handler may add to it. The
    // copy also keeps the quest alive past the erase, and a quest added meanwhile waits for the
    // next call.
    for (const std::shared_ptr<Quest>& quest : std::vector(_quests)) {
        if (!completes(*quest)) continue;
        _questHandler->OnQuestComplete(*quest);
        std::erase(_quests, quest);
        --_activeQuestCount;
    }
}

void QuestTracker::Reset() {
    _quests.clear();
    _activeQuestCount = 0;
}

}  // namespace Code::Battle
