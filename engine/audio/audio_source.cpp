/*
 * Plays clips as voices, each with an id and the game time at which it ends. Start adds a voice
 * and tells the device, if there is one; StopWhere takes voices away; LateUpdate drops those that
 * have ended and passes on the current gain. The list of voices, not the device, answers whether
 * something is playing.
 */
#include "engine/audio/audio_source.h"

#include <cmath>
#include <limits>

#include "engine/audio/audio_mixer.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"

namespace Engine {

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::_clip).Field("group", &AudioSource::_group);
    schema.Field("volume", &AudioSource::_volume).Field("range", &AudioSource::_range);
    schema.Field("loop", &AudioSource::_loop).Field("playOnEnable", &AudioSource::_playOnEnable);
    schema.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}

AudioSource::AudioSource() : _group(AudioGroup::Effects) {}

void AudioSource::SetClip(AudioClip clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    StopWhere([](const Voice& voice) { return !voice.IsOneShot; });
    Start(_clip, false);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    Start(clip, true);
}

void AudioSource::Stop() {
    StopWhere([](const Voice&) { return true; });
}

bool AudioSource::IsPlaying() const {
    // Ended voices stay in the list until LateUpdate, so the times must be compared.
    return std::ranges::any_of(_voices, [now = GetClock().Time()](const Voice& voice) { return now < voice.EndTime; });
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    // Only loops are stopped at the device. The others are merely forgotten: they ring out at
    // their last gain and no longer count as playing.
    StopWhere([](const Voice& voice) { return std::isinf(voice.EndTime); });
    _voices.clear();
}

void AudioSource::LateUpdate() {
    if (_voices.empty()) return;
    std::erase_if(_voices, [now = GetClock().Time()](const Voice& voice) { return now >= voice.EndTime; });
    if (ISoundDevice* device = Device()) {
        for (const Voice& voice : _voices) device->SetGain(voice.Id, Gain());
    }
}

void AudioSource::Start(const AudioClip& clip, bool isOneShot) {
    // Not IsActiveAndEnabled: a sibling may play it from a callback that comes just before its own.
    if (!clip || !Enabled() || !GetNode().ActiveInHierarchy()) return;

    const bool loop = _loop && !isOneShot;
    const float endTime = loop ? std::numeric_limits<float>::infinity() : GetClock().Time() + clip.Length();
    _voices.push_back({GetWorld().System<AudioMixer>().NewVoice(), endTime, isOneShot});
    if (ISoundDevice* device = Device()) device->Start(_voices.back().Id, clip, Gain(), loop);
}

void AudioSource::StopWhere(bool (*matches)(const Voice&)) {
    // The device has to be told first, because erasing a voice loses its id.
    for (const Voice& voice : _voices) {
        if (matches(voice) && Device()) Device()->Stop(voice.Id);
    }
    std::erase_if(_voices, matches);
}

float AudioSource::Gain() const {
    return Clamp01(_volume * GetWorld().System<AudioMixer>().Gain(_group) * Nearness());
}

float AudioSource::Nearness() const {
    // Without a range above 0, or without a main camera, the sound is equally loud everywhere.
    const Camera* camera = _range > 0 ? Camera::Main(GetWorld()) : nullptr;
    if (!camera) return 1;
    const Projection view = camera->View();
    const float distance = glm::distance(view.ToScreen(GetNode().Position()), view.ScreenCenter) / view.PixelsPerUnit;
    // Full up to a quarter of the range, then falling evenly: with a range of 8, a distance of 2
    // gives 1, 5 gives 0.5 and 8 gives 0.
    return InverseLerp(_range, _range / 4, distance);
}

ISoundDevice* AudioSource::Device() const {
    return GetWorld().System<AudioMixer>().Device();
}

}  // namespace Engine
