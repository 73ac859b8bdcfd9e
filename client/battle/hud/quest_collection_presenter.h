/*
 * Declares a quest row and the collection that manages such rows by quest id. The collection owns
 * the pool and the map of rows in use, and a row moves from the one to the other in Add and back
 * in Remove. Callers deal only in quests and ids and never hold a row.
 */
#pragma once

#include "base/ordered_map.h"
#include "client/services/pools/behaviour_pool.h"
#include "engine/container/injected.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Code::Services {
class Quest;
}

namespace Code::Battle {

class IQuestIconProvider;

/// One quest and its progress.
class QuestPresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<QuestPresenter>& schema);

    void Set(const Services::Quest& quest, const Engine::Sprite& icon);
    // Expects a row that Set has filled with the same quest, as the goal and the name aren't
    // written again.
    void RefreshProgress(const Services::Quest& quest);

private:
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _xpReward;
    Engine::Ref<Engine::Text> _currentValue;
    Engine::Ref<Engine::Text> _goalValue;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _progressFill;
};

/// The list of the quests under way, one row for each quest id.
class QuestCollectionPresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<QuestCollectionPresenter>& schema);

    // Counts the rows in use, so neither the source nor pooled rows are included.
    int QuestCount() const { return static_cast<int>(_activePresenterByQuestId.size()); }
    void Add(const Services::Quest& quest);
    void Remove(int questId);
    void RefreshProgress(const Services::Quest& quest);

private:
    void OnCreate() override;

    Engine::Ref<QuestPresenter> _source;

    Engine::Injected<IQuestIconProvider> _questIconProvider;

    // An id has an entry exactly from its Add to its Remove.
    Base::OrderedMap<int, Engine::Ref<QuestPresenter>> _activePresenterByQuestId;
    Services::SingleBehaviourPool<QuestPresenter> _pool;
};

}  // namespace Code::Battle
