/*
 * Offers a short history of deaths behind an interface, so that callers need not know about the
 * queue or its locking. The non-virtual RecordDeath feeds the virtual AddDeadCharacter, so an
 * implementation has only one way in to provide. Readers get copies, which later deaths do not
 * alter.
 */
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "shared/model/battle/state_records.h"

namespace Shared::Gameplay {

// Declaring these two is enough here, as the class below holds only references to them.
class IDeadCharacterUpdateManager;
class IMutexManager;

/// The room's latest deaths, oldest first. A dead character keeps the index that it had alive.
class IDeadCharacterRepository {
public:
    virtual ~IDeadCharacterRepository() = default;

    // An empty `playerIndex` stands for a victim without a player. The returned copy stays usable
    // after the stored record has been evicted.
    virtual Data::DeadCharacterDataLight AddDeadCharacter(int characterIndex, std::optional<int> killerCharacterIndex,
                                                          std::optional<int> killerEquipmentIndex,
                                                          std::optional<int> killerPlayerIndex,
                                                          std::optional<int> playerIndex, int maxHealth, int damage,
                                                          int baseMaxHealth, int baseDamage,
                                                          Data::DeadReason reason) = 0;
    virtual std::vector<Data::DeadCharacterDataLight> GetCharactersLightDataDead() const = 0;

    /// `AddDeadCharacter` from the live records; `killer` may be null.
    void RecordDeath(const Data::LiveCharacterData& victim, const Data::LiveCharacterData* killer,
                     Data::DeadReason reason);
};

class DeadCharacterRepository final : public IDeadCharacterRepository {
public:
    // The limit holds after each addition, not during it: the new record goes in first, then the
    // oldest goes out.
    static constexpr std::size_t MAX_DEAD_CHARACTERS = 20;

    DeadCharacterRepository(IMutexManager& mutexManager, IDeadCharacterUpdateManager& updateManager)
        : _mutexManager(mutexManager), _updateManager(updateManager) {}

    Data::DeadCharacterDataLight AddDeadCharacter(int characterIndex, std::optional<int> killerCharacterIndex,
                                                  std::optional<int> killerEquipmentIndex,
                                                  std::optional<int> killerPlayerIndex, std::optional<int> playerIndex,
                                                  int maxHealth, int damage, int baseMaxHealth, int baseDamage,
                                                  Data::DeadReason reason) override;
    std::vector<Data::DeadCharacterDataLight> GetCharactersLightDataDead() const override;

private:
    // Neither this manager nor the next is owned, so both must outlive the repository.
    IMutexManager& _mutexManager;
    IDeadCharacterUpdateManager& _updateManager;
    // Read and written only under the dead collection mutex. A deque suits records that enter at
    // the back and leave at the front.
    std::deque<Data::DeadCharacterDataLight> _deadCharacters;
};

}  // namespace Shared::Gameplay
