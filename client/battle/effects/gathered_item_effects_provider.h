/*
 * Supplies the particles and sounds for taken items, boxes and level-ups in two layers. The
 * configuration holds the authored values, with the pick-up effects as a plain list. The provider
 * stands in front of it: it passes the single values through on each call, but takes the list as a
 * map once, on injection, and answers lookups by type from that copy. Both layers share one
 * interface for the single values, so a new one has to be added to both classes.
 */
#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "engine/audio/audio_clip.h"
#include "engine/container/injected.h"
#include "engine/math/math.h"
#include "shared/model/catalogue/battle_items.h"

namespace Code::Battle {

/// How one kind of pick-up leaves the map. Here and below, a particle id of 0 or less means none.
struct GatheredItemEffectInfo {
    // The key under which `GetInfos` files the entry, so no two entries of a configuration may
    // share it.
    Shared::Data::PickupType Type{};
    int ParticleId = 0;
    Engine::AudioClip Sound;

    static void Describe(Engine::Schema<GatheredItemEffectInfo>& schema);
};

/// The effects that belong to no pick-up.
class IGatheredItemEffects {
public:
    virtual ~IGatheredItemEffects() = default;

    /// From an item to its particles.
    virtual Engine::Vector3 Offset() const = 0;
    virtual int LootBoxParticleId() const = 0;
    virtual Engine::AudioClip LootBoxSound() const = 0;
    virtual int DeathBoxParticleId() const = 0;
    virtual Engine::AudioClip DeathBoxSound() const = 0;
    virtual int LevelUpParticleId() const = 0;
    virtual Engine::AudioClip LevelUpSound() const = 0;
};

// Hands out the whole table at once, while the provider's interface offers only a lookup by type.
class IGatheredItemEffectsConfiguration : public IGatheredItemEffects {
public:
    using Infos = Base::OrderedMap<Shared::Data::PickupType, GatheredItemEffectInfo>;

    /// Raises `DuplicateKeyError` for a repeated type.
    virtual Infos GetInfos() const = 0;
};

class GatheredItemEffectsConfiguration final : public IGatheredItemEffectsConfiguration {
public:
    static void Describe(Engine::Schema<GatheredItemEffectsConfiguration>& schema);

    Engine::Vector3 Offset() const override { return _offset; }
    int LootBoxParticleId() const override { return _lootBoxParticleId; }
    Engine::AudioClip LootBoxSound() const override { return _lootBoxSound; }
    int DeathBoxParticleId() const override { return _deathBoxParticleId; }
    Engine::AudioClip DeathBoxSound() const override { return _deathBoxSound; }
    int LevelUpParticleId() const override { return _levelUpParticleId; }
    Engine::AudioClip LevelUpSound() const override { return _levelUpSound; }
    Infos GetInfos() const override;

private:
    Engine::Vector3 _offset{0};
    // The default of 0 means none, so a box with no id set has no particles.
    int _lootBoxParticleId = 0;
    Engine::AudioClip _lootBoxSound;
    int _deathBoxParticleId = 0;
    Engine::AudioClip _deathBoxSound;
    int _levelUpParticleId = 0;
    Engine::AudioClip _levelUpSound;
    // In authored order and not checked for repeated types until `GetInfos` runs.
    std::vector<GatheredItemEffectInfo> _infos;
};

/// Which particles and sound go with a taken item, and with a new level.
class IGatheredItemEffectsProvider : public IGatheredItemEffects {
public:
    /// Null for a kind without effects.
    virtual const GatheredItemEffectInfo* TryGet(Shared::Data::PickupType type) const = 0;
};

class GatheredItemEffectsProvider final : public IGatheredItemEffectsProvider {
public:
    static void Describe(Engine::Schema<GatheredItemEffectsProvider>& schema);
    // Needs `_configuration`, so it can run only after injection. A repeated type raises here,
    // before any lookup is made.
    void OnInjected() { _infos = _configuration->GetInfos(); }

    Engine::Vector3 Offset() const override { return _configuration->Offset(); }
    int LootBoxParticleId() const override { return _configuration->LootBoxParticleId(); }
    Engine::AudioClip LootBoxSound() const override { return _configuration->LootBoxSound(); }
    int DeathBoxParticleId() const override { return _configuration->DeathBoxParticleId(); }
    Engine::AudioClip DeathBoxSound() const override { return _configuration->DeathBoxSound(); }
    int LevelUpParticleId() const override { return _configuration->LevelUpParticleId(); }
    Engine::AudioClip LevelUpSound() const override { return _configuration->LevelUpSound(); }
    // The result points into `_infos`, so it must not be kept beyond the provider's life or across
    // another `OnInjected`.
    const GatheredItemEffectInfo* TryGet(Shared::Data::PickupType type) const override { return _infos.Find(type); }

private:
    Engine::Injected<IGatheredItemEffectsConfiguration> _configuration;
    // Empty until `OnInjected`, when `TryGet` finds nothing for any type. Later changes to the
    // configuration's list do not reach it.
    IGatheredItemEffectsConfiguration::Infos _infos;
};

}  // namespace Code::Battle
