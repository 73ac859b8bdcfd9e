/*
 * Reads the storage that is current at the moment of each call and derives parameters, levels and
 * damage bonuses from it, keeping no copy between calls.
 */
#include "shared/rules/room/catalogue.h"

#include <cmath>

#include "base/numeric.h"
#include "shared/model/storage/player_levels.h"
#include "shared/model/storage/storage_container.h"
#include "shared/model/storage/storage_helpers.h"

namespace Shared::Gameplay {

using namespace Data;

std::shared_ptr<const DataStorage> Catalogue::Storage() const {
    return _storageContainer.RequireStorage();
}

int Catalogue::Parameter(std::string_view name) const {
    return StorageHelpers::GetParameterValue<int>(*Storage(), name);
}

int Catalogue::GetLevel(int experience) const {
    return PlayerHelpers::GetLevel(experience, _storageContainer);
}

int Catalogue::SkeletonBonus(int baseDamage, int skeletons) const {
    // The bonus is rounded for one skeleton and then multiplied: at 15 percent, a base damage of
    // 10 gives 1.5, rounded to 2, so three skeletons add 6 rather than 4.
    const float exact = static_cast<float>(Parameter(GlobalParameterNames::PercentPerSkeleton)) *
                        static_cast<float>(baseDamage) / 100.0f;
    return Base::Truncate(static_cast<double>(std::round(exact)) * skeletons);
}

}  // namespace Shared::Gameplay
