#include "shared/model/catalogue/rating.h"

#include <algorithm>

namespace Shared::Data {

int LeaderBoardInfo::CalculateNeighbourIndex(int defaultNeighboursCount, int defaultTopSize, int playerPosition) {
    // Wraps at 32 bits, as the servers' arithmetic does.
    const auto belowTop = static_cast<int>(std::int64_t{playerPosition} - defaultTopSize - 1);
    return std::min(belowTop, defaultNeighboursCount / 2);
}

}  // namespace Shared::Data
