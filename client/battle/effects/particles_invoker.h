#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/component.h"

namespace Engine {
class ParticleSystem;
}
namespace Velmor {
class IVelmorLogger;
}

namespace Code::Battle {

/// The effects that code names itself. Every other id comes from a configuration.
namespace ParticleIds {
inline constexpr int kNpcAttack = 1;
inline constexpr int kAttackEnd = 3;
inline constexpr int kDamage = 5;
inline constexpr int kSheepDeath = 7;
inline constexpr int kBossLanding = 8;
inline constexpr int kLostCharge = 9;
}  // namespace ParticleIds

/// The particle templates of the whole project, by id.
class IParticlesInvokerConfiguration {
public:
    virtual ~IParticlesInvokerConfiguration() = default;

    virtual bool Initialized() const = 0;
    /// Raises `DuplicateKeyError` for a repeated id.
    virtual void Initialize() = 0;
    /// Null, with an error line, for an unknown id.
    virtual const Engine::ParticleSystem* GetParticleSystem(int id) const = 0;
};

class ParticlesInvokerConfiguration final : public IParticlesInvokerConfiguration {
public:
    static void Describe(Engine::Schema<ParticlesInvokerConfiguration>& schema);

    bool Initialized() const override { return _initialized; }
    void Initialize() override;
    const Engine::ParticleSystem* GetParticleSystem(int id) const override;

private:
    struct Entry {
        int Id = 0;
        Engine::Ref<Engine::ParticleSystem> Template;

        static void Describe(Engine::Schema<Entry>& schema);
    };

    Engine::Injected<Velmor::IVelmorLogger> _logger;
    std::vector<Entry> _particles;
    Base::OrderedMap<int, Engine::Ref<Engine::ParticleSystem>> _templateById;
    bool _initialized = false;
};

class IParticlesInvoker {
public:
    virtual ~IParticlesInvoker() = default;

    virtual void Play(int particleId, Engine::Vector3 point) = 0;
};

/// Plays effects on copies below its own node, and makes a copy only when all of that id are busy.
class ParticlesInvoker final : public Engine::Component, public IParticlesInvoker {
public:
    static void Describe(Engine::Schema<ParticlesInvoker>& schema);

    void Play(int particleId, Engine::Vector3 point) override;

private:
    void OnCreate() override { _configuration->Initialize(); }

    Engine::ParticleSystem* FreeInstance(int particleId);

    Engine::Injected<IParticlesInvokerConfiguration> _configuration;
    Base::OrderedMap<int, std::vector<Engine::Ref<Engine::ParticleSystem>>> _instancesById;
};

}  // namespace Code::Battle
