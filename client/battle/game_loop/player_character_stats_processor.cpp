/*
 * Looks up the own character by its index in the room and refreshes its health component, doing
 * nothing while that character is not found.
 */
#include "client/battle/game_loop/player_character_stats_processor.h"

#include "client/battle/character/character.h"
#include "client/battle/presentation/hp_controller.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/spawning/character_manager.h"
#include "engine/engine.h"

namespace Code::Battle {

void PlayerCharacterStatsProcessor::Describe(Engine::Schema<PlayerCharacterStatsProcessor>& schema) {
    using Self = PlayerCharacterStatsProcessor;
    schema.Inject(&Self::_characterManager, &Self::_myRoomInfoProvider);
}

void PlayerCharacterStatsProcessor::OnAttackCooldownRefresh() {
    if (const Character* mine = _characterManager->TryGetCharacterByIndex(_myRoomInfoProvider->MyCharacterIndex())) {
        // The component is used without a null check, so the own character has to carry one.
        mine->GetCharacterComponent<HpController>(CharacterComponentType::Hp).Refresh();
    }
}

}  // namespace Code::Battle
