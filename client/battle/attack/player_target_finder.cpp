/*
 * Picks the scene node closest to a position from two sources: gathering items of the Raft type,
 * and characters other than the own one. Both loops feed one lambda that keeps the best node and
 * its distance, so the two sources compete on equal terms.
 */
#include "client/battle/attack/player_target_finder.h"

#include <limits>

#include "client/battle/character/character.h"
#include "client/battle/character/ownership.h"
#include "client/battle/gathering/gathering_item.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/spawning/character_manager.h"
#include "client/battle/updates/gathering_items_repository.h"
#include "engine/engine.h"

namespace Code::Battle {

void PlayerTargetFinder::Describe(Engine::Schema<PlayerTargetFinder>& schema) {
    schema.Inject(&PlayerTargetFinder::_gatheringItemsRepository, &PlayerTargetFinder::_characterManager,
                  &PlayerTargetFinder::_myRoomInfoProvider);
}

Engine::Node* PlayerTargetFinder::FindNearestTarget(Engine::Vector3 position) const {
    Engine::Node* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    const auto consider = [&](Engine::Node& node) {
        const float distance = glm::distance(node.Position(), position);
        // Only a greater distance is rejected, so on a tie the later candidate wins: a raft and a
        // character both at 4 give the character.
        if (distance > nearestDistance) return;
        nearest = &node;
        nearestDistance = distance;
    };

    for (const GatheringItem* item : _gatheringItemsRepository->GetAll({Shared::Data::RelatedObjectType::Raft})) {
        consider(item->GetNode());
    }
    for (const Character* character : _characterManager->GetAll()) {
        if (!IsOwnCharacter(*character, *_myRoomInfoProvider)) consider(character->Transform());
    }
    // Still null when neither loop offered a candidate.
    return nearest;
}

}  // namespace Code::Battle
