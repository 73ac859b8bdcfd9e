/*
 * Detects that a character's experience has reached a higher level and shows it. UpdateLevel
 * compares the level worked out from the live record with the last one it saw, and passes a rise
 * to LevelUpHandler, which refreshes the view, plays effects and alerts the player.
 */
#include "client/battle/score/character_level_manager.h"

#include "client/battle/alerts/alert_manager.h"
#include "client/battle/character/character.h"
#include "client/battle/effects/gathered_item_effects_provider.h"
#include "client/battle/effects/particles_invoker.h"
#include "client/battle/effects/sound_invoker.h"
#include "client/battle/presentation/view.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/spawning/character_manager.h"
#include "client/services/stats/project_stats_provider.h"
#include "engine/engine.h"
#include "shared/model/storage/player_levels.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Battle {

namespace {
constexpr int kFirstLevel = 1;
}

void LevelUpHandler::Describe(Engine::Schema<LevelUpHandler>& schema) {
    schema.Inject(&LevelUpHandler::_characterManager, &LevelUpHandler::_myRoomInfoProvider, &LevelUpHandler::_effects,
                  &LevelUpHandler::_particlesInvoker, &LevelUpHandler::_soundInvoker, &LevelUpHandler::_alertManager);
}

void LevelUpHandler::OnLevelUp(int characterIndex, int level) {
    const Character* character = _characterManager->TryGetCharacterByIndex(characterIndex);
    if (!character) return;
    if (auto* view = character->TryGetCharacterComponent<View>(CharacterComponentType::View))
        view->RefreshVisualLevel();
    // The visual refresh above applies to the first level too; the celebration does not.
    if (level <= kFirstLevel) return;

    const Engine::Vector3 position = character->Transform().Position();
    // An id of zero or less means no particles, but the sound still plays.
    if (const int particleId = _effects->LevelUpParticleId(); particleId > 0) {
        _particlesInvoker->Play(particleId, position);
    }
    _soundInvoker->Play(_effects->LevelUpSound(), position);
    // Effects play for whichever character rose, the alert just for the player's own.
    if (_myRoomInfoProvider->MyCharacterIndex() == characterIndex) _alertManager->SendLevelUpAlert();
}

void CharacterLevelManager::Describe(Engine::Schema<CharacterLevelManager>& schema) {
    using Self = CharacterLevelManager;
    schema.Inject(&Self::_projectStatsProvider, &Self::_repositoryContainer, &Self::_storageContainer,
                  &Self::_levelUpHandler);
}

void CharacterLevelManager::UpdateLevel(int characterIndex) {
    if (_projectStatsProvider->GameParameterId() != Services::Project::GameParameters::MULTIPLAYER) return;
    const auto record = _repositoryContainer->LiveCharacterRepository().Get(characterIndex);
    if (!record) return;

    const int level = Shared::Data::PlayerHelpers::GetLevel(record->Experience, *_storageContainer);
    // A character not seen before counts as level 1, so a first sight at level 4 is reported and
    // one at level 1 is not.
    int& known = _levelByCharacterIndex.try_emplace(characterIndex, kFirstLevel).first->second;
    // The new level is stored before the handler runs. Going from 2 to 4 gives one call, with 4,
    // and a repeat at 4 gives none. A drop is stored silently.
    if (level > std::exchange(known, level)) _levelUpHandler->OnLevelUp(characterIndex, level);
}

}  // namespace Code::Battle
