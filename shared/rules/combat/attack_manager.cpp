/*
 * Runs timed attacks from start to end and deals the instant blows of animals. StartAttack records
 * the pair, schedules EndAttack, tires both sides and pays a player's character its experience;
 * EndAttack removes the pair and deals the damage. The map from attacker to target is the shared
 * state: IsUnderAttack searches its values, and a chain is read by following target after target.
 * The scheduled end carries indexes, not records, so EndAttack looks the characters up again.
 */
#include "shared/rules/combat/attack_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "shared/model/room/events.h"

namespace Shared::Gameplay {

using namespace Data;

namespace {

constexpr int kAttackDamage = 1;

}  // namespace

void AttackManager::StartAttack(int characterIndex, int targetCharacterIndex) {
    const auto attacker = FindFighter(characterIndex);
    if (!attacker) return;
    const auto target = FindFighter(targetCharacterIndex);
    if (!target) return;

    // The pair must be recorded before RewardChain runs below, since the chain it pays for begins
    // with this target.
    AddFucker(characterIndex, targetCharacterIndex);
    // Read now, because the target may be gone by the time EndAttack needs it.
    const int secondsToAdd = target->Kind->TimeForFuckSec;
    _taskScheduler.Schedule([=, this] { EndAttack(characterIndex, targetCharacterIndex, secondsToAdd); },
                            target->Kind->FuckedTimeMs);
    SetCharacterIsTired(characterIndex, attacker->Kind->IsTiredRestoreTimeMs);
    SetCharacterIsTired(targetCharacterIndex, target->Kind->IsTiredRestoreTimeMs);
    if (attacker->Record->PlayerIndex()) RewardChain(characterIndex);
}

bool AttackManager::IsUnderAttack(int characterIndex) const {
    return std::ranges::any_of(_fuckers,
                               [characterIndex](const auto& attack) { return attack.second == characterIndex; });
}

void AttackManager::NpcAttack(int characterIndex, int targetCharacterIndex) {
    // The attacker is looked up only to confirm that it and its kind exist; the damage is the same
    // for every kind.
    if (!FindFighter(characterIndex)) return;
    const auto target = FindFighter(targetCharacterIndex);
    if (!target || !target->Record->PlayerIndex()) return;
    _damageManager.ProcessDamage(targetCharacterIndex, kAttackDamage, DeadReason::FuckedTillDeath, characterIndex);
}

void AttackManager::AddFucker(int fuckerIndex, int fuckedIndex) {
    _fuckers[fuckerIndex] = fuckedIndex;
}

void AttackManager::RemoveFucker(int fuckerIndex) {
    _fuckers.erase(fuckerIndex);
}

std::vector<int> AttackManager::GetFuckedChain(int fuckerIndex) const {
    std::vector<int> chain;
    // With 1 attacking 2 and 2 attacking 3, index 1 gives 2 and 3. The walk ends at a character
    // that attacks nobody, so it relies on the attacks never forming a ring.
    for (auto attack = _fuckers.find(fuckerIndex); attack != _fuckers.end(); attack = _fuckers.find(attack->second)) {
        chain.push_back(attack->second);
    }
    return chain;
}

void AttackManager::SetCharacterIsTired(int characterIndex, std::optional<int> restoreTimeMs) {
    _characters.SetCharacterIsTired(characterIndex, true);
    if (!restoreTimeMs) return;

    const auto restore = [this, characterIndex] {
        _tired.erase(characterIndex);
        _characters.SetCharacterIsTired(characterIndex, false);
    };
    // The new restore takes the place of the pending one, which is cancelled: tired at 0 ms and
    // again at 2000 ms, for 3000 ms each time, the character recovers at 5000 ms, not at 3000.
    _taskScheduler.Remove(std::exchange(_tired[characterIndex], _taskScheduler.Schedule(restore, *restoreTimeMs)));
}

void AttackManager::EndAttack(int characterIndex, int targetCharacterIndex, int secondsToAdd) {
    RemoveFucker(characterIndex);
    // The time is added and the end announced before the lookups, so both happen even when a
    // character has since gone.
    _lifeTImerManager.AddSeconds(characterIndex, secondsToAdd);
    _sendManager.SendToAll(EndAttackEvent(characterIndex, targetCharacterIndex));

    const CharacterPtr attacker = _characters.GetCharacter(characterIndex);
    if (!attacker) return _logger.Error(fmt::format("Can not find character {}", characterIndex));
    const CharacterPtr target = _characters.GetCharacter(targetCharacterIndex);
    if (!target) return _logger.Error(fmt::format("Can not find target character {}", targetCharacterIndex));

    if (target->PlayerIndex()) {
        _damageManager.ProcessDamage(targetCharacterIndex, kAttackDamage, DeadReason::FuckedTillDeath, characterIndex);
    } else {
        _damageManager.KillAnimal(attacker.get(), *target, DeadReason::FuckedTillDeath);
    }
}

std::optional<AttackManager::Fighter> AttackManager::FindFighter(int characterIndex) const {
    const CharacterPtr record = _characters.GetCharacter(characterIndex);
    if (!record) {
        _logger.Error(fmt::format("Can not find character {}", characterIndex));
        return std::nullopt;
    }
    // The result shares ownership of the record and the kind, so both stay valid if the storage is
    // replaced meanwhile.
    if (const auto kind = _catalogue.Storage()->Characters[record->CharacterId()]) return Fighter{record, kind};
    _logger.Error(fmt::format("Can not find storage character {}", record->CharacterId()));
    return std::nullopt;
}

void AttackManager::RewardChain(int characterIndex) {
    // Only the character that starts the attack is paid, once for each link whose kind sets an
    // experience; a link that is gone is skipped without a log entry.
    for (const int link : GetFuckedChain(characterIndex)) {
        const CharacterPtr record = _characters.GetCharacter(link);
        if (!record) continue;
        const auto kind = _catalogue.Storage()->Characters[record->CharacterId()];
        if (kind && kind->ExperienceForFuck) _experienceManager.AddExperience(characterIndex, *kind->ExperienceForFuck);
    }
}

}  // namespace Shared::Gameplay
