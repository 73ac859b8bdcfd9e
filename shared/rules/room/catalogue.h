#pragma once

#include <memory>
#include <string_view>

#include "shared/model/storage/data_storage.h"

namespace Shared::Data {
class IStorageContainer;
}

namespace Shared::Gameplay {

/// The static game data as the rules read it: afresh on every use, since the host may replace it.
class Catalogue {
public:
    explicit Catalogue(Data::IStorageContainer& storageContainer) : _storageContainer(storageContainer) {}

    /// Raises an error while none is loaded.
    std::shared_ptr<const Data::DataStorage> Storage() const;
    /// A global parameter; raises an error when it is missing.
    int Parameter(std::string_view name) const;
    int GetLevel(int experience) const;
    /// What `skeletons` add to the damage of a character.
    int SkeletonBonus(int baseDamage, int skeletons) const;

private:
    Data::IStorageContainer& _storageContainer;
};

}  // namespace Shared::Gameplay
