/*
 * Draws one key by weight: a random number loses the weights one after another, smallest first,
 * until a weight covers what is left.
 */
#include "shared/model/random/rewards_helper.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Shared::Data::RewardsHelper {

int PickRandomItem(const Base::OrderedMap<int, int>& weightsDict, Random& rnd) {
    std::vector<std::pair<int, int>> entries(weightsDict.begin(), weightsDict.end());
    // Stable, so keys of equal weight keep the map's order.
    std::ranges::stable_sort(entries, {}, &std::pair<int, int>::second);

    std::int64_t total = 0;
    for (const auto& [key, weight] : entries) total += weight;
    // Draws in hundredths; a sum above 21474836 won't fit an int.
    const std::int64_t hundredths = total * 100 + 1;
    if (!std::in_range<int>(hundredths)) throw Base::ArgumentOutOfRangeError("The sum of the weights is too large");

    float remaining = static_cast<float>(rnd.Next(0, static_cast<int>(hundredths))) / 100.0f;
    int picked = -1;
    // Weights 1 and 3, draw 250: 2.5 passes 1, leaves 1.5, stops at 3.
    for (const auto& [key, weight] : entries) {
        if (remaining <= static_cast<float>(weight)) {
            picked = key;
            break;
        }
        remaining -= static_cast<float>(weight);
    }
    if (picked == -1) throw Base::Error("Error getting random value in dict");
    return picked;
}

}  // namespace Shared::Data::RewardsHelper
