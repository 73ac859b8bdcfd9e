#pragma once

#include "framework/serialization/entity_dictionary.h"
#include "shared/model/catalogue/progress.h"

namespace Shared::Data::DamageHelper {

/// The attacker's damage, scaled by the lowest step that covers its health, and no more than the target has left.
/// Raises `InvalidOperationError` when no step covers it.
int GetDamage(int characterDamage, int characterHealth, int characterMaxHealth, int targetCharacterHealth,
              const Velmor::EntityDictionary<RidiverConfig>& ridiverConfigs);

}  // namespace Shared::Data::DamageHelper
