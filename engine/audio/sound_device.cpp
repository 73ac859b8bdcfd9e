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

/// While it lasts, ALSA keeps its errors to itself. It prints each step of a failed search for a device straight to
/// standard error, eight lines on a machine with none; once a device is open, its faults are worth reading. SDL loads
/// the library on demand, and would get the same one from us, so its errors can be turned off in advance.
class QuietAlsa {
public:
    QuietAlsa() { SetHandler(IgnoreAlsaError); }
    ~QuietAlsa() { SetHandler(nullptr); }  // ALSA's own, which prints
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

    static void SetHandler(ErrorHandler handler) {
        // Kept open for good, so that the library that holds the handler is the one that SDL finds.
        static void* const library = dlopen("libasound.so.2", RTLD_NOW);
        if (library == nullptr) return;
        if (const auto set = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(library, "snd_lib_error_set_handler")))
            set(handler);
    }
};

std::unique_ptr<ISoundDevice> PlayWithoutSound(const char* reason) {
    Base::Log::Info("Playing without sound: {}", reason);
    return nullptr;
}

}  // namespace

std::unique_ptr<ISoundDevice> OpenSoundDevice() {
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return PlayWithoutSound(SDL_GetError());
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return PlayWithoutSound(reason.c_str());
    }
    return std::make_unique<SdlSoundDevice>();
}

}  // namespace Engine
