/*
 * Keeps one health entry per character, copied from the live records. An entry is created on first
 * request or first update, and `OnLiveCharacterUpdated` then changes it in place. Nothing erases
 * entries, and an `unordered_map` keeps references valid when it grows, so callers may hold on to
 * what they were given.
 */
#include "client/battle/health/health_manager.h"

#include "base/log.h"
#include "client/battle/repositories/repository_container.h"
#include "engine/container/container.h"
#include "framework/logging/logger.h"

namespace Code::Battle {

using Shared::Data::ChangeFieldIndexes;

// All defaults: current and maximum health are both 0, so check the maximum before dividing by it.
const HealthInfo HealthInfo::Placeholder;

void HealthManager::Describe(Engine::Schema<HealthManager>& schema) {
    schema.Inherit<RoomManagerBase>().Inject(&HealthManager::_repositoryContainer);
}

const HealthInfo& HealthManager::GetHealthInfo(int characterIndex) const {
    const auto found = _healthInfoByCharacterIndex.find(characterIndex);
    if (found != _healthInfoByCharacterIndex.end()) return found->second;
    Base::Log::Error("[HealthManager] Health info for character '{}' not found!", characterIndex);
    return HealthInfo::Placeholder;
}

void HealthManager::OnLiveCharacterUpdated(const ChangeMap& changes) {
    for (const auto& [index, fields] : changes) {
        const auto record = _repositoryContainer->LiveCharacterRepository().Get(index);
        if (!record) {
            Logger->Error(fmt::format("HealthManager.OnCharacterUpdate error: no character {}", index));
            // Skips this character only; an entry it already has keeps its last values.
            continue;
        }
        HealthInfo& health = GetOrAdd(index);
        // Only flagged fields are copied: if just the maximum goes from 100 to 120, the current
        // health stays as stored.
        if (fields.Contains(ChangeFieldIndexes::CharacterMaxHealth)) {
            health.MaxHealth = static_cast<float>(record->MaxHealth);
        }
        if (fields.Contains(ChangeFieldIndexes::CharacterCurrentHealth)) {
            health.CurrentHealth = static_cast<float>(record->CurrentHealth);
        }
    }
}

HealthInfo& HealthManager::GetOrAdd(int characterIndex) {
    // `try_emplace` leaves an existing entry alone, so the live record seeds only a new one.
    const auto [entry, isNew] = _healthInfoByCharacterIndex.try_emplace(characterIndex);
    HealthInfo& health = entry->second;
    if (!isNew) return health;

    health.CharacterIndex = characterIndex;
    if (const auto record = _repositoryContainer->LiveCharacterRepository().Get(characterIndex)) {
        health.CurrentHealth = static_cast<float>(record->CurrentHealth);
        health.MaxHealth = static_cast<float>(record->MaxHealth);
    }
    return health;
}

}  // namespace Code::Battle
