#if __has_feature(thread_sanitizer)

#include <atomic>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/support/poll_until.h"

namespace Engine {
namespace {

// Ours, and touched by both threads with nothing between them.
int mixed = 0;
// Only tells the main thread when to go on: a relaxed atomic orders nothing else in the sanitizer's eyes.
std::atomic<int> callbacks = 0;

void Mix(void* /*user*/, Uint8* stream, int length) {
    ++mixed;
    std::memset(stream, 0, static_cast<std::size_t>(length));
    callbacks.fetch_add(1, std::memory_order_relaxed);
}

/// Races with a callback of ours on SDL's audio thread, and leaves with the sanitizer's verdict.
void RaceWithTheAudioThread() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) std::exit(1);
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 512;
    wanted.callback = Mix;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) std::exit(1);
    SDL_PauseAudioDevice(device, 0);
    if (!Testing::PollUntil([] { return callbacks.load(std::memory_order_relaxed) > 0; })) std::exit(1);
    ++mixed;
    SDL_CloseAudioDevice(device);
    std::exit(0);
}

// SDL's own handovers between its threads are kept out of the run, not excused: an exception for SDL would match this
// report too, since SDL started the thread and holds its lock around the callback.
TEST(AudioThreadTest, ARaceOfOursInACallbackOnSdlsAudioThreadIsReported) {
    EXPECT_EXIT(RaceWithTheAudioThread(), testing::ExitedWithCode(66), "ThreadSanitizer: data race");
}

}  // namespace
}  // namespace Engine

#endif
