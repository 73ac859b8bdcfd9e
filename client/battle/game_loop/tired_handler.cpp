/*
 * Passes a character's change of tiredness to its animation and, for the own character, to the
 * player's stats too.
 */
#include "client/battle/game_loop/tired_handler.h"

#include "client/battle/character/character.h"
#include "client/battle/presentation/animation_controller.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/spawning/character_manager.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "engine/engine.h"

namespace Code::Battle {

void TiredHandler::Describe(Engine::Schema<TiredHandler>& schema) {
    schema.Inject(&TiredHandler::_characterManager, &TiredHandler::_myRoomInfoProvider,
                  &TiredHandler::_playerCharacterStatsProvider);
}

void TiredHandler::OnTiredChange(int characterIndex, bool value) {
    const Character* character = _characterManager->TryGetCharacterByIndex(characterIndex);
    // An index that is not found stops here, so the stats stay unchanged even if it is the own
    // one.
    if (!character) return;

    if (_myRoomInfoProvider->MyCharacterIndex() == characterIndex) _playerCharacterStatsProvider->SetIsTired(value);
    // Optional, and checked after the stats are set, so they are updated even without an animation
    // controller.
    if (auto* animation =
            character->TryGetCharacterComponent<AnimationController>(CharacterComponentType::AnimationController)) {
        animation->SetTiredAnimation(value);
    }
}

}  // namespace Code::Battle
