/*
 * Copies, writes and reads a profile by groups. All three pass through `ForEachMember`, so they
 * agree on which members a group has and in what order. The bodies carry no group markers, so a
 * reader must be given the rules that the writer used.
 */
#include "shared/model/profile/player.h"

#include "shared/model/storage/player_levels.h"

namespace Shared::Data {
namespace {

/// Calls `visit` with a pointer to each member of the groups that `rules` names, in wire order.
void ForEachMember(SerializationRules rules, auto visit) {
    const auto group = [&](SerializationRules flag, auto... members) {
        // The comma fold visits members from left to right. Rules of `General | LootBoxes`, 10,
        // pass for flags 2 and 8 but not for 4 or `All`.
        if (PlayerExtensions::CheckRules(rules, flag)) (visit(members), ...);
    };
    // Reordering members or groups changes the wire format.
    group(SerializationRules::General, &Player::StringId, &Player::GuestId, &Player::NickName,
          &Player::RegistrationDate, &Player::LastOnline, &Player::Blocked, &Player::Experience, &Player::IsPayer,
          &Player::WalletItems);
    group(SerializationRules::ProfileCustomization, &Player::AvatarId);
    group(SerializationRules::LootBoxes, &Player::LootBoxes);
    group(SerializationRules::All, &Player::Characters, &Player::Skins);
}

}  // namespace

int Player::GetLevel(const IPlayerLevelProvider& provider) const {
    return provider.GetLevel(Experience);
}

// The ids are copied even when the rules are `None`.
void Player::CopyFrom(const Player& other, SerializationRules rules) {
    Id = other.Id;
    StringId = other.StringId;
    ForEachMember(rules, [&](auto member) { this->*member = other.*member; });
}

void Player::SerializeBody(Velmor::ITypeWriter& writer, SerializationRules rules) const {
    ForEachMember(rules, [&](auto member) { Velmor::Write(writer, this->*member); });
}

void Player::DeserializeBody(Velmor::ITypeReader& reader, SerializationRules rules) {
    ForEachMember(rules, [&](auto member) { Velmor::FieldReader{reader}(this->*member); });
}

void Player::SerializeBody(Velmor::ITypeWriter& writer) const {
    SerializeBody(writer, SerializationRules::All);
}

void Player::DeserializeBody(Velmor::ITypeReader& reader) {
    DeserializeBody(reader, SerializationRules::All);
}

}  // namespace Shared::Data
