#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/sync/data_light.h"
#include "shared/model/battle/transform_data.h"
#include "shared/model/catalogue/character_type.h"

// A room's state. The light records are the part that clients see; they are copied into messages, and are told apart
// by `Index`, not by `Id`. The full records never leave the room.

namespace Shared::Data {

class ITimeProvider;

enum class ClientStatus : std::uint8_t { New = 1, ReadyToSpawn = 2, Dead = 3, Playing = 4, Finished = 5 };
enum class RelatedObjectType : std::uint8_t { LootBox = 1, PickUp = 2, Raft = 3, DeathBox = 4 };
enum class DeadReason : std::uint8_t { FuckedTillDeath = 1, Bomb = 2, Disconnect = 3, TimeWasUp = 4 };

/// Quantities by loot box id.
using LootBoxCounts = Base::OrderedMap<int, int>;

struct PlayerDataLight final : Velmor::DataLight<PlayerDataLight> {
    bool IsBot = false;
    /// The profile's id; empty for a bot.
    std::string StringId;
    std::string Nickname;
    /// The player whose client drives this bot.
    std::optional<int> IsControlledBy;
    ClientStatus Status{};

    PlayerDataLight() = default;
    PlayerDataLight(int playerIndex, bool isBot, std::string stringId, std::string nickname,
                    std::optional<int> isControlledBy, ClientStatus status);

    static void Fields(auto& self, auto& field) {
        field(self.Index, self.IsBot, self.StringId, self.Nickname, self.IsControlledBy, self.Status);
    }
};

struct LiveCharacterDataLight final : Velmor::DataLight<LiveCharacterDataLight> {
    /// Absent for an animal.
    std::optional<int> PlayerIndex;
    int MaxHealth = 0;
    int CurrentHealth = 0;
    /// Its kind in the catalogue.
    int CharacterId = 0;
    int Damage = 0;
    int Points = 0;
    int Experience = 0;
    CharacterType Type{};
    bool IsTired = false;
    /// The player whose client drives this animal.
    std::optional<int> OwningPlayerIndex;

    LiveCharacterDataLight() = default;
    LiveCharacterDataLight(std::optional<int> playerIndex, int characterIndex, int maxHealth, int currentHealth,
                           int characterId, int damage, int points, int experience, CharacterType type, bool isTired,
                           std::optional<int> owningPlayerIndex);

    static void Fields(auto& self, auto& field) {
        field(self.PlayerIndex, self.Index, self.MaxHealth, self.CurrentHealth, self.CharacterId, self.Damage,
              self.Points, self.Experience, self.Type, self.IsTired, self.OwningPlayerIndex);
    }
};

struct SceneObjectDataLight final : Velmor::DataLight<SceneObjectDataLight> {
    Data::RelatedObjectType RelatedObjectType{};
    /// The catalogue id of a loot box or a pick-up, the character index of a death box; absent for a raft.
    std::optional<int> RelatedItemId;
    std::optional<Data::Position> Position;

    SceneObjectDataLight() = default;
    SceneObjectDataLight(int sceneObjectIndex, Data::RelatedObjectType relatedObjectType,
                         std::optional<int> relatedItemId, std::optional<Data::Position> position);

    static void Fields(auto& self, auto& field) {
        field(self.Index, self.RelatedObjectType, self.RelatedItemId, self.Position);
    }
};

struct DeadCharacterDataLight final : Velmor::DataLight<DeadCharacterDataLight> {
    std::optional<int> KillerCharacterIndex;
    std::optional<int> KillerEquipmentIndex;
    std::optional<int> KillerPlayerIndex;
    DeadReason Reason{};

    // Not on the wire: only a room in the same process passes these on.
    std::optional<int> PlayerIndex;
    int MaxHealth = 0;
    int Damage = 0;
    int BaseMaxHealth = 0;
    int BaseDamage = 0;

    DeadCharacterDataLight() = default;
    /// Sets `Id` to the index too.
    DeadCharacterDataLight(int deadCharacterIndex, std::optional<int> killerCharacterIndex,
                           std::optional<int> killerEquipmentIndex, std::optional<int> killerPlayerIndex,
                           std::optional<int> playerIndex, int maxHealth, int damage, int baseMaxHealth, int baseDamage,
                           DeadReason reason);

