/*
 * Describes leaderboards: their leagues, the rewards for places, and the entries shown to a
 * player. The types derived from Velmor::Entity hand their members to field in a fixed order,
 * which both ends must share. Leagues, rewards and leaderboards are referred to by integer ids,
 * and nothing here checks that such an id exists.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/serialization/entity.h"
#include "shared/model/catalogue/game_item_type.h"

namespace Shared::Data {

// Starts at 1, so a value-initialised RewardType of 0 names neither kind until it is filled in.
enum class LeaderBoardRewardType : std::uint8_t { LeagueEntered = 1, Final = 2 };

struct LeaderBoardLeague final : Velmor::Entity<LeaderBoardLeague> {
    std::string Name;
    int EnterLeagueRewardId = 0;
    int MaxValue = 0;
    int MinValue = 0;
    int WorldLeaderBoardId = 0;
    int RegionLeaderBoardId = 0;

    // Servers expect the `Id` a second time.
    static void Fields(auto& self, auto& field) {
        field(self.Id, self.Name, self.EnterLeagueRewardId, self.MaxValue, self.MinValue, self.WorldLeaderBoardId,
              self.RegionLeaderBoardId);
    }
};

struct LeaderBoardReward final : Velmor::Entity<LeaderBoardReward> {
    std::optional<int> ItemId;
    GameItemType ItemType{};
    int Quantity = 0;

    // The id goes before the type here, the reverse of LootBoxItem and GameItemInfo, so the lists
    // are not interchangeable.
    static void Fields(auto& self, auto& field) { field(self.ItemId, self.ItemType, self.Quantity); }
};

/// The places of a leaderboard that earn a reward.
struct LeaderBoardRewardConfig final : Velmor::Entity<LeaderBoardRewardConfig> {
    int LeaderBoardId = 0;
    int FromPlace = 0;
    int ToPlace = 0;
    int RewardId = 0;

    static void Fields(auto& self, auto& field) {
        field(self.LeaderBoardId, self.FromPlace, self.ToPlace, self.RewardId);
    }
};

struct GivenLeaderBoardReward final : Velmor::Entity<GivenLeaderBoardReward> {
    int AcceptPendingId = 0;
    int RewardId = 0;
    LeaderBoardRewardType RewardType{};
    int Place = 0;
    int LeagueId = 0;
    int LeaderBoardId = 0;

    static void Fields(auto& self, auto& field) {
        field(self.AcceptPendingId, self.RewardId, self.RewardType, self.Place, self.LeagueId, self.LeaderBoardId);
    }
};

struct HallOfFameRecord final : Velmor::Entity<HallOfFameRecord> {
    int Place = 0;
    int LeaderBoardId = 0;
    std::string Nickname;
    int RewardId = 0;
    int Scores = 0;

    static void Fields(auto& self, auto& field) {
        field(self.Place, self.LeaderBoardId, self.Nickname, self.RewardId, self.Scores);
    }
};

struct LeaderBoardEntry final : Velmor::Entity<LeaderBoardEntry> {
    std::string PlayerId;
    std::string Nickname;
    // Wider than the int Scores of HallOfFameRecord, so a large score may not fit there.
    std::int64_t Score = 0;

    static void Fields(auto& self, auto& field) { field(self.PlayerId, self.Nickname, self.Score); }
};

/// The top of a leaderboard, and the entries around the player.
struct LeaderBoardInfo final : Velmor::Entity<LeaderBoardInfo> {
    std::vector<LeaderBoardEntry> TopEntries;
    std::vector<LeaderBoardEntry> NeighbourEntries;
    // CalculateNeighbourIndex counts positions from 1: with a top of 10, position 11 gives index 0
    // and position 10 gives -1. The index is capped at half the neighbour count, so position 50
    // with 5 neighbours gives 2.
    int PlayerPosition = 0;

    /// The player's place among `NeighbourEntries`; negative for a player within the top.
    static int CalculateNeighbourIndex(int defaultNeighboursCount, int defaultTopSize, int playerPosition);

    static void Fields(auto& self, auto& field) { field(self.TopEntries, self.NeighbourEntries, self.PlayerPosition); }
};

/// A player's rating line. It never travels.
struct PlayerRatingInfo {
    // Declared by hand, since this struct has no Entity base to supply an Id.
    int Id = 0;
    std::string NickName;
    std::string Country;
    int LeagueId = 0;
};

struct League {};

}  // namespace Shared::Data
