/*
 * Runs each frame for a character and drives at most one item from the trigger's list through
 * `TryGather`. The list belongs to the trigger and is also edited from outside, so `Update` looks
 * the item up again every time and stops it once it is missing.
 */
#include "client/battle/gathering/gathering.h"

#include <algorithm>

#include "client/battle/character/character.h"
#include "client/battle/character/ownership.h"
#include "client/battle/gathering/gathering_item.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "engine/engine.h"

namespace Code::Battle {

void Gathering::Describe(Engine::Schema<Gathering>& schema) {
    schema.Inherit<CharacterComponent>()
        .Field("_interactionTrigger", &Gathering::_interactionTrigger)
        .Field("_marker", &Gathering::_marker)
        .Inject(&Gathering::_myRoomInfoProvider);
}

void Gathering::OnActivate() {
    if (_marker) _marker->SetActive(IsOwnCharacter(GetCharacter(), *_myRoomInfoProvider));
}

void Gathering::OnDeactivate() {
    // Empties the trigger's list as well. The current item is added because it may have left that
    // list already; a duplicate does no harm, since the removal erases by value.
    InteractionTrigger::Items items = std::exchange(GatheringItems(), {});
    items.push_back(std::exchange(_currentItem, nullptr));
    for (const Engine::Ref<GatheringItem>& item : items) {
        if (item) item->RemoveGatherCharacter(GetCharacter().CharacterIndex());
    }
}

void Gathering::Update() {
    const InteractionTrigger::Items& items = GatheringItems();
    if (!_currentItem && !items.empty()) _currentItem = items.front();
    if (!_currentItem) return;

    if (std::ranges::find(items, _currentItem) == items.end()) {
        std::exchange(_currentItem, nullptr)->StopGather();
    } else {
        _currentItem->TryGather();
    }
}

}  // namespace Code::Battle
