/*
 * Follows a pick-up event from the scene object's record to the catalogue entry, and then rewards
 * the player if the own character took it. The record must still be in the repository when the
 * event arrives, as it is the only link from the event to the item.
 */
#include "client/battle/effects/item_picked_up_handler.h"

#include "client/battle/gathering/gathering_item.h"
#include "client/battle/quests/quest_giver.h"
#include "client/battle/quests/quest_tracker.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/score/score_service.h"
#include "client/network/room/room_api.h"
#include "engine/engine.h"
#include "shared/model/room/events.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Battle {

using namespace Shared::Data;

void ItemPickedUpHandler::Describe(Engine::Schema<ItemPickedUpHandler>& schema) {
    using Self = ItemPickedUpHandler;
    schema.Inject(&Self::_roomApi, &Self::_repositoryContainer, &Self::_storageContainer, &Self::_myRoomInfoProvider,
                  &Self::_questGiver, &Self::_questTracker, &Self::_scoreService, &Self::_logger);
}

Base::Task<bool> ItemPickedUpHandler::Initialize() {
    _roomHandlers.Add(*_roomApi, this, &ItemPickedUpHandler::OnItemPickedUp);
    return Base::Completed(true);
}

void ItemPickedUpHandler::OnItemPickedUp(const ItemPickedUpEvent& event) {
    const auto record = _repositoryContainer->SceneObjectRepository().Get(event.SceneObjectIndex);
    if (!record) return _logger->Error(fmt::format("Can not get scene object {}", event.SceneObjectIndex));
    if (record->RelatedObjectType != RelatedObjectType::PickUp) return;

    // A record without an item id goes through the same lookup with `kNoItemId`, and is logged if
    // no pick-up has that id.
    const int id = record->RelatedItemId.value_or(GatheringItem::kNoItemId);
    const auto pickUp = _storageContainer->RequireStorage()->PickUps[id];
    if (!pickUp) return _logger->Error(fmt::format("Not found pickup item with id '{}'", id));
    // Checked after the lookups, so missing data is logged for other characters' pick-ups too.
    if (_myRoomInfoProvider->MyCharacterIndex() != event.CharacterIndex) return;

    if (pickUp->Type == PickupType::QuestMushroom) {
        // A `Value1` of 3 gives three quests, one call each; an absent, zero or negative value
        // gives none.
        for (int i = 0; i < pickUp->Value1.value_or(0); ++i) _questGiver->GiveRandomQuest();
    } else if (pickUp->Type == PickupType::LibidoIncrease) {
        _questTracker->IncreaseValue(Services::QuestType::EatingGrass, 1);
        _scoreService->AddPoints(ScoreActionType::GrassEating);
    }
}

}  // namespace Code::Battle
