#pragma once

#include <optional>

#include "client/battle/character/character.h"
#include "engine/data/data_event.h"

namespace Code::Battle {

class AnimationController;
class ICharacterManager;
class IMyRoomInfoProvider;
class ITiredHandler;

/// A character as a party to attacks.
class ISTarget {
public:
    virtual ~ISTarget() = default;

    virtual Shared::Data::CharacterType STargetType() const = 0;
    virtual int CharacterIndex() const = 0;
    /// Where its attacker stands.
    virtual Engine::Node& SPoint() const = 0;
    /// Whether it is being attacked.
    virtual bool IsBusy() const = 0;
    virtual bool IsPrepared() const = 0;
    /// Whether it is attacking.
    virtual bool InAttack() const = 0;
    virtual bool IsTired() const = 0;
    /// Its attacker, while it is busy.
    virtual std::optional<int> OwnerCharacterIndex() const = 0;
    virtual SheepDirection Direction() const = 0;
    virtual Engine::Vector3 Position() const = 0;

    virtual void RemoveOwner() = 0;
    virtual void Prepare(int owner) = 0;
    virtual void SetAttack(bool value) = 0;

    /// On either side of an attack.
    bool IsEngaged() const { return IsBusy() || InAttack(); }
};

/// The attack state of any character, as the room has reported it. Being attacked holds the own character still.
class STargetComponent final : public CharacterComponent, public ISTarget {
public:
    static void Describe(Engine::Schema<STargetComponent>& schema);

    /// Raises `KeyNotFoundError` for a character without one.
    static STargetComponent& Of(const Character& character) {
        return character.GetCharacterComponent<STargetComponent>(CharacterComponentType::STarget);
    }

    CharacterComponentType Type() const override { return CharacterComponentType::STarget; }

    Shared::Data::CharacterType STargetType() const override { return GetCharacter().Type(); }
    int CharacterIndex() const override { return GetCharacter().CharacterIndex(); }
    Engine::Node& SPoint() const override { return *_sPoint; }
    bool IsBusy() const override { return _ownerCharacterIndex.has_value(); }
    bool IsPrepared() const override { return IsBusy(); }
    bool InAttack() const override { return _inAttack; }
    bool IsTired() const override { return _isTired; }
    std::optional<int> OwnerCharacterIndex() const override { return _ownerCharacterIndex; }
    SheepDirection Direction() const override { return GetCharacter().Direction(); }
    Engine::Vector3 Position() const override { return GetNode().Position(); }

    void RemoveOwner() override;
    void Prepare(int owner) override;
    void SetAttack(bool value) override { _inAttack = value; }
    void SetTired(bool value);

private:
    void OnActivate() override;
    void OnDeactivate() override;

    void Reset();
    void SetOwner(std::optional<int> owner);
    void LeaveOwnAttackRange();

    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<ICharacterManager> _characterManager;
    Engine::Injected<ITiredHandler> _tiredHandler;
    Engine::Ref<Engine::Node> _sPoint;
    Engine::DataEvent<> _onStartTired;
    Engine::DataEvent<> _onFinishTired;

    Engine::Ref<AnimationController> _animationController;
    std::optional<int> _ownerCharacterIndex;
    bool _inAttack = false;
    bool _isTired = false;
};

}  // namespace Code::Battle
