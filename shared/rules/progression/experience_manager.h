#pragma once

#include "shared/rules/room/catalogue.h"
#include "shared/rules/room/game_parameters_provider.h"
#include "shared/rules/state/live_character_repository.h"

namespace Shared::Gameplay {

/// A character's experience and levels within one battle.
class IExperienceManager {
public:
    virtual ~IExperienceManager() = default;

    /// Stops at the highest level's experience; in some modes each level gained adds health. Raises an error for a
    /// missing character, or a total below the lowest level.
    virtual void AddExperience(int characterIndex, int experience) = 0;
};

class ExperienceManager final : public IExperienceManager {
public:
    ExperienceManager(ILiveCharacterRepository& characters, const Catalogue& catalogue,
                      const IGameParametersProvider& gameParametersProvider)
        : _characters(characters), _catalogue(catalogue), _gameParametersProvider(gameParametersProvider) {}

    void AddExperience(int characterIndex, int experience) override;

private:
    ILiveCharacterRepository& _characters;
    const Catalogue& _catalogue;
    const IGameParametersProvider& _gameParametersProvider;
};

}  // namespace Shared::Gameplay
