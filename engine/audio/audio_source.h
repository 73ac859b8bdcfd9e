#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_device.h"
#include "engine/scene/component.h"

namespace Engine {

enum class AudioGroup;

/// Plays its clip, and any number of one-shots over it. Whether it is playing is reckoned from game time, so it is the
/// same with or without a device. Disabling it ends a loop, but lets the rest ring out: a button's click outlives its
/// panel.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    AudioSource();

    const AudioClip& Clip() const { return _clip; }
    /// Stops playback.
    void SetClip(AudioClip clip);
    bool Loop() const { return _loop; }
    /// Counts from the next `Play`.
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }

    /// From the start. Neither this nor a one-shot does anything with an empty clip, or while disabled.
    void Play();
    void PlayOneShot(const AudioClip& clip);
    /// One-shots too.
    void Stop();
    bool IsPlaying() const;

private:
    struct Voice {
        ISoundDevice::VoiceId Id = 0;
        /// Infinite for a loop.
        float EndTime = 0;
        bool IsOneShot = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
    void LateUpdate() override;

    void Start(const AudioClip& clip, bool isOneShot);
    void StopWhere(bool (*matches)(const Voice&));
    float Gain() const;
    /// 1 around the middle of the view, and 0 from its range outwards.
    float Nearness() const;
    ISoundDevice* Device() const;

    AudioClip _clip;
    AudioGroup _group;
    float _volume = 1;
    float _range = 0;
    bool _loop = false;
    bool _playOnEnable = false;

    std::vector<Voice> _voices;
};

}  // namespace Engine
