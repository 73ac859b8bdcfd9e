/*
 * Drives the own character's attacks in a loop with the room. Update picks a target from the
 * trigger and sends a request; StartAttack and FinishAttack then apply the room's answer. The
 * attack flag lives in the shared stats, not in this component, and while it is set Update sends
 * nothing.
 */
#include "client/battle/attack/attack_component.h"

#include "client/battle/attack/interaction_trigger.h"
#include "client/battle/character/ownership.h"
#include "client/battle/npc/s_target_component.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/room_flow/own_experience.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "client/network/room/room_api.h"
#include "client/services/values/global_parameters.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "shared/model/storage/storage_container.h"
#include "shared/model/storage/storage_helpers.h"

namespace Code::Battle {

using Shared::Data::CharacterType;

void AttackComponent::Describe(Engine::Schema<AttackComponent>& schema) {
    schema.Inherit<CharacterComponent>()
        .Field("_interactionTrigger", &AttackComponent::_interactionTrigger)
        .Field("_interactionUI", &AttackComponent::_interactionUI)
        .Field("_onStartAttack", &AttackComponent::_onStartAttack)
        .Field("_onStopAttack", &AttackComponent::_onStopAttack)
        .Inject(&AttackComponent::_stats, &AttackComponent::_myRoomInfoProvider, &AttackComponent::_repositoryContainer,
                &AttackComponent::_storageContainer, &AttackComponent::_roomApi);
}

ISTarget* AttackComponent::Target() const {
    return _target.Get();
}

bool AttackComponent::InAttack() const {
    return _stats->InAttack();
}

void AttackComponent::SetInAttack(bool inAttack) {
    _stats->SetInAttack(inAttack);
}

void AttackComponent::StartAttack() {
    SetInAttack(true);
    GetCharacter().DeactivateComponent(CharacterComponentType::PlayerInputMovement);
    _onStartAttack.Invoke();
}

void AttackComponent::FinishAttack() {
    StopAttack();
    // The character may itself be someone's target when its attack ends, and then it must stay
    // still.
    if (_sTargetComponent && !_sTargetComponent->IsBusy()) {
        GetCharacter().SetComponentActive(CharacterComponentType::PlayerInputMovement, true);
    }
}

void AttackComponent::RemoveTarget(int characterIndex) {
    _interactionTrigger->RemoveTarget(characterIndex);
}

void AttackComponent::OnActivate() {
    const float radius = _stats->AttackRadius();
    // The collider and the visible ring take the same number, so a radius of 2.5 gives a scale of
    // 2.5. It is read on activation only, so a later change of the stat shows at the next one.
    _interactionTrigger->Collider().SetRadius(radius);
    _interactionUI->SetLocalScale(Engine::Vector3(radius));
    _interactionUI->SetActive(IsOwnCharacter(GetCharacter(), *_myRoomInfoProvider));
    _sTargetComponent = STargetComponent::Of(GetCharacter());
    _queenSexLevel = Shared::Data::StorageHelpers::GetParameterValue<int>(
        *_storageContainer->RequireStorage(), Services::GlobalParameterNames::QUEEN_SEX_LEVEL);
}

void AttackComponent::OnDeactivate() {
    _interactionTrigger->Clear();
    // Not `FinishAttack`, which would set a dead character walking again.
    StopAttack();
}

void AttackComponent::OnBeforeDestroy() {
    // Lets go of a target in mid-attack, which would otherwise keep an owner that no longer
    // exists.
    if (InAttack() && _target) _target->RemoveOwner();
}

void AttackComponent::Update() {
    if (!IsOwnCharacter(GetCharacter(), *_myRoomInfoProvider)) return;
    if (_stats->IsTired() || _sTargetComponent->IsBusy() || InAttack() || !_interactionTrigger->HasTargets()) return;

    // A target is kept while it stays in reach and fair. If 4 and 7 came in that order and 4 was
    // busy, 7 is chosen and remains so when 4 becomes free.
    const bool keepsTarget =
        _target && _interactionTrigger->Contains(_target->CharacterIndex()) && IsFairGame(*_target);
    if (!keepsTarget) _target = FindTarget();

    const float now = GetClock().Time();
    // The target is checked before the time is stored, so a fruitless search costs no delay. The
    // first request goes out at once, as kLongAgo lies far back; after one at 5.0, a try at 5.4
    // waits and one at 6.0 passes.
    if (!_target || now - _lastAttackEventTime < ATTACK_EVENT_DELAY) return;
    _lastAttackEventTime = now;
    RequestAttack(*_roomApi, GetCharacter(), *_target, _stats->AttackTime());
}

void AttackComponent::StopAttack() {
    if (InAttack()) {
        // Raised before the flag is cleared, so listeners still see InAttack as true.
        _onStopAttack.Invoke();
        SetInAttack(false);
    }
    Engine::Node& node = GetCharacter().Transform();
    // Puts the character back on the ground, attack or not: (3, 0.5, 7) becomes (3, 0, 7).
    node.SetPosition(node.Position() * Engine::Vector3(1, 0, 1));
}

ISTarget* AttackComponent::FindTarget() const {
    for (const auto& target : _interactionTrigger->STargetsInRange()) {
        if (target && IsFairGame(*target)) return target.Get();
    }
    return nullptr;
}

bool AttackComponent::IsFairGame(const ISTarget& target) const {
    if (target.IsBusy()) return false;
    switch (target.STargetType()) {
        case CharacterType::Raw:
        case CharacterType::Dog:
            // These two can be taken only while they are attacking someone themselves.
            return target.InAttack();
        case CharacterType::Queen:
            return IsReadyForQueen();
        default:
            return true;
    }
}

bool AttackComponent::IsReadyForQueen() const {
    return OwnLevelReaches(_queenSexLevel, *_myRoomInfoProvider, *_repositoryContainer, *_storageContainer);
}

}  // namespace Code::Battle
