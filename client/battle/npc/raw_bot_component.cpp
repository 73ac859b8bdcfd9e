/*
 * Steers a bot that looks for a target, chases it and requests an attack. It marks itself as
 * attacking before the room answers, then watches the target's owner to learn whether the attack
 * was granted. Update does that check before the base class decides whether to call Drive.
 */
#include "client/battle/npc/raw_bot_component.h"

#include "client/battle/npc/s_target_component.h"
#include "client/battle/spawning/character_manager.h"
#include "client/network/room/room_api.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"

namespace Code::Battle {

void RawBotComponent::Describe(Engine::Schema<RawBotComponent>& schema) {
    schema.Inherit<NpcDriver>()
        .Field("_findingDistance", &RawBotComponent::_findingDistance)
        .Field("_attackDistance", &RawBotComponent::_attackDistance)
        .Inject(&RawBotComponent::_characterManager, &RawBotComponent::_roomApi);
}

void RawBotComponent::OnActivate() {
    NpcDriver::OnActivate();
    UseCatalogueSpeed();
    _targetFinder = std::make_unique<TargetFinder>(*_characterManager, GetNode(), _findingDistance);
}

void RawBotComponent::OnDeactivate() {
    _target = nullptr;
    _unconfirmedTarget = nullptr;
}

void RawBotComponent::Update() {
    // Also after the bot has been handed to another player: only this client knows that the flag was a guess.
    if (_unconfirmedTarget) CheckConfirmation();
    NpcDriver::Update();
}

void RawBotComponent::Drive() {
    // Set on every pass, so the agent is released again once the attack ends.
    Agent().SetStopped(Self().IsEngaged());
    if (Self().IsEngaged()) return;

    const float now = GetClock().Time();
    if (!Self().IsTired() && now - _lastFindingTime >= FINDING_DELAY) {
        _lastFindingTime = now;
        _target = _targetFinder->FindTarget();
    }
    Chase(_target.Get());
    if (!_target) return;

    FaceMovement();
    if (!Self().IsTired() && DistanceTo(*_target) <= _attackDistance) Attack();
}

// Setting the flag at once makes the bot engaged, so Drive holds it still and sends no second
// request. The target moves to _unconfirmedTarget, which starts the check in Update.
void RawBotComponent::Attack() {
    RequestAttack(*_roomApi, GetCharacter(), *_target);
    Self().SetAttack(true);
    _unconfirmedTarget = std::exchange(_target, nullptr);
    _attackRequestTime = GetClock().Time();
}

void RawBotComponent::CheckConfirmation() {
    // Either the target now names this bot as its attacker, or the attack flag has already been
    // cleared. In both cases the flag is left as it is.
    if (_unconfirmedTarget->OwnerCharacterIndex() == Self().CharacterIndex() || !Self().InAttack()) {
        _unconfirmedTarget = nullptr;
    } else if (GetClock().Time() - _attackRequestTime >= kConfirmationTimeout) {
        // With no confirmation, a request made at 10 is given up at 12, and clearing the flag lets
        // the bot hunt again.
        _unconfirmedTarget = nullptr;
        Self().SetAttack(false);
    }
}

}  // namespace Code::Battle