    static void Fields(auto& self, auto& field) {
        field(self.Index, self.KillerCharacterIndex, self.KillerEquipmentIndex, self.KillerPlayerIndex, self.Reason);
    }
};

/// A full record. The fields that it shares with its light record are stored there, so the two can't disagree.
class RoomOnlyRecord : public Velmor::EntityBase {
private:
    void SerializeBody(Velmor::ITypeWriter& /*writer*/) const final { throw Base::NotImplementedError(); }
    void DeserializeBody(Velmor::ITypeReader& /*reader*/) final { throw Base::NotImplementedError(); }
};

class PlayerData final : public RoomOnlyRecord {
public:
    Base::Guid SessionId;
    std::optional<int> LastServerStateIndexAcknowledged;
    std::optional<int> LastServerStateIndexDeltaSent;
    std::optional<Base::DateTime> LastServerStateAcknowledgedOn;
    int CurrentCharacterIndex = 0;
    std::optional<Base::DateTime> SpawnedOn;
    std::optional<Base::DateTime> LastStatusChangedOn;
    /// Catalogue ids: a bot's one kind, and none for a human.
    std::vector<int> OwnedCharacters;
    std::vector<int> BoosterList;

    int PlayerIndex() const { return _light.Index; }
    void SetPlayerIndex(int value) { _light.Index = value; }
    const std::string& StringId() const { return _light.StringId; }
    void SetStringId(std::string value) { _light.StringId = std::move(value); }
    bool IsBot() const { return _light.IsBot; }
    void SetIsBot(bool value) { _light.IsBot = value; }
    const std::string& Nickname() const { return _light.Nickname; }
    void SetNickname(std::string value) { _light.Nickname = std::move(value); }
    std::optional<int> IsControlledBy() const { return _light.IsControlledBy; }
    void SetIsControlledBy(std::optional<int> value) { _light.IsControlledBy = value; }
    ClientStatus Status() const { return _light.Status; }
    void SetStatus(ClientStatus value) { _light.Status = value; }
    /// Also stamps `LastStatusChangedOn`.
    void SetStatus(ClientStatus newStatus, const ITimeProvider& timeProvider);

    const PlayerDataLight& GetLightData() const { return _light; }

private:
    PlayerDataLight _light;
};

class LiveCharacterData final : public RoomOnlyRecord {
public:
    bool IsAlive = false;
    /// The catalogue's values when the character was created.
    int BaseDamage = 0;
    int BaseMaxHealth = 0;
    TransformMap ZararoTransforms;

    std::optional<int> PlayerIndex() const { return _light.PlayerIndex; }
    void SetPlayerIndex(std::optional<int> value) { _light.PlayerIndex = value; }
    int CharacterId() const { return _light.CharacterId; }
    void SetCharacterId(int value) { _light.CharacterId = value; }
    int CharacterIndex() const { return _light.Index; }
    void SetCharacterIndex(int value) { _light.Index = value; }
    int CurrentHealth() const { return _light.CurrentHealth; }
    void SetCurrentHealth(int value) { _light.CurrentHealth = value; }
    int MaxHealth() const { return _light.MaxHealth; }
    void SetMaxHealth(int value) { _light.MaxHealth = value; }
    int Damage() const { return _light.Damage; }
    void SetDamage(int value) { _light.Damage = value; }
    int Points() const { return _light.Points; }
    void SetPoints(int value) { _light.Points = value; }
    int Experience() const { return _light.Experience; }
    void SetExperience(int value) { _light.Experience = value; }
    CharacterType Type() const { return _light.Type; }
    void SetType(CharacterType value) { _light.Type = value; }
    bool IsTired() const { return _light.IsTired; }
    void SetIsTired(bool value) { _light.IsTired = value; }
    std::optional<int> OwningPlayerIndex() const { return _light.OwningPlayerIndex; }
    void SetOwningPlayerIndex(std::optional<int> value) { _light.OwningPlayerIndex = value; }

    const LiveCharacterDataLight& GetLightData() const { return _light; }

private:
    LiveCharacterDataLight _light;
};

class SceneObjectData final : public RoomOnlyRecord {
public:
    Base::DateTime CreatedOn;
    /// What a death box holds.
    LootBoxCounts LootBoxesCollected;

    int SceneObjectIndex() const { return _light.Index; }
    void SetSceneObjectIndex(int value) { _light.Index = value; }
    Data::RelatedObjectType RelatedObjectType() const { return _light.RelatedObjectType; }
    void SetRelatedObjectType(Data::RelatedObjectType value) { _light.RelatedObjectType = value; }
    std::optional<int> RelatedItemId() const { return _light.RelatedItemId; }
    void SetRelatedItemId(std::optional<int> value) { _light.RelatedItemId = value; }
    const std::optional<Data::Position>& Position() const { return _light.Position; }
    void SetPosition(std::optional<Data::Position> value) { _light.Position = std::move(value); }

    const SceneObjectDataLight& GetSceneObjectLight() const { return _light; }

private:
    SceneObjectDataLight _light;
};

}  // namespace Shared::Data
