#pragma once

#include <memory>

#include "shared/model/profile/player.h"

namespace Shared::Data {

/// Holds the local player's profile.
class IPlayerStorage {
public:
    virtual ~IPlayerStorage() = default;

    /// Null while there is none.
    virtual std::shared_ptr<Player> Get() = 0;
    /// Holds the profile without saving it.
    virtual void Set(std::shared_ptr<Player> player) = 0;
};

}  // namespace Shared::Data
