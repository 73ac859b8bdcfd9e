/*
 * Declares the source of random quests and the configuration it draws from. QuestGiver passes a
 * drawn quest to IQuestTracker, QuestTracker reports to IQuestHandler, and QuestHandler frees
 * completed ids through IQuestGiver. Because of this ring, none of the three could take the next
 * in its constructor; they are injected as fields.
 */
#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "client/services/lifecycle/initializable.h"
#include "client/services/stages/quest.h"
#include "engine/container/injected.h"

namespace Platform {
class IRandom;
}
namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Battle {

class IQuestTracker;

class IQuestsConfiguration {
public:
    virtual ~IQuestsConfiguration() = default;

    /// Without those of type `None`.
    virtual std::vector<Services::QuestInfo> GetInfos() const = 0;
};

class QuestsConfiguration final : public IQuestsConfiguration {
public:
    static void Describe(Engine::Schema<QuestsConfiguration>& schema);

    std::vector<Services::QuestInfo> GetInfos() const override;

private:
    std::vector<Services::QuestInfo> _quests;
};

/// Draws quests at random from those that are not under way.
class IQuestGiver : public Services::IInitializable {
public:
    virtual void GiveRandomQuest() = 0;
    /// Lets a completed quest be drawn again.
    virtual void AddFreeQuestId(int id) = 0;
};

class QuestGiver final : public IQuestGiver, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<QuestGiver>& schema);

    Base::Task<bool> Initialize() override;
    void Flush() override {}
    void GiveRandomQuest() override;
    // Takes the id unchecked: it must be one that Initialize stored, and adding it twice would let
    // the same quest run twice at once.
    void AddFreeQuestId(int id) override { _freeQuestIds.push_back(id); }

private:
    Engine::Injected<IQuestsConfiguration> _configuration;
    Engine::Injected<IQuestTracker> _questTracker;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<Platform::IRandom> _random;
    Base::OrderedMap<int, Services::QuestInfo> _infoById;
    // Ids open to a draw. GiveRandomQuest looks each drawn one up in _infoById.
    std::vector<int> _freeQuestIds;
    int _maxQuestCount = 0;
};

}  // namespace Code::Battle
