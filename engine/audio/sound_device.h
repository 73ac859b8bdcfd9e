#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace Engine {

/// The loudspeaker. It only obeys: nothing in the game depends on it, so a run is the same with or without one.
class ISoundDevice {
public:
    using VoiceId = std::uint64_t;

    virtual ~ISoundDevice() = default;

    /// `gain` runs from 0 to 1. A voice that has ended, or never found room, ignores the other calls.
    virtual void Start(VoiceId voice, const AudioClip& clip, float gain, bool loop) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void Stop(VoiceId voice) = 0;
};

/// The machine's sound output, or null when it has none. A process can hold one at a time.
std::unique_ptr<ISoundDevice> OpenSoundDevice();

}  // namespace Engine
