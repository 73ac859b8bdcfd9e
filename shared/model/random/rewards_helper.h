#pragma once

#include "base/ordered_map.h"
#include "shared/model/random/random.h"

namespace Shared::Data::RewardsHelper {

/// Picks a key of `weightsDict` by its weight. Raises an error when there is nothing to pick; -1 is not a valid key.
int PickRandomItem(const Base::OrderedMap<int, int>& weightsDict, Random& rnd);

}  // namespace Shared::Data::RewardsHelper
