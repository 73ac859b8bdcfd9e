#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Code::Battle {

class ISoundInvoker {
public:
    virtual ~ISoundInvoker() = default;

    /// An empty clip plays nothing.
    virtual void Play(const Engine::AudioClip& clip, Engine::Vector3 point) = 0;
};

/// Plays sounds on copies of one source below its own node, and makes a copy only when all are busy.
class SoundInvoker final : public Engine::Component, public ISoundInvoker {
public:
    static void Describe(Engine::Schema<SoundInvoker>& schema);

    void Play(const Engine::AudioClip& clip, Engine::Vector3 point) override;

private:
    Engine::AudioSource& FreeSource();

    Engine::Ref<Engine::AudioSource> _sourceTemplate;
    std::vector<Engine::Ref<Engine::AudioSource>> _sources;
};

}  // namespace Code::Battle
