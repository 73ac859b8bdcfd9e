/*
 * Steers an animal that hunts rams. Each Drive drops expired ignore entries, refreshes the target,
 * chases it and, when close enough, asks the room for an attack. The time of the last attack
 * request drives both the pause in targeting and the gap between requests, and the start and
 * finish events follow whether there is a target.
 */
#include "client/battle/npc/charge_attacker.h"

#include "client/battle/npc/s_target_component.h"
#include "client/battle/spawning/character_manager.h"
#include "client/network/room/room_api.h"
#include "engine/engine.h"

namespace Code::Battle {

void ChargeAttacker::Describe(Engine::Schema<ChargeAttacker>& schema) {
    schema.Inherit<NpcDriver>()
        .Field("_onStartCharge", &ChargeAttacker::_onStartCharge)
        .Field("_onFinishCharge", &ChargeAttacker::_onFinishCharge)
        .Inject(&ChargeAttacker::_characterManager, &ChargeAttacker::_roomApi);
}

void ChargeAttacker::OnDeactivate() {
    _target = nullptr;
    _lastTargetUpdateTime = kLongAgo;
    _lastAttackEventTime = kLongAgo;
    _isCharge = false;
    _ignoreCharacters.clear();
}

void ChargeAttacker::Drive() {
    if (Self().IsEngaged()) return;

    const float now = GetClock().Time();
    // Runs before the search, so a ram can be picked again in the very frame its entry ends.
    std::erase_if(_ignoreCharacters, [now](const auto& entry) { return now >= entry.second; });
    RefreshTarget(now);
    Chase(_target.Get());
    if (_target && DistanceTo(*_target) <= ATTACK_DISTANCE) TryAttack(now);
    FaceMovement();
    SetCharging(static_cast<bool>(_target));
}

void ChargeAttacker::RefreshTarget(float now) {
    // After a request at time 10 there is no target until 12, when the search resumes. This also
    // drops the ram just attacked on the next pass.
    if (now - _lastAttackEventTime < ATTACK_COOL_DOWN) {
        _target = nullptr;
    } else if (now - _lastTargetUpdateTime >= TARGET_UPDATE_DELAY) {
        _lastTargetUpdateTime = now;
        _target = FindNearestRam();
    }
}

ISTarget* ChargeAttacker::FindNearestRam() const {
    ISTarget* nearest = nullptr;
    // Serves as both the range limit and the best distance so far. A ram at exactly 15 still
    // counts, as only a greater distance is rejected.
    float nearestDistance = FOUND_DISTANCE;
    for (const Character* ram : _characterManager->GetCharactersByType(Shared::Data::CharacterType::Raw)) {
        ISTarget& target = STargetComponent::Of(*ram);
        const float distance = DistanceTo(target);
        if (distance > nearestDistance || target.IsBusy() || _ignoreCharacters.contains(ram->CharacterIndex()))
            continue;
        nearest = &target;
        nearestDistance = distance;
    }
    return nearest;
}

void ChargeAttacker::TryAttack(float now) {
    // The target was picked up to one search interval ago and may have got an attacker since, so
    // it is checked again.
    if (now - _lastAttackEventTime < ATTACK_EVENT_DELAY || _target->IsBusy()) return;
    // Recorded with the request, without waiting for the room's answer, so a refused attack also
    // makes the dog ignore this ram.
    _ignoreCharacters[_target->CharacterIndex()] = now + IGNORE_TARGET_DURATION;
    _lastAttackEventTime = now;
    RequestAttack(*_roomApi, GetCharacter(), *_target);
}

void ChargeAttacker::SetCharging(bool isCharge) {
    // Drive calls this every frame; the check limits the events to real changes.
    if (isCharge == _isCharge) return;
    _isCharge = isCharge;
    (isCharge ? _onStartCharge : _onFinishCharge).Invoke();
}

}  // namespace Code::Battle
