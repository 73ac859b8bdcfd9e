/*
 * Describes the server, room and player counts a client needs in order to join, with the state of
 * the search.
 */
#pragma once

#include <string>

#include "framework/serialization/entity.h"

namespace Velmor {

/// 0 in a `JoinInfo` that was never given one.
enum class JoinStatus : std::uint8_t { OnMatchmaking = 1, RoomIsReady = 2, MatchMakingFailed = 3 };

/// Where a client is to join.
struct JoinInfo final : Entity<JoinInfo> {
    std::string ServerIpAddress;
    std::uint16_t ServerPort = 0;
    Base::Guid RoomId;
    JoinStatus Status{};
    int CurrentPlayers = 0;
    int MaxPlayers = 0;
    bool JoinToExisting = false;

    JoinInfo() = default;
    // Takes the current count before the maximum, both plain ints, so a swap compiles: 4 of 10
    // players is passed as 4, 10.
    JoinInfo(std::string serverIpAddress, std::uint16_t serverPort, Base::Guid roomId, JoinStatus status,
             int currentPlayers, int maxPlayers, bool joinToExisting = false)
        : ServerIpAddress(std::move(serverIpAddress)),
          ServerPort(serverPort),
          RoomId(roomId),
          Status(status),
          CurrentPlayers(currentPlayers),
          MaxPlayers(maxPlayers),
          JoinToExisting(joinToExisting) {}

    // Names the members once, for const and mutable objects alike; a member left out here isn't
    // visited.
    static void Fields(auto& self, auto& field) {
        field(self.ServerIpAddress, self.ServerPort, self.RoomId, self.Status, self.CurrentPlayers, self.MaxPlayers,
              self.JoinToExisting);
    }
};

}  // namespace Velmor
