/*
 * Keeps the lists of targets and items in reach up to date from the collider's enter and exit
 * calls, telling them apart by node tag. Items are also told who stands at them, so each entry
 * needs its matching removal on exit or disable.
 */
#include "client/battle/attack/interaction_trigger.h"

#include "client/battle/gathering/gathering_item.h"
#include "client/battle/npc/s_target_component.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace Code::Battle {

void InteractionTrigger::Describe(Engine::Schema<InteractionTrigger>& schema) {
    schema.Field("_character", &InteractionTrigger::_character).Field("_collider", &InteractionTrigger::_collider);
}

void InteractionTrigger::OnTriggerEnter(Engine::Collider& other) {
    const std::string& tag = other.GetNode().Tag();
    if (tag == S_TARGET_TAG) {
        ISTarget& target = other.RequireComponent<ISTarget>();
        // The character's own target component lies inside its sphere and must not become its
        // target.
        if (target.CharacterIndex() == _character->CharacterIndex()) return;
        _sTargetsByCharacterIndex.TryAdd(target.CharacterIndex(), target);
    } else if (tag == GATHERING_ITEM_TAG) {
        GatheringItem* item = &other.RequireComponent<GatheringItem>();
        if (item->IsGathered()) return;
        // Erasing first keeps an item from being listed twice; one that enters again moves to the
        // end.
        std::erase(_gatheringItems, item);
        _gatheringItems.emplace_back(item);
        item->AddGatherCharacter(_character->CharacterIndex());
    }
}

void InteractionTrigger::OnTriggerExit(Engine::Collider& other) {
    const std::string& tag = other.GetNode().Tag();
    if (tag == S_TARGET_TAG) {
        RemoveTarget(other.RequireComponent<ISTarget>().CharacterIndex());
    } else if (tag == GATHERING_ITEM_TAG) {
        GatheringItem* item = &other.RequireComponent<GatheringItem>();
        std::erase(_gatheringItems, item);
        item->RemoveGatherCharacter(_character->CharacterIndex());
    }
}

void InteractionTrigger::OnDisable() {
    // A hidden trigger is told of no exits, and a dead player left standing at an item would block it for good.
    for (const auto& item : std::exchange(_gatheringItems, {})) {
        // The exchange has emptied the list before the walk, so a change to it meanwhile cannot
        // upset the loop. Destroyed items are skipped.
        if (item) item->RemoveGatherCharacter(_character->CharacterIndex());
    }
    Clear();
}

}  // namespace Code::Battle
