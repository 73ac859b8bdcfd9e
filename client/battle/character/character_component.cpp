/*
 * Keeps the engine's enabled state in step with a component's active flag, and calls the subclass
 * hooks around each change.
 */
#include "client/battle/character/character_component.h"

#include "client/battle/character/character.h"
#include "engine/engine.h"

namespace Code::Battle {

void CharacterComponent::Describe(Engine::Schema<CharacterComponent>& schema) {
    schema.Field("_activateOnInitialization", &CharacterComponent::_activateOnInitialization);
}

bool CharacterComponent::Initialize(Character& character) {
    // Set before the hook, so `OnInitialize` can use `GetCharacter`.
    _character = character;
    return OnInitialize();
}

void CharacterComponent::Activate() {
    // If the hook raises, the flag and the enabled state stay as they were.
    OnActivate();
    SetEnabled(true);
    _isActive = true;
}

void CharacterComponent::Deactivate() {
    OnDeactivate();
    SetEnabled(false);
    _isActive = false;
}

void CharacterComponent::OnCreate() {
    SetEnabled(_isActive);
}

void CharacterComponent::OnDestroy() {
    // Without a character it has never run, so there is nothing to undo.
    if (!_character) return;
    OnBeforeDestroy();
    Deactivate();
}

}  // namespace Code::Battle
