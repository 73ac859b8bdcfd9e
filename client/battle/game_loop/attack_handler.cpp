/*
 * Turns the room's attack events into poses, animations, particles and updates of the player's own
 * state. A start event prepares and places the target, then sets the attacker going; the end event
 * undoes this in both characters. They are looked up by index afresh for each event, and a missing
 * one only skips its own part. Events about the own character also reach its attack component, the
 * alerts and the player's stats.
 */
#include "client/battle/game_loop/attack_handler.h"

#include "base/log.h"
#include "client/battle/alerts/alert_manager.h"
#include "client/battle/attack/attack_component.h"
#include "client/battle/attack/player_sex_handler.h"
#include "client/battle/character/character.h"
#include "client/battle/effects/particles_invoker.h"
#include "client/battle/npc/s_target_component.h"
#include "client/battle/presentation/animation_controller.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/spawning/character_manager.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "client/network/room/room_api.h"
#include "engine/engine.h"
#include "shared/model/room/bounds.h"
#include "shared/model/room/events.h"

namespace Code::Battle {

using namespace Shared::Data;

namespace {

// Called for the own character alone, so other characters are not required here to have an attack
// component.
AttackComponent& AttackOf(const Character& character) {
    return character.GetCharacterComponent<AttackComponent>(CharacterComponentType::Attack);
}

// A null target clears the one the animation was following. A character without an animation
// controller is left as it is.
void ShowAttack(const Character& attacker, bool isAttacking, ISTarget* target) {
    auto* animation =
        attacker.TryGetCharacterComponent<AnimationController>(CharacterComponentType::AnimationController);
    if (!animation) return;
    animation->SetAttackAnimation(isAttacking);
    animation->SetTarget(target);
}

}  // namespace

void AttackHandler::Describe(Engine::Schema<AttackHandler>& schema) {
    using Self = AttackHandler;
    schema.Inject(&Self::_roomApi, &Self::_characterManager, &Self::_myRoomInfoProvider, &Self::_playerSexHandler,
                  &Self::_particlesInvoker, &Self::_alertManager, &Self::_playerCharacterStatsProvider);
}

Base::Task<bool> AttackHandler::Initialize() {
    // The subscriptions are kept in _roomHandlers, which Flush clears.
    _roomHandlers.Add(*_roomApi, this, &AttackHandler::AttackProcess);
    _roomHandlers.Add(*_roomApi, this, &AttackHandler::OnEndAttack);
    _roomHandlers.Add(*_roomApi, this, &AttackHandler::OnNpcAttack);
    return Base::Completed(true);
}

void AttackHandler::AttackProcess(const AttackEvent& event) {
    const SheepDirection direction = event.IsRight ? SheepDirection::Right : SheepDirection::Left;
    // The room has held the place against its own record of the target; what is shown here may lag far behind.
    if (const auto fault = Bounds::AttackPlaceFault(event, /*target=*/nullptr)) {
        // Neither character has been touched yet, so a refused event leaves the scene unchanged.
        return Base::Log::Error("AttackProcess: character {} can not attack {}: {}", event.CharacterIndex,
                                event.TargetCharacterIndex, *fault);
    }

    ISTarget* target = nullptr;
    if (Character* attacked = _characterManager->TryGetCharacterByIndex(event.TargetCharacterIndex)) {
        target = &STargetComponent::Of(*attacked);
        target->Prepare(event.CharacterIndex);
        // The target is put on the event's place at height 0 and faces the same way as the
        // attacker, whose own position is not set here.
        attacked->Transform().SetPosition({event.PositionX, 0, event.PositionZ});
        attacked->SetDirection(direction);
    }

    Character* attacker = _characterManager->TryGetCharacterByIndex(event.CharacterIndex);
    // The target may already be prepared and moved by now; the end event releases it through
    // RemoveOwner, even if the attacker is still missing then.
    if (!attacker) return;
    attacker->SetDirection(direction);
    STargetComponent::Of(*attacker).SetAttack(true);
    if (IsMine(event.CharacterIndex)) AttackOf(*attacker).StartAttack();
    ShowAttack(*attacker, true, target);
}

void AttackHandler::OnEndAttack(const EndAttackEvent& event) {
    const bool isMyAttack = IsMine(event.CharacterIndex);
    // Sent before any lookup, so the alert does not depend on either character still being in the
    // scene.
    if (isMyAttack) _alertManager->SendSexAlert();

    const Character* attacked = _characterManager->TryGetCharacterByIndex(event.TargetCharacterIndex);
    ISTarget* target = attacked ? &STargetComponent::Of(*attacked) : nullptr;
    // Released outside the attacker's branch, since a target must not stay owned by an attacker
    // that has left.
    if (target) target->RemoveOwner();

    if (const Character* attacker = _characterManager->TryGetCharacterByIndex(event.CharacterIndex)) {
        if (isMyAttack) {
            AttackOf(*attacker).FinishAttack();
            // The target is null here when the attacked character is gone.
            _playerSexHandler->OnSexFinish(target);
        }
        ShowAttack(*attacker, false, nullptr);
        STargetComponent::Of(*attacker).SetAttack(false);
        _particlesInvoker->Play(ParticleIds::kAttackEnd, attacker->Transform().Position());
    }

    // Needs just the index, so the last owner is recorded even when both characters have left.
    if (IsMine(event.TargetCharacterIndex)) _playerCharacterStatsProvider->SetLastOwner(event.CharacterIndex);
}

void AttackHandler::OnNpcAttack(const NpcAttackEvent& event) {
    if (const Character* npc = _characterManager->TryGetCharacterByIndex(event.NpcCharacterIndex)) {
        _particlesInvoker->Play(ParticleIds::kNpcAttack, npc->Transform().Position());
    }
}

bool AttackHandler::IsMine(int characterIndex) const {
    return _myRoomInfoProvider->MyCharacterIndex() == characterIndex;
}

}  // namespace Code::Battle
