/*
 * Raises version numbers within fixed limits, passing an overflow from build to minor to major and
 * resetting the lower parts.
 */
#include "framework/sync/custom_version.h"

#include <fmt/core.h>

#include "base/errors.h"

namespace Velmor {

void CustomVersion::IncrementMajor() {
    // Checked before any assignment, so a failed carry from a lower part changes nothing either.
    if (Major >= MaxMajor) throw Base::InvalidOperationError(fmt::format("Maximum major version {} reached", MaxMajor));
    ++Major;
    Minor = 0;
    Build = 0;
}

void CustomVersion::IncrementMinor() {
    // 3.999.7 becomes 4.0.0.
    if (Minor >= MaxMinor) return IncrementMajor();
    ++Minor;
    Build = 0;
}

void CustomVersion::Increment(VersionComponent component) {
    switch (component) {
        case VersionComponent::Major:
            return IncrementMajor();
        case VersionComponent::Minor:
            return IncrementMinor();
        case VersionComponent::Build:
            // The carry can run through both levels: 1.999.9999 becomes 2.0.0.
            if (Build >= MaxBuild) return IncrementMinor();
            ++Build;
    }
}

std::string CustomVersion::ToString() const {
    return fmt::format("{}.{}.{}", Major, Minor, Build);
}

}  // namespace Velmor
