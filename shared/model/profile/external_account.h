/*
 * Two plain records that each list their members once, in a static `Fields`, for a `field` visitor
 * that receives them in that order. A member left out of the list never reaches the visitor.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/serialization/entity.h"

namespace Shared::Data {

/// What others may see of a player.
struct ShortPlayer final : Velmor::Entity<ShortPlayer> {
    std::string GuestId;
    std::string NickName;
    std::uint8_t Level = 0;
    int Currency1 = 0;
    int Currency2 = 0;
    int Currency3 = 0;
    int ThreatLevel = 0;
    // Empty until set, so an unknown time differs from any real date.
    std::optional<Base::DateTime> LastActivityOn;

    static void Fields(auto& self, auto& field) {
        field(self.GuestId, self.NickName, self.Level, self.Currency1, self.Currency2, self.Currency3, self.ThreatLevel,
              self.LastActivityOn);
    }
};

/// Links a player to an account at a login provider.
struct ExternalAccount final : Velmor::Entity<ExternalAccount> {
    int AuthProviderId = 0;
    std::string PlayerId;
    std::string ExternalId;
    std::optional<ShortPlayer> Player;

    // Needs spelling out, because the constructor below suppresses the implicit one.
    ExternalAccount() = default;
    // Leaves `Player` empty; the strings are taken by value and moved in.
    ExternalAccount(int authProviderId, std::string playerId, std::string externalId)
        : AuthProviderId(authProviderId), PlayerId(std::move(playerId)), ExternalId(std::move(externalId)) {}

    static void Fields(auto& self, auto& field) {
        field(self.AuthProviderId, self.PlayerId, self.ExternalId, self.Player);
    }
};

}  // namespace Shared::Data
