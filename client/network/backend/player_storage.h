#pragma once

#include <memory>
#include <string_view>

#include "base/task.h"
#include "shared/model/profile/player_storage.h"

namespace Platform {
class ISettingsStore;
}

namespace Code::Network {

/// Holds the local player's profile, and keeps it between runs. Main thread only.
class IClientPlayerStorage : public Shared::Data::IPlayerStorage {
public:
    /// Fails with "Player is null" when no profile is held.
    virtual Base::Task<> Save() = 0;
};

/// Keeps the profile as JSON in the settings store.
class PlayerStorage final : public IClientPlayerStorage, public Base::TaskScope {
public:
    static constexpr std::string_view MyPlayerKey = "my-player";
    /// Where a profile that can't be read is set aside, so that a new one doesn't overwrite it.
    static constexpr std::string_view UnreadablePlayerKey = "my-player-unreadable";

    explicit PlayerStorage(Platform::ISettingsStore& settings) : _settings(settings) {}

    std::shared_ptr<Shared::Data::Player> Get() override;
    void Set(std::shared_ptr<Shared::Data::Player> player) override { _player = std::move(player); }
    Base::Task<> Save() override;

private:
    Platform::ISettingsStore& _settings;
    std::shared_ptr<Shared::Data::Player> _player;
};

}  // namespace Code::Network
