/*
 * Resolves the last owner's index from the stats provider to a character. This happens anew at
 * each lookup, so once the manager finds no such character the target turns null and the base
 * hides the icon.
 */
#include "client/battle/markers/revenge_marker.h"

#include "client/battle/character/character.h"
#include "client/battle/spawning/character_manager.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "engine/engine.h"

namespace Code::Battle {

void RevengeMarker::Describe(Engine::Schema<RevengeMarker>& schema) {
    schema.Inherit<MarkerBase>().Inject(&RevengeMarker::_playerCharacterStatsProvider,
                                        &RevengeMarker::_characterManager);
}

void RevengeMarker::UpdateInfo() {
    const Character* attacker = _characterManager->TryGetCharacterByIndex(_playerCharacterStatsProvider->LastOwner());
    _target = attacker ? &attacker->Transform() : nullptr;
}

}  // namespace Code::Battle
