/*
 * Chooses the marker's target by precedence: the nearest Queen in multiplayer, the nearest thing
 * that scores while there is a boss, and otherwise what the stage quest's type calls for. The
 * searches by character and by pickup each yield one candidate or null, and Nearer settles every
 * comparison by the distance from the own character. The base class decides when the lookup runs
 * and places the icon.
 */
#include "client/battle/markers/quest_marker.h"

#include "client/battle/boss/active_boss_provider.h"
#include "client/battle/character/character.h"
#include "client/battle/gathering/gathering_item.h"
#include "client/battle/quests/quest_tracker.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/spawning/character_manager.h"
#include "client/battle/updates/gathering_items_repository.h"
#include "client/services/stats/project_stats_provider.h"
#include "engine/engine.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Battle {

using Shared::Data::CharacterType;
using Shared::Data::PickupType;

void QuestMarker::Describe(Engine::Schema<QuestMarker>& schema) {
    schema.Inherit<MarkerBase>().Inject(&QuestMarker::_characterManager, &QuestMarker::_questTracker,
                                        &QuestMarker::_gatheringItemsRepository, &QuestMarker::_storageContainer,
                                        &QuestMarker::_myRoomInfoProvider, &QuestMarker::_activeBossProvider,
                                        &QuestMarker::_projectStatsProvider);
}

void QuestMarker::UpdateInfo() {
    // Tested first, so in multiplayer neither a boss nor a quest has a say in the target.
    if (_projectStatsProvider->GameParameterId() == Services::Project::GameParameters::MULTIPLAYER) {
        _target = NearestCharacter(CharacterType::Queen);
    } else if (_activeBossProvider->HasBoss()) {
        _target = NearestForScore();
    } else if (const auto quest = _questTracker->StageQuest()) {
        _target = NearestFor(quest->Type());
    }
}

Engine::Node* QuestMarker::NearestFor(Services::QuestType type) const {
    using enum Services::QuestType;
    switch (type) {
        case EatingGrass:
            return NearestPickUp(PickupType::LibidoIncrease);
        case SheepSex:
        // Walking has no target of its own and shares the sheep search.
        case Walking:
            return NearestCharacter(CharacterType::Sheep);
        case RamSex:
            return NearestCharacter(CharacterType::Raw);
        case WolfSex:
            return NearestCharacter(CharacterType::Wolf);
        case Score:
            return NearestForScore();
        case DogSex:
            return NearestCharacter(CharacterType::Dog);
        case PigSex:
            return NearestCharacter(CharacterType::Pig);
        case BoarSex:
            return NearestCharacter(CharacterType::Boar);
        default:
            // A null target makes the base hide the icon, so a quest type without a case above
            // shows no marker.
            return nullptr;
    }
}

Engine::Node* QuestMarker::NearestCharacter(CharacterType type) const {
    const auto own = _myRoomInfoProvider->MyCharacterIndex();
    Engine::Node* nearest = nullptr;
    for (const Character* character : _characterManager->GetCharactersByType(type)) {
        // The own character is skipped, as it would otherwise win the search for its own type. The
        // newcomer is passed as `preferred`, so of two equally near characters the later in the
        // list wins.
        if (character->CharacterIndex() != own) nearest = Nearer(&character->Transform(), nearest);
    }
    return nearest;
}

Engine::Node* QuestMarker::NearestPickUp(PickupType type) const {
    const auto storage = _storageContainer->RequireStorage();
    Engine::Node* nearest = nullptr;
    for (const GatheringItem* item : _gatheringItemsRepository->Get(Shared::Data::RelatedObjectType::PickUp)) {
        // Ids below 1 are never looked up in the storage; such items, and those whose lookup gives
        // null, are passed over.
        const auto pickUp = item->ItemId() >= 1 ? storage->PickUps[item->ItemId()] : nullptr;
        if (pickUp && pickUp->Type == type) nearest = Nearer(&item->GetNode(), nearest);
    }
    return nearest;
}

Engine::Node* QuestMarker::NearestForScore() const {
    Engine::Node* nearest = nullptr;
    // The order matters for ties: the earlier candidate is kept, so a sheep and a wolf both 5 away
    // give the sheep. Characters of type Raw and Dog are not considered.
    for (Engine::Node* candidate : {NearestCharacter(CharacterType::Sheep), NearestCharacter(CharacterType::Wolf),
                                    NearestPickUp(PickupType::LibidoIncrease), NearestCharacter(CharacterType::Pig),
                                    NearestCharacter(CharacterType::Boar)}) {
        nearest = Nearer(nearest, candidate);
    }
    return nearest;
}

Engine::Node* QuestMarker::Nearer(Engine::Node* preferred, Engine::Node* other) const {
    // One null yields the other node and two yield null, so the searches can start from null and
    // pass on empty results unchecked.
    if (!preferred || !other) return preferred ? preferred : other;
    return DistanceTo(*preferred) <= DistanceTo(*other) ? preferred : other;
}

}  // namespace Code::Battle
