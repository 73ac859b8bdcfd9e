/*
 * Binds the effect settings to their serialized names and turns the authored list of pick-up
 * effects into a map by type, which the provider fetches once it is injected.
 */
#include "client/battle/effects/gathered_item_effects_provider.h"

#include "engine/engine.h"

namespace Code::Battle {

void GatheredItemEffectInfo::Describe(Engine::Schema<GatheredItemEffectInfo>& schema) {
    schema.Field("type", &GatheredItemEffectInfo::Type)
        .Field("particleId", &GatheredItemEffectInfo::ParticleId)
        .Field("sound", &GatheredItemEffectInfo::Sound);
}

void GatheredItemEffectsConfiguration::Describe(Engine::Schema<GatheredItemEffectsConfiguration>& schema) {
    using Self = GatheredItemEffectsConfiguration;
    schema.Field("_offset", &Self::_offset)
        .Field("_lootBoxParticleId", &Self::_lootBoxParticleId)
        .Field("_lootBoxSound", &Self::_lootBoxSound)
        .Field("_deathBoxParticleId", &Self::_deathBoxParticleId)
        .Field("_deathBoxSound", &Self::_deathBoxSound)
        .Field("_levelUpParticleId", &Self::_levelUpParticleId)
        .Field("_levelUpSound", &Self::_levelUpSound)
        .Field("_infos", &Self::_infos);
}

// Builds a new map on each call, so a caller that looks things up often should keep the result.
// The list may hold a type twice; `Add` is what rejects it, so the error appears here and not when
// the data is loaded.
IGatheredItemEffectsConfiguration::Infos GatheredItemEffectsConfiguration::GetInfos() const {
    Infos infos;
    for (const GatheredItemEffectInfo& info : _infos) infos.Add(info.Type, info);
    return infos;
}

void GatheredItemEffectsProvider::Describe(Engine::Schema<GatheredItemEffectsProvider>& schema) {
    schema.Inject(&GatheredItemEffectsProvider::_configuration);
}

}  // namespace Code::Battle
