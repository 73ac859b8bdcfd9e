/*
 * Defines how the room's live characters are read and changed by index. Readers get pointers to
 * const records, so a change has to go through a setter, which can inform the update manager. Such
 * a pointer is no frozen copy: it shares the record that the implementation holds as mutable, and
 * so shows later changes. The implementation keeps one map by character and one by player over the
 * same records.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "shared/model/battle/state_records.h"
#include "shared/model/battle/updates.h"
#include "shared/rules/state/record_map.h"

namespace Velmor {
class IVelmorLogger;
}

namespace Shared::Gameplay {

class ILiveCharacterUpdateManager;
class IMutexManager;

using CharacterPtr = std::shared_ptr<const Data::LiveCharacterData>;

/// The room's live characters. Lookups give null for a missing character; lists are snapshots in index order.
class ILiveCharacterRepository {
public:
    virtual ~ILiveCharacterRepository() = default;

    // Returns the index given to the character, which replaces whatever index it carried. The
    // update manager hears of the character only if `toTrackInsert` is set.
    virtual int AddCharacter(Data::LiveCharacterData character, bool toTrackInsert) = 0;
    // Copies, and only of characters whose alive flag is set; GetCharacters applies no such
    // filter.
    virtual std::vector<Data::LiveCharacterDataLight> GetCharactersLightDataLive() const = 0;
    // The pointer keeps its record valid even if the character is removed meanwhile.
    virtual CharacterPtr GetCharacter(int characterIndex) const = 0;
    virtual void UpdateCharacter(int characterIndex, Data::TransformMap zararoTransforms) = 0;
    // Changes the flag alone. The character stays listed until Remove is called.
    virtual void SetCharacterIsLive(int characterIndex, bool isLive) = 0;
    // The list is separate from the map, so a caller may use the setters while walking it, as
    // CharactersControlManager does.
    virtual std::vector<CharacterPtr> GetCharacters() const = 0;
    /// The character that the player spawned last, also after it has died.
    virtual CharacterPtr GetCurrentCharacter(int playerIndex) const = 0;
    // The character must have been added before; for an unknown index the player keeps the former
    // one.
    virtual void SetCurrentCharacter(int playerIndex, int characterIndex) = 0;
    /// Sets the maximum health too.
    virtual void SetCharacterHealth(int characterIndex, std::optional<int> currentHealth) = 0;
    /// Stops at the first update of a missing character.
    virtual void ProcessClientUpdates(const std::vector<Data::ClientCharacterUpdate>& updateList) = 0;
    // The character is named by the index inside the transform data.
    virtual void SetCharacterTransform(const Data::TransformData& transform) = 0;
    /// A character keeps neither loot boxes nor a count of skeletons.
    virtual void AddLootBox(int characterIndex, int lootBoxId) = 0;
    virtual void AddLootBoxes(int characterIndex, const Data::LootBoxCounts& lootBoxList) = 0;
    // Replaces the damage, whereas UpdateSkeletonsCountAndDamage adds to it.
    virtual void SetDamage(int characterIndex, int newDamageValue) = 0;
    virtual void UpdateSkeletonsCountAndDamage(int characterIndex, int skeletonsToAdd, int damageToAdd) = 0;
    // Takes the character out of the lookups by index but not from the player that has it as
    // current.
    virtual void Remove(int characterIndex) = 0;
    virtual void SetCharacterExperience(int characterIndex, int experience) = 0;
    virtual void SetCharacterIsTired(int characterIndex, bool isTired) = 0;
    // An empty owner means that nobody drives the character.
    virtual void SetCharacterOwningPlayerIndex(int characterIndex, std::optional<int> owningPlayerIndex) = 0;
};

class LiveCharacterRepository final : public ILiveCharacterRepository {
public:
    LiveCharacterRepository(IMutexManager& mutexManager, Velmor::IVelmorLogger& logger,
                            ILiveCharacterUpdateManager& updateManager)
        : _mutexManager(mutexManager), _logger(logger), _updateManager(updateManager) {}

    int AddCharacter(Data::LiveCharacterData character, bool toTrackInsert) override;
    std::vector<Data::LiveCharacterDataLight> GetCharactersLightDataLive() const override;
    CharacterPtr GetCharacter(int characterIndex) const override;
    void UpdateCharacter(int characterIndex, Data::TransformMap zararoTransforms) override;
    void SetCharacterIsLive(int characterIndex, bool isLive) override;
    std::vector<CharacterPtr> GetCharacters() const override;
    CharacterPtr GetCurrentCharacter(int playerIndex) const override;
    void SetCurrentCharacter(int playerIndex, int characterIndex) override;
    void SetCharacterHealth(int characterIndex, std::optional<int> currentHealth) override;
    void ProcessClientUpdates(const std::vector<Data::ClientCharacterUpdate>& updateList) override;
    void SetCharacterTransform(const Data::TransformData& transform) override;
    void AddLootBox(int characterIndex, int lootBoxId) override;
    void AddLootBoxes(int characterIndex, const Data::LootBoxCounts& lootBoxList) override;
    void SetDamage(int characterIndex, int newDamageValue) override;
    void UpdateSkeletonsCountAndDamage(int characterIndex, int skeletonsToAdd, int damageToAdd) override;
    void Remove(int characterIndex) override;
    void SetCharacterExperience(int characterIndex, int experience) override;
    void SetCharacterIsTired(int characterIndex, bool isTired) override;
    void SetCharacterOwningPlayerIndex(int characterIndex, std::optional<int> owningPlayerIndex) override;

    // Outside the interface, so a caller needs this class itself. The total stops at the int
    // limits instead of overflowing.
    void AddPoints(int characterIndex, int pointsToAdd);
    /// The clients are not told.
    void SetMaxHealth(int characterIndex, int newMaxHealth);

private:
    using Record = std::shared_ptr<Data::LiveCharacterData>;

    // Gives null for a missing character, after logging it under the name of the operation.
    Record FindOrLog(int characterIndex, std::string_view operation) const;
    /// Shows the update manager the character as it is before a change. Passes null through.
    Record OpenChange(Record character);

    IMutexManager& _mutexManager;
    Velmor::IVelmorLogger& _logger;
    ILiveCharacterUpdateManager& _updateManager;

    // Keyed by character index; Remove erases from this map only.
    RecordMap<Data::LiveCharacterData> _characters;
    // Keyed by player index. An entry keeps its record alive after the character has left the map
    // above.
    RecordMap<Data::LiveCharacterData> _currentCharacters;
    // Holds the next index to give out, not the last one given: 0 before the first character, 1
    // after it. Changed only under the index mutex.
    int _characterLastIndex = 0;
};

/// Raises `KeyNotFoundError` for a missing character.
CharacterPtr RequireCharacter(const ILiveCharacterRepository& characters, int characterIndex);

}  // namespace Shared::Gameplay
