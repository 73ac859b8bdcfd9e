/*
 * Works out the own character's speed and attack interval from a catalogue row and the modifiers
 * set on top. HardReset has to run before the first use, because the speed cap starts at zero and
 * holds MoveSpeed there. Results are computed on each call, so a changed modifier counts at once.
 */
#include "client/battle/stats/player_character_stats_provider.h"

#include <algorithm>

#include "engine/engine.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Battle {
namespace {

constexpr float SECONDS_IN_MINUTE = 60;
constexpr float kAttackTime = 2;

}  // namespace

void PlayerCharacterStatsProvider::Describe(Engine::Schema<PlayerCharacterStatsProvider>& schema) {
    schema.Inject(&PlayerCharacterStatsProvider::_storageContainer);
}

float PlayerCharacterStatsProvider::MoveSpeed() const {
    using enum MoveModifierType;
    const float boosted = _baseMoveSpeed + GetMoveModifierValue(Perk) + GetMoveModifierValue(Booster);
    // The cap comes before the slowdown, so even a capped character slows: base 5, perk 1, booster
    // 2, cap 7 and decelerator 0.5 give 3.5.
    return std::min(boosted, _maxMoveSpeed) * GetMoveModifierValue(Decelerator);
}

float PlayerCharacterStatsProvider::AttackCooldown() const {
    return std::max(_minAttackCooldown, _baseAttackCooldown + _attackCooldownModificator);
}

float PlayerCharacterStatsProvider::GetMoveModifierValue(MoveModifierType type) const {
    // Zero is neutral for the added modifiers but as a factor would stop all movement, hence the
    // map's initial 1 for Decelerator.
    const float* value = _moveModifiers.Find(type);
    return value ? *value : 0;
}

void PlayerCharacterStatsProvider::HardReset() {
    const auto storage = _storageContainer->RequireStorage();
    const auto& row = storage->Characters.At(CharacterId());

    _baseMoveSpeed = row.MoveSpeed;
    _maxMoveSpeed = row.MaxMoveSpeed;
    SetModifierValue(MoveModifierType::Perk, 0);
    SetModifierValue(MoveModifierType::Cargo, 0);
    _cargoSlowLevel = 1;

    // Turns a highest rate into a shortest interval: 120 hits a minute give 0.5 seconds.
    _minAttackCooldown = SECONDS_IN_MINUTE / static_cast<float>(row.MaxAttackRateHitsMinute);
    _attackCooldownModificator = 0;
    _attackRadius = row.AttackRadius;
    _attackTime = kAttackTime;
    _isTired = false;

    _minGatheringTime = row.MinPickupTime;
    _gatheringTimeModificator = 0;
    _liveTimer = 0;
}

}  // namespace Code::Battle
