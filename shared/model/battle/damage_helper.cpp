/*
 * Scales an attack by how healthy the attacker is, using a table of percentage steps.
 */
#include "shared/model/battle/damage_helper.h"

#include <algorithm>

#include "base/numeric.h"

namespace Shared::Data::DamageHelper {

int GetDamage(int characterDamage, int characterHealth, int characterMaxHealth, int targetCharacterHealth,
              const Velmor::EntityDictionary<RidiverConfig>& ridiverConfigs) {
    // Leaves before the division, so 0 of 0 health is harmless, and before the search, so a dead
    // attacker never raises the error.
    if (characterHealth == 0) return 0;
    const float healthPercent = static_cast<float>(std::min(characterMaxHealth, characterHealth)) * 100.0f /
                                static_cast<float>(characterMaxHealth);

    const RidiverConfig* step = nullptr;
    for (const RidiverConfig& config : ridiverConfigs) {
        const bool covers = healthPercent <= static_cast<float>(config.HealthPercent);
        // The steps may come in any order: with 20, 50 and 100, an attacker at 25% gets 50.
        if (covers && (!step || config.HealthPercent < step->HealthPercent)) step = &config;
    }
    if (!step) throw Base::InvalidOperationError("No damage step covers the attacker's health");

    // The product is 64-bit so that large damage can't overflow.
    const float damage = static_cast<float>(std::int64_t{characterDamage} * step->DamagePercent) / 100.0f;
    return std::min(Base::Truncate(damage), targetCharacterHealth);
}

}  // namespace Shared::Data::DamageHelper
