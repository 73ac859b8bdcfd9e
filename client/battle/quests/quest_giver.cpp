/*
 * Fills a pool of free quest ids from the configuration and draws random quests out of it for the
 * tracker. A drawn id leaves the pool and comes back through AddFreeQuestId, which QuestHandler
 * calls on completion. Until Initialize has run the pool is empty, so GiveRandomQuest does
 * nothing.
 */
#include "client/battle/quests/quest_giver.h"

#include "client/battle/quests/quest_tracker.h"
#include "client/services/values/global_parameters.h"
#include "engine/engine.h"
#include "platform/application/random.h"
#include "shared/model/storage/storage_container.h"
#include "shared/model/storage/storage_helpers.h"

namespace Code::Battle {

using Services::QuestInfo;

void QuestsConfiguration::Describe(Engine::Schema<QuestsConfiguration>& schema) {
    schema.Field("_quests", &QuestsConfiguration::_quests);
}

std::vector<QuestInfo> QuestsConfiguration::GetInfos() const {
    std::vector<QuestInfo> infos = _quests;
    std::erase_if(infos, [](const QuestInfo& info) { return info.Type == Services::QuestType::None; });
    return infos;
}

void QuestGiver::Describe(Engine::Schema<QuestGiver>& schema) {
    schema.Inject(&QuestGiver::_configuration, &QuestGiver::_questTracker, &QuestGiver::_storageContainer,
                  &QuestGiver::_random);
}

Base::Task<bool> QuestGiver::Initialize() {
    for (const QuestInfo& info : _configuration->GetInfos()) {
        _infoById.Add(info.Id, info);
        _freeQuestIds.push_back(info.Id);
    }
    _maxQuestCount = Shared::Data::StorageHelpers::GetParameterValue<int>(
        *_storageContainer->RequireStorage(), Services::GlobalParameterNames::MAX_QUEST_COUNT);
    co_return true;
}

// With a parameter of 3, a call at three active quests still adds a fourth, and a call at four
// returns.
void QuestGiver::GiveRandomQuest() {
    // This admits one more than the parameter says, and static data in the field is tuned to that.
    if (_questTracker->ActiveQuestCount() > _maxQuestCount || _freeQuestIds.empty()) return;

    const auto drawn = _freeQuestIds.begin() + _random->Range(0, static_cast<int>(_freeQuestIds.size()));
    const QuestInfo& info = _infoById.At(*drawn);
    // The id has to be read before this, since erasing invalidates the iterator; info refers into
    // _infoById and stays valid.
    _freeQuestIds.erase(drawn);
    _questTracker->AddQuest(std::make_shared<Services::Quest>(info));
}

}  // namespace Code::Battle
