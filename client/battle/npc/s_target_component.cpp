/*
 * Keeps who attacks a character, whether it attacks and whether it is tired, and passes changes on
 * to the animation, the tired handler and the player's input. Prepare and RemoveOwner both go
 * through SetOwner, so the busy animation and the movement input change together. Activation and
 * deactivation reset the state.
 */
#include "client/battle/npc/s_target_component.h"

#include "client/battle/attack/attack_component.h"
#include "client/battle/character/ownership.h"
#include "client/battle/game_loop/tired_handler.h"
#include "client/battle/presentation/animation_controller.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/spawning/character_manager.h"
#include "engine/engine.h"

namespace Code::Battle {

void STargetComponent::Describe(Engine::Schema<STargetComponent>& schema) {
    schema.Inherit<CharacterComponent>()
        .Field("_sPoint", &STargetComponent::_sPoint)
        .Field("_onStartTired", &STargetComponent::_onStartTired)
        .Field("_onFinishTired", &STargetComponent::_onFinishTired)
        .Inject(&STargetComponent::_myRoomInfoProvider, &STargetComponent::_characterManager,
                &STargetComponent::_tiredHandler);
}

void STargetComponent::RemoveOwner() {
    SetOwner(std::nullopt);
}

void STargetComponent::Prepare(int owner) {
    SetOwner(owner);
}

// Notifies the handler and raises an event on every call, even if the value is unchanged. Reset
// therefore raises the finish event too.
void STargetComponent::SetTired(bool value) {
    _isTired = value;
    _tiredHandler->OnTiredChange(CharacterIndex(), value);
    (value ? _onStartTired : _onFinishTired).Invoke();
}

void STargetComponent::OnActivate() {
    Reset();
    _animationController =
        GetCharacter().GetCharacterComponent<AnimationController>(CharacterComponentType::AnimationController);
}

void STargetComponent::OnDeactivate() {
    Reset();
    // Takes this character out of the own character's attack targets, so that it doesn't stay
    // there after deactivation.
    LeaveOwnAttackRange();
}

// Clears the owner directly, since SetOwner uses _animationController, which OnActivate sets only
// after the first reset.
void STargetComponent::Reset() {
    SetTired(false);
    _inAttack = false;
    _ownerCharacterIndex.reset();
}

void STargetComponent::SetOwner(std::optional<int> owner) {
    _ownerCharacterIndex = owner;
    // Follows the assignment, because IsBusy reads the owner.
    _animationController->SetBusyAnimation(IsBusy());
    // An inactive one belongs to a dead character, which must not walk again.
    if (IsActive() && IsOwnCharacter(GetCharacter(), *_myRoomInfoProvider)) {
        GetCharacter().SetComponentActive(CharacterComponentType::PlayerInputMovement, !IsBusy());
    }
}

void STargetComponent::LeaveOwnAttackRange() {
    const Character* own = _characterManager->TryGetCharacterByIndex(_myRoomInfoProvider->MyCharacterIndex());
    // The own character may be absent or have no attack component, and then there is no target
    // list to update.
    if (!own || !own->CheckCharacterComponent(CharacterComponentType::Attack)) return;
    own->GetCharacterComponent<AttackComponent>(CharacterComponentType::Attack).RemoveTarget(CharacterIndex());
}

}  // namespace Code::Battle
