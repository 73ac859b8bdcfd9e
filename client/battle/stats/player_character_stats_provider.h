#pragma once

#include <optional>
#include <vector>

#include "base/ordered_map.h"
#include "engine/container/injected.h"

namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Battle {

enum class MoveModifierType { Cargo = 0, Booster = 1, Perk = 2, Decelerator = 3 };

/// The numbers that govern the own character. Times are in seconds.
class IPlayerCharacterStatsProvider {
public:
    virtual ~IPlayerCharacterStatsProvider() = default;

    /// The catalogue row that the stats come from, whichever character the player has selected.
    virtual int CharacterId() const = 0;
    virtual int FreeRespawns() const = 0;
    virtual float MoveSpeed() const = 0;
    virtual float BaseMoveSpeed() const = 0;
    virtual float AttackCooldown() const = 0;
    virtual float AttackRadius() const = 0;
    virtual float MinGatheringTime() const = 0;
    virtual bool IsTired() const = 0;
    virtual void SetIsTired(bool isTired) = 0;
    virtual bool InAttack() const = 0;
    virtual void SetInAttack(bool inAttack) = 0;
    virtual float AttackTime() const = 0;
    virtual float GatheringTimeModificator() const = 0;
    virtual float AttackCooldownModificator() const = 0;
    virtual const std::vector<int>& ActiveBoosters() const = 0;
    virtual int CargoSlowLevel() const = 0;
    /// The character that attacked the own one last, and is marked for revenge.
    virtual std::optional<int> LastOwner() const = 0;
    virtual void SetLastOwner(std::optional<int> characterIndex) = 0;

    /// Reads the catalogue afresh for a new life, and raises an error when the row is missing. Leaves the Booster and
    /// Decelerator modifiers, `InAttack`, `LastOwner`, the free respawns and the boosters alone.
    virtual void HardReset() = 0;
    virtual void SetCargoSlowLevel(int level) = 0;
    virtual void SetModifierValue(MoveModifierType type, float value) = 0;
    /// 0 for one that was never set.
    virtual float GetMoveModifierValue(MoveModifierType type) const = 0;
    virtual void SetAttackCooldownModificator(float value) = 0;
    virtual void SetGatheringTimeModificator(float value) = 0;
    virtual void SetBoosters(std::vector<int> boostersIds) = 0;
    virtual void SetFreeRespawns(int count) = 0;
};

/// Lives for the whole run, so what `HardReset` leaves alone carries over to the next life and the next battle.
class PlayerCharacterStatsProvider final : public IPlayerCharacterStatsProvider {
public:
    static void Describe(Engine::Schema<PlayerCharacterStatsProvider>& schema);

    int CharacterId() const override { return 1; }
    int FreeRespawns() const override { return _freeRespawns; }
    float MoveSpeed() const override;
    float BaseMoveSpeed() const override { return _baseMoveSpeed; }
    float AttackCooldown() const override;
    float AttackRadius() const override { return _attackRadius; }
    float MinGatheringTime() const override { return _minGatheringTime; }
    bool IsTired() const override { return _isTired; }
    void SetIsTired(bool isTired) override { _isTired = isTired; }
    bool InAttack() const override { return _inAttack; }
    void SetInAttack(bool inAttack) override { _inAttack = inAttack; }
    float AttackTime() const override { return _attackTime; }
    float GatheringTimeModificator() const override { return _gatheringTimeModificator; }
    float AttackCooldownModificator() const override { return _attackCooldownModificator; }
    const std::vector<int>& ActiveBoosters() const override { return _activeBoosters; }
    int CargoSlowLevel() const override { return _cargoSlowLevel; }
    std::optional<int> LastOwner() const override { return _lastOwner; }
    void SetLastOwner(std::optional<int> characterIndex) override { _lastOwner = characterIndex; }
    float LiveTimer() const { return _liveTimer; }

    void HardReset() override;
    void SetCargoSlowLevel(int level) override { _cargoSlowLevel = level; }
    void SetModifierValue(MoveModifierType type, float value) override { _moveModifiers.Set(type, value); }
    float GetMoveModifierValue(MoveModifierType type) const override;
    void SetAttackCooldownModificator(float value) override { _attackCooldownModificator = value; }
    void SetGatheringTimeModificator(float value) override { _gatheringTimeModificator = value; }
    void SetBoosters(std::vector<int> boostersIds) override { _activeBoosters = std::move(boostersIds); }
    void SetFreeRespawns(int count) override { _freeRespawns = count; }

private:
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;

    float _baseMoveSpeed = 0;
    float _maxMoveSpeed = 0;
    Base::OrderedMap<MoveModifierType, float> _moveModifiers{{MoveModifierType::Decelerator, 1.0f}};
    int _cargoSlowLevel = 0;

    float _minAttackCooldown = 0;
    float _baseAttackCooldown = 0;
    float _attackCooldownModificator = 0;
    float _attackRadius = 0;
    float _attackTime = 0;
    bool _isTired = false;
    bool _inAttack = false;
    std::optional<int> _lastOwner;

    float _minGatheringTime = 0;
    float _gatheringTimeModificator = 0;
    float _liveTimer = 0;
    int _freeRespawns = 0;
    std::vector<int> _activeBoosters;
};

}  // namespace Code::Battle
