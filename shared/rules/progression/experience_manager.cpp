/*
 * Adds experience to a live character, held to what the highest level needs, and raises its health
 * for levels gained if the game parameters say so.
 */
#include "shared/rules/progression/experience_manager.h"

#include <algorithm>

#include "base/numeric.h"
#include "shared/model/storage/storage_helpers.h"

namespace Shared::Gameplay {

using namespace Data;

void ExperienceManager::AddExperience(int characterIndex, int experience) {
    const CharacterPtr character = RequireCharacter(_characters, characterIndex);
    const int total = Base::SaturatingAdd(character->Experience(), experience);
    // Taken before the new total is stored, so that the two levels can be compared.
    const int levelBefore = _catalogue.GetLevel(character->Experience());
    const int levelAfter = _catalogue.GetLevel(total);
    const CharacterLevel maxLevel = StorageHelpers::GetMaxCharacterLevel(*_catalogue.Storage());
    _characters.SetCharacterExperience(characterIndex, std::min(total, maxLevel.Experience));

    const double healthPerLevel = _catalogue.Parameter(GlobalParameterNames::HealthPerLevel);
    // Held to the highest level: going from 3 to 5 gains 2, and with 10 health per level 80
    // becomes 100. Fractions are truncated.
    const int levelsGained = Base::SaturatingSubtract(std::min(maxLevel.Level, levelAfter), levelBefore);
    if (levelsGained <= 0) return;
    if (!Base::Required(_gameParametersProvider.GameParameters(), "game parameters").ToRestoreHealthOnLevel) return;
    _characters.SetCharacterHealth(characterIndex,
                                   Base::Truncate(character->CurrentHealth() + healthPerLevel * levelsGained));
}

}  // namespace Shared::Gameplay
