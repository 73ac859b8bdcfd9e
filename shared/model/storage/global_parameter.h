/*
 * Defines a parameter that pairs a name with separately optional values of several types, and
 * lists known parameter names as constants. A typed getter looks at its own field alone and
 * converts nothing, so the caller has to know which field a parameter fills.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/serialization/entity.h"

namespace Shared::Data {

/// A named tuning value. It normally fills one of the typed fields.
class GlobalParameter final : public Velmor::EntityBase {
public:
    std::string Name;
    // Starts present, unlike the other values, so `GetStringValue` on a new parameter returns
    // instead of raising an error.
    std::optional<std::string> StringValue = "";
    // Absent and zero are different: with 0 stored `GetIntValue` returns 0, and with nothing
    // stored it raises an error.
    std::optional<int> IntValue;
    std::optional<float> FloatValue;
    std::optional<bool> BoolValue;
    std::optional<Base::DateTime> DatetimeValue;
    // Independent of `IntValue`: a number stored there isn't found by `GetLongValue`.
    std::optional<std::int64_t> LongValue;

    // These raise `MissingValueError` when their field is absent.
    int GetIntValue() const;
    std::string GetStringValue() const;
    float GetFloatValue() const;
    bool GetBoolValue() const;
    std::int64_t GetLongValue() const;

    // The one getter that passes absence on to the caller instead of raising an error.
    std::optional<Base::DateTime> GetNullableDateTimeValue() const { return DatetimeValue; }

private:
    void SerializeBody(Velmor::ITypeWriter& writer) const override;
    // A numeric, bool or date field whose flag isn't 1 keeps its earlier value, so reading into a
    // used object can mix old and new values.
    void DeserializeBody(Velmor::ITypeReader& reader) override;
};

/// The parameters that the servers know. The scenes have further ones of their own.
namespace GlobalParameterNames {
// Each constant spells its own identifier. These are char arrays, so `==` between two of them
// compares addresses; compare with a `std::string` instead.
inline constexpr char RenderDelayMs[] = "RenderDelayMs";
inline constexpr char IsOnService[] = "IsOnService";
inline constexpr char DefaultCurrency1Value[] = "DefaultCurrency1Value";
inline constexpr char DefaultCurrency2Value[] = "DefaultCurrency2Value";
inline constexpr char LogBuyingFlow[] = "LogBuyingFlow";
inline constexpr char IsSimpleRewardsOn[] = "IsSimpleRewardsOn";
// Units vary from name to name: some end in `Ms`, others in `Seconds`, `Sec` or `Hours`, and some,
// such as `LobbyCountdown`, state none.
inline constexpr char DeathBoxDespawnSeconds[] = "DeathBoxDespawnSeconds";
inline constexpr char MaxPlayers[] = "MaxPlayers";
inline constexpr char LobbyCountdown[] = "LobbyCountdown";
inline constexpr char ClientSendDelayMs[] = "ClientSendDelayMs";
// Nothing here checks that a `Min` value is no greater than its `Max`.
inline constexpr char ToRedMinMs[] = "ToRedMinMs";
inline constexpr char ToRedMaxMs[] = "ToRedMaxMs";
inline constexpr char ToGreenMinMs[] = "ToGreenMinMs";
inline constexpr char ToGreenMaxMs[] = "ToGreenMaxMs";
inline constexpr char LavaRaiseIn[] = "LavaRaiseIn";
inline constexpr char ChangeLightStateMinMs[] = "ChangeLightStateMinMs";
inline constexpr char ChangeLightStateMaxMs[] = "ChangeLightStateMaxMs";
inline constexpr char TrafficLightBlinkingMs[] = "TrafficLightBlinkingMs";
inline constexpr char TrafficLightActiveMs[] = "TrafficLightActiveMs";
inline constexpr char KDI[] = "KDI";
inline constexpr char KN[] = "KN";
inline constexpr char FixReward[] = "FixReward";
inline constexpr char GameStatsShowTimeMs[] = "GameStatsShowTimeMs";
inline constexpr char GamePreloaderShowTime[] = "GamePreloaderShowTime";
inline constexpr char KillLootBoxId[] = "KillLootBoxId";
inline constexpr char PercentPerSkeleton[] = "PercentPerSkeleton";
inline constexpr char ExperiencePerKill[] = "ExperiencePerKill";
inline constexpr char ExperiencePerLootBox[] = "ExperiencePerLootBox";
inline constexpr char ExperiencePerPickup[] = "ExperiencePerPickup";
inline constexpr char HealthPerLevel[] = "HealthPerLevel";
inline constexpr char AdRewardAmount[] = "AdRewardAmount";
inline constexpr char TournamentBoardSeasonLengthHours[] = "TournamentBoardSeasonLengthHours";
inline constexpr char TournamentBoardSeasonBaseDate[] = "TournamentBoardSeasonBaseDate";
inline constexpr char LeaderBoardSize[] = "LeaderBoardSize";
inline constexpr char LeaderBoardNeighboursCount[] = "LeaderBoardNeighboursCount";
inline constexpr char DefaultCharacterId[] = "DefaultCharacterId";
inline constexpr char WalletCapacity[] = "WalletCapacity";
inline constexpr char SkeletonTtlSec[] = "SkeletonTtlSec";
}  // namespace GlobalParameterNames

}  // namespace Shared::Data
