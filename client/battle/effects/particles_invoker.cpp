/*
 * Plays effects from a pool that grows on demand. The configuration maps ids to templates, and the
 * invoker keeps a list of copies for each id, reusing the first one that is not playing.
 */
#include "client/battle/effects/particles_invoker.h"

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "framework/logging/logger.h"

namespace Code::Battle {

void ParticlesInvokerConfiguration::Entry::Describe(Engine::Schema<Entry>& schema) {
    schema.Field("id", &Entry::Id).Field("template", &Entry::Template);
}

void ParticlesInvokerConfiguration::Describe(Engine::Schema<ParticlesInvokerConfiguration>& schema) {
    schema.Field("_particles", &ParticlesInvokerConfiguration::_particles)
        .Inject(&ParticlesInvokerConfiguration::_logger);
}

void ParticlesInvokerConfiguration::Initialize() {
    // Runs whenever an invoker is created, and without the clearing a second run would raise on
    // the first repeated id.
    _templateById.Clear();
    // The binding takes the members of `Entry` by position, so their order matters.
    for (const auto& [id, effect] : _particles) _templateById.Add(id, effect);
    _initialized = true;
}

const Engine::ParticleSystem* ParticlesInvokerConfiguration::GetParticleSystem(int id) const {
    if (const auto* effect = _templateById.Find(id)) return effect->Get();
    _logger->Error(fmt::format("Not found particle system with id '{}'", id));
    return nullptr;
}

void ParticlesInvoker::Describe(Engine::Schema<ParticlesInvoker>& schema) {
    schema.Inject(&ParticlesInvoker::_configuration);
}

void ParticlesInvoker::Play(int particleId, Engine::Vector3 point) {
    Engine::ParticleSystem* instance = FreeInstance(particleId);
    if (!instance) return;
    // Moved before it plays, since a reused copy still stands where it last played.
    instance->GetNode().SetPosition(point);
    instance->Play();
}

Engine::ParticleSystem* ParticlesInvoker::FreeInstance(int particleId) {
    auto& instances = _instancesById[particleId];
    for (const auto& instance : instances) {
        if (!instance->IsPlaying()) return instance.Get();
    }
    const Engine::ParticleSystem* effect = _configuration->GetParticleSystem(particleId);
    // With two copies both playing, a third is made and stays in the list for later calls. An
    // unknown id adds none, so each call logs again.
    return effect ? instances.emplace_back(GetWorld().Instantiate(*effect, &GetNode())).Get() : nullptr;
}

}  // namespace Code::Battle
