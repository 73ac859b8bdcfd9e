#pragma once

#include "engine/scene/component.h"

namespace Code::Battle {

class Character;

enum class CharacterComponentType {
    PlayerInputMovement = 0,
    DeathHandler = 1,
    NetMovement = 2,
    AnimationController = 3,
    Interaction = 4,
    Hp = 5,
    Attack = 6,
    View = 7,
    Gathering = 8,
    Cargo = 9,
    CameraZoom = 10,
    Decelerator = 11,
    STarget = 12,
    MoveTracker = 13,
    BotMoving = 14,
    Wolf = 15,
    ChargeAttacker = 16,
    SoundController = 17,
    RawBot = 18,
};

/// One behaviour of a character, which switches it on and off by its kind.
class ICharacterComponent {
public:
    virtual ~ICharacterComponent() = default;

    virtual CharacterComponentType Type() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool ActivateOnInitialization() const = 0;
    /// Raises `MissingValueError` before `Initialize`.
    virtual Character& GetCharacter() const = 0;
    /// Runs again each time a pooled character is reused. False keeps the component out of the character's registry.
    virtual bool Initialize(Character& character) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void OnUpdate() = 0;
};

/// The base of every character component. It is enabled only while it is active, so `Update` and the trigger callbacks
/// need no check. A subclass's `Describe` starts with `schema.Inherit<CharacterComponent>()`.
class CharacterComponent : public Engine::Component, public ICharacterComponent {
public:
    static void Describe(Engine::Schema<CharacterComponent>& schema);

    bool IsActive() const final { return _isActive; }
    bool ActivateOnInitialization() const final { return _activateOnInitialization; }
    Character& GetCharacter() const final { return *_character; }
    bool Initialize(Character& character) final;
    void Activate() final;
    void Deactivate() final;
    void OnUpdate() override {}

protected:
    virtual bool OnInitialize() { return true; }
    virtual void OnActivate() {}
    /// Also runs when an initialised component is destroyed, active or not.
    virtual void OnDeactivate() {}
    virtual void OnBeforeDestroy() {}

    void OnCreate() override;
    void OnDestroy() override;

private:
    bool _activateOnInitialization = false;

    Engine::Ref<Character> _character;
    bool _isActive = false;
};

/// Only gives a character an entry of its kind.
class Interaction final : public CharacterComponent {
public:
    CharacterComponentType Type() const override { return CharacterComponentType::Interaction; }
};

}  // namespace Code::Battle
