/*
 * Reads typed global parameters by name from the static data. `GetParameter` asks the private
 * virtual `Storage` for the current data and looks the name up there, so an implementation
 * supplies only the source; `GlobalParameterProvider` takes it from an injected container.
 */
#pragma once

#include <string_view>

#include "engine/container/injected.h"
#include "shared/model/storage/storage_helpers.h"

namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Services {

/// The global parameters of the static data that the client reads.
namespace GlobalParameterNames {
// The quoted text is the lookup key, so it must match the spelling in the static data; the
// constant's own name plays no part in the lookup.
inline constexpr std::string_view RENDER_DELAY_MS = "RenderDelayMs";
inline constexpr std::string_view AD_REWARD_AMOUNT = "AdRewardAmount";
inline constexpr std::string_view WIN_STREAK_MAX = "WinStreakMax";
inline constexpr std::string_view OPEN_CHEST_FOR_ADS = "OpenChestForAds";
inline constexpr std::string_view RARF_CLAIM_SPEED = "RarfClaimSpeed";
inline constexpr std::string_view MEGA_BOX_CLAIM_SPEED = "MegaBoxClaimSpeed";
inline constexpr std::string_view FREE_RESPAWN_COUNT = "FreeRespawnCount";
inline constexpr std::string_view MAX_QUEST_COUNT = "MaxQuestCount";
inline constexpr std::string_view WOLF_SHOW_DELAY = "WolfShowDelay";
inline constexpr std::string_view WOLF_SHOW_DURATION = "WolfShowDuration";
inline constexpr std::string_view COMBO_DURATION = "ComboDuration";
inline constexpr std::string_view QUEEN_SEX_LEVEL = "QueenSexLevel";
inline constexpr std::string_view MULTIPLAYER_HAMMER_REWARD = "MultiplayerHammerReward";
}  // namespace GlobalParameterNames

class IGlobalParameterProvider {
public:
    virtual ~IGlobalParameterProvider() = default;

    /// `T`'s default until the static data is loaded. After that an unknown name raises.
    template <class T>
    T GetParameter(std::string_view parameterName) const {
        // The local shared pointer keeps this storage alive for the whole read, even if the
        // container moves on to another.
        const auto storage = Storage();
        // Before loading, an `int` reads as 0 and a `bool` as false, which a caller cannot tell
        // from a real value.
        return storage ? Shared::Data::StorageHelpers::GetParameterValue<T>(*storage, parameterName) : T{};
    }

private:
    virtual std::shared_ptr<const Shared::Data::DataStorage> Storage() const = 0;
};

class GlobalParameterProvider final : public IGlobalParameterProvider {
public:
    static void Describe(Engine::Schema<GlobalParameterProvider>& schema);

private:
    std::shared_ptr<const Shared::Data::DataStorage> Storage() const override;

    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
};

}  // namespace Code::Services
