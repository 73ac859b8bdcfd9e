#pragma once

#include <optional>

#include "framework/logging/logger.h"
#include "shared/rules/combat/animal_respawner.h"
#include "shared/rules/progression/experience_manager.h"
#include "shared/rules/room/catalogue.h"
#include "shared/rules/state/dead_character_repository.h"
#include "shared/rules/state/live_character_repository.h"
#include "shared/rules/state/player_repository.h"

namespace Shared::Gameplay {

/// Health loss and deaths.
class IDamageManager {
public:
    virtual ~IDamageManager() = default;

    /// Kills a target that it leaves without health. The queen shrugs off a blow that would kill her.
    virtual void ProcessDamage(int targetCharacterIndex, int damage, Data::DeadReason deadReason,
                               std::optional<int> damagerCharacterIndex) = 0;
    /// Removes an animal and schedules its respawn, unless it is the queen. `killer` may be null, and gets no reward.
    virtual void KillAnimal(const Data::LiveCharacterData* killer, const Data::LiveCharacterData& animal,
                            Data::DeadReason reason) = 0;
};

class DamageManager final : public IDamageManager {
public:
    DamageManager(Velmor::IVelmorLogger& logger, ILiveCharacterRepository& characters,
                  IDeadCharacterRepository& deadCharacters, const Catalogue& catalogue, IPlayerRepository& players,
                  IExperienceManager& experienceManager, AnimalRespawner& respawner)
        : _logger(logger),
          _characters(characters),
          _deadCharacters(deadCharacters),
          _catalogue(catalogue),
          _players(players),
          _experienceManager(experienceManager),
          _respawner(respawner) {}

    void ProcessDamage(int targetCharacterIndex, int damage, Data::DeadReason deadReason,
                       std::optional<int> damagerCharacterIndex) override;
    void KillAnimal(const Data::LiveCharacterData* killer, const Data::LiveCharacterData& animal,
                    Data::DeadReason reason) override;

    /// Rewards `character`, the killer, for a player's character. It is null for bombs and life timers.
    void ProcessKill(const Data::LiveCharacterData* character, const Data::LiveCharacterData& targetCharacter,
                     Data::DeadReason reason);

private:
    /// Null when it is missing, which is logged, or not alive.
    CharacterPtr FindAlive(int characterIndex) const;

    Velmor::IVelmorLogger& _logger;
    ILiveCharacterRepository& _characters;
    IDeadCharacterRepository& _deadCharacters;
    const Catalogue& _catalogue;
    IPlayerRepository& _players;
    IExperienceManager& _experienceManager;
    AnimalRespawner& _respawner;
};

}  // namespace Shared::Gameplay
