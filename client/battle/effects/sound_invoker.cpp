/*
 * Plays a clip at a given point on an idle audio source taken from a pool, which starts empty and
 * grows on demand.
 */
#include "client/battle/effects/sound_invoker.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace Code::Battle {

void SoundInvoker::Describe(Engine::Schema<SoundInvoker>& schema) {
    schema.Field("_sourceTemplate", &SoundInvoker::_sourceTemplate);
}

void SoundInvoker::Play(const Engine::AudioClip& clip, Engine::Vector3 point) {
    if (!clip) return;
    Engine::AudioSource& source = FreeSource();
    source.GetNode().SetPosition(point);
    source.PlayOneShot(clip);
}

Engine::AudioSource& SoundInvoker::FreeSource() {
    for (const auto& source : _sources) {
        if (!source->IsPlaying()) return *source;
    }
    // With three sources all playing, a fourth is instantiated, kept for later calls and returned.
    return *_sources.emplace_back(GetWorld().Instantiate(*_sourceTemplate, &GetNode()));
}

}  // namespace Code::Battle
