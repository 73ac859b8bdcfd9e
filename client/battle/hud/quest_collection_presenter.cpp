/*
 * Fills quest rows and keeps one row for each quest id. Add takes a row from the pool or refills
 * the one that the id already has, RefreshProgress touches only the changing part, and Remove
 * hands the row back. The map from id to row decides which of these paths a call takes.
 */
#include "client/battle/hud/quest_collection_presenter.h"

#include "client/battle/quests/quest_icon_provider.h"
#include "client/services/stages/quest.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Battle {

void QuestPresenter::Describe(Engine::Schema<QuestPresenter>& schema) {
    schema.Field("_nameText", &QuestPresenter::_nameText)
        .Field("_xpReward", &QuestPresenter::_xpReward)
        .Field("_currentValue", &QuestPresenter::_currentValue)
        .Field("_goalValue", &QuestPresenter::_goalValue)
        .Field("_icon", &QuestPresenter::_icon)
        .Field("_progressFill", &QuestPresenter::_progressFill);
}

void QuestPresenter::Set(const Services::Quest& quest, const Engine::Sprite& icon) {
    _nameText->SetText(quest.Name());
    _xpReward->SetText(fmt::format("{} xp", quest.RewardXp()));
    // A stage quest pays in hammers.
    _xpReward->SetEnabled(quest.RewardXp() != 0);
    _goalValue->SetText(std::to_string(quest.GoalValue()));
    if (icon) _icon->SetSprite(icon);
    RefreshProgress(quest);
}

// Kept apart from Set so that a progress change needn't rewrite the name, the reward, the goal and
// the icon.
void QuestPresenter::RefreshProgress(const Services::Quest& quest) {
    _currentValue->SetText(std::to_string(quest.CurrentValue()));
    _progressFill->SetFillAmount(quest.Progress());
}

void QuestCollectionPresenter::Describe(Engine::Schema<QuestCollectionPresenter>& schema) {
    schema.Field("_source", &QuestCollectionPresenter::_source).Inject(&QuestCollectionPresenter::_questIconProvider);
}

void QuestCollectionPresenter::OnCreate() {
    // The source only serves as the pattern for the pool, so it mustn't show up as a quest of its
    // own.
    _source->GetNode().SetActive(false);
    _pool.SetSourceObject(_source);
}

void QuestCollectionPresenter::Add(const Services::Quest& quest) {
    // An unknown id gets an empty entry here, which the next line fills from the pool. Adding the
    // same id again finds its row and just refills it, so there are no duplicates.
    auto& presenter = _activePresenterByQuestId[quest.QuestId()];
    if (!presenter) presenter = _pool.Get();
    presenter->Set(quest, _questIconProvider->Get(quest.Type()));
}

void QuestCollectionPresenter::Remove(int questId) {
    // Pushed before the entry is removed, since the pointer leads into the map. An unknown id
    // pushes nothing.
    if (const auto* presenter = _activePresenterByQuestId.Find(questId)) _pool.Push(*presenter);
    _activePresenterByQuestId.Remove(questId);
}

void QuestCollectionPresenter::RefreshProgress(const Services::Quest& quest) {
    // Returning here skips the error below, which is meant for an id that was never added or is
    // already removed.
    if (const auto* presenter = _activePresenterByQuestId.Find(quest.QuestId()))
        return (*presenter)->RefreshProgress(quest);
    Base::Log::Error("[QuestCollectionPresenter] Not found quest presenter with quest id {}", quest.QuestId());
}

}  // namespace Code::Battle
