#include "engine/audio/sound_device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "base/log.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kStopFadeMs = 30;  // a wave cut in mid-swing clicks

class SdlSoundDevice final : public ISoundDevice {
public:
    SdlSoundDevice() { Mix_AllocateChannels(kChannels); }

    ~SdlSoundDevice() override {
        Mix_HaltChannel(-1);
        for (const auto& [name, chunk] : _decoded) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(VoiceId voice, const AudioClip& clip, float gain, bool loop) override {
        Mix_Chunk* chunk = Decode(clip);
        const int channel = Mix_GroupAvailable(-1);
        if (chunk == nullptr || channel < 0) return;
        _voices.at(static_cast<std::size_t>(channel)) = voice;
        SetGain(voice, gain);
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    }

    void SetGain(VoiceId voice, float gain) override {
        if (const auto channel = ChannelOf(voice))
            Mix_Volume(*channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    }

    void Stop(VoiceId voice) override {
        const auto channel = ChannelOf(voice);
        if (channel && Mix_FadeOutChannel(*channel, kStopFadeMs) == 0) Mix_HaltChannel(*channel);
    }

private:
    std::optional<int> ChannelOf(VoiceId voice) const {
        const auto found = std::ranges::find(_voices, voice);
        if (found == _voices.end()) return std::nullopt;
        return static_cast<int>(found - _voices.begin());
    }

    Mix_Chunk* Decode(const AudioClip& clip) {
        const auto [entry, isNew] = _decoded.try_emplace(clip.Name());
        if (isNew) {
            const std::string& file = clip.File();
            entry->second = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
            if (entry->second == nullptr) Base::Log::Warning("Cannot decode '{}': {}", clip.Name(), Mix_GetError());
        }
        return entry->second;
    }

    std::array<std::optional<VoiceId>, kChannels> _voices;
    std::map<std::string, Mix_Chunk*> _decoded;
};

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// ALSA prints each step of a failed search for a device straight to standard error, eight lines on a machine with
/// none. SDL loads it on demand, and would get the same library from us, so its errors can be turned off in advance.
void QuietAlsa() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Kept open for good: the library holds our handler.
    static void* const library = dlopen("libasound.so.2", RTLD_NOW);
    if (library == nullptr) return;
    if (const auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(IgnoreAlsaError);
}

std::unique_ptr<ISoundDevice> PlayWithoutSound(const char* reason) {
    Base::Log::Info("Playing without sound: {}", reason);
    return nullptr;
}

}  // namespace

std::unique_ptr<ISoundDevice> OpenSoundDevice() {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return PlayWithoutSound(SDL_GetError());
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return PlayWithoutSound(reason.c_str());
    }
    return std::make_unique<SdlSoundDevice>();
}

}  // namespace Engine
