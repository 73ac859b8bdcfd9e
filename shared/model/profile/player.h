#pragma once

#include <optional>
#include <string>

#include "framework/serialization/entity_dictionary.h"
#include "shared/model/profile/serialization_rules.h"

namespace Shared::Data {

class IPlayerLevelProvider;

/// An amount of one currency. Some readers look it up by `Id`, so give it the `Id` of its currency.
struct PlayerWalletItem final : Velmor::Entity<PlayerWalletItem> {
    int CurrencyId = 0;
    std::int64_t Quantity = 0;

    static void Fields(auto& self, auto& field) { field(self.CurrencyId, self.Quantity); }
};

/// Unopened loot boxes of one kind.
struct PlayerLootBox final : Velmor::Entity<PlayerLootBox> {
    int LootBoxId = 0;
    int Quantity = 0;

    static void Fields(auto& self, auto& field) { field(self.LootBoxId, self.Quantity); }
};

struct PlayerCharacter final : Velmor::Entity<PlayerCharacter> {
    int CharacterId = 0;

    static void Fields(auto& self, auto& field) { field(self.CharacterId); }
};

struct PlayerSkin final : Velmor::Entity<PlayerSkin> {
    int SkinId = 0;
    int PlayerId = 0;

    static void Fields(auto& self, auto& field) { field(self.SkinId, self.PlayerId); }
};

/// A player's profile. The backend sends it whole or in groups, which the receiver merges with `CopyFrom`.
class Player final : public Velmor::EntityBase {
public:
    static constexpr std::string_view DefaultCountry = "country";
    static constexpr int DefaultLeagueId = 1;

    // The group `General`.
    std::string StringId;
    std::string GuestId;
    std::string NickName;
    Base::DateTime RegistrationDate;
    Base::DateTime LastOnline;
    bool Blocked = false;
    int Experience = 0;
    bool IsPayer = false;
    Velmor::EntityDictionary<PlayerWalletItem> WalletItems;
    // The group `ProfileCustomization`.
    std::optional<int> AvatarId;
    // The group `LootBoxes`.
    Velmor::EntityDictionary<PlayerLootBox> LootBoxes;
    // Only with `All`.
    Velmor::EntityDictionary<PlayerCharacter> Characters;
    Velmor::EntityDictionary<PlayerSkin> Skins;

    std::string_view Country() const { return DefaultCountry; }
    int LeagueId() const { return DefaultLeagueId; }
    /// Has no effect: everyone is in the one league.
    void SetLeagueId(int /*leagueId*/) {}

    int GetLevel(const IPlayerLevelProvider& provider) const;

    /// Copies both ids and the groups that `rules` names; the other groups stay as they are.
    void CopyFrom(const Player& other, SerializationRules rules);

    void SerializeBody(Velmor::ITypeWriter& writer, SerializationRules rules) const;
    void DeserializeBody(Velmor::ITypeReader& reader, SerializationRules rules);

private:
    void SerializeBody(Velmor::ITypeWriter& writer) const override;
    void DeserializeBody(Velmor::ITypeReader& reader) override;
};

}  // namespace Shared::Data
