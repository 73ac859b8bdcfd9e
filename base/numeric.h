/*
 * Number conversions and arithmetic that stop at the ends of the type's range instead of
 * overflowing.
 */
#pragma once

#include <concepts>
#include <limits>

namespace Base {

/// Truncates towards zero like a cast, but is defined everywhere: NaN gives 0, and what doesn't fit saturates.
template <std::integral Integer = int, std::floating_point Real>
constexpr Integer Truncate(Real value) {
    using Limits = std::numeric_limits<Integer>;
    if (__builtin_isnan(value)) return 0;
    // The 64-bit maximum rounds up to 2^63 as a double, which no longer fits; hence `>=`, not `>`.
    if (value >= static_cast<Real>(Limits::max())) return Limits::max();
    if (value <= static_cast<Real>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

template <std::signed_integral Integer>
constexpr Integer SaturatingAdd(Integer a, Integer b) {
    Integer sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both signs agree, so the sign of `b` names the end.
    return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

template <std::signed_integral Integer>
constexpr Integer SaturatingSubtract(Integer a, Integer b) {
    Integer difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Subtracting a negative number can only overflow upwards.
    return b < 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

}  // namespace Base
