/*
 * Prices the rest of a wait as a share of the full price, never below 1.
 */
#include "shared/model/catalogue/shop.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace Shared::Data {

int PriceHelper::CalcRemainingPrice(int secondsRemaining, float totalPrice, int totalSeconds) {
    if (totalSeconds == 0) return 1;
    const float price = static_cast<float>(secondsRemaining) * totalPrice / static_cast<float>(totalSeconds);
    // With 30 of 60 seconds left, a price of 5 gives 2.5, which rounds to 2.
    return std::isfinite(price) ? std::max(Base::Truncate(std::nearbyint(price)), 1) : 1;
}

}  // namespace Shared::Data
