#pragma once

#include <cstdint>

#include "shared/model/catalogue/progress.h"

namespace Shared::Data {

class IStorageContainer;
class Player;

/// Looks up the levels of the profile. The lookups raise an error when the table has no answer.
class IPlayerLevelProvider {
public:
    virtual ~IPlayerLevelProvider() = default;

    virtual int GetLevel(int experienceValue) const = 0;
    virtual PlayerLevel GetMaxPlayerLevel() const = 0;
    virtual std::uint8_t GetSeasonPassLevel(int seasonPassPoints) const = 0;
};

class PlayerLevelProvider final : public IPlayerLevelProvider {
public:
    explicit PlayerLevelProvider(const IStorageContainer& storageContainer) : _storageContainer(storageContainer) {}

    int GetLevel(int experienceValue) const override;
    PlayerLevel GetMaxPlayerLevel() const override;
    /// Raises `NotImplementedError`: the game has no season pass.
    std::uint8_t GetSeasonPassLevel(int seasonPassPoints) const override;

private:
    const IStorageContainer& _storageContainer;
};

namespace PlayerHelpers {

/// The level within a battle. Raises an error for an experience below every level.
int GetLevel(int experienceValue, const IStorageContainer& storageContainer);
/// Only checks that there is a player: nothing in a profile is derived from the static data.
void SetPlayerStaticData(const Player* player, const IStorageContainer& storageContainer);

}  // namespace PlayerHelpers

}  // namespace Shared::Data
