/*
 * Counts frame-rate drops in a coroutine that runs from Start until its tasks are cancelled.
 * Averages are differences between two moments, each a clock time paired with a frame count: one
 * is fixed at the start, the other moves forward when its window expires. Start has to set both
 * before sampling begins, since each check compares the latest frame with the window's average.
 */
#include "client/services/probes/fps_provider.h"

#include <cmath>

#include "base/numeric.h"
#include "engine/engine.h"

namespace Code::Services {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr std::chrono::milliseconds kCheckPeriod{300};
constexpr std::chrono::milliseconds kPauseAfterSpike{1000};

}  // namespace

void FpsProvider::Describe(Engine::Schema<FpsProvider>& schema) {
    schema.Inject(&FpsProvider::_clock);
}

void FpsProvider::Start() {
    Stop();
    _clock->SetTargetFrameRate(kTargetFrameRate);
    _start = _windowStart = Now();
    _countSpike = 0;
    _lowFps = false;
    SampleSpikes();
}

int FpsProvider::GetAvgSpikePerMinute() const {
    const float minutes = (_clock->Time() - _start.Time) / 60;
    // Under a minute the raw count is returned, as dividing would inflate it; 3 spikes in 90
    // seconds give 3 / 1.5 = 2.
    return minutes < 1 ? _countSpike : Base::Truncate(std::nearbyint(static_cast<float>(_countSpike) / minutes));
}

FpsProvider::Moment FpsProvider::Now() const {
    return {_clock->Time(), _clock->FrameCount()};
}

int FpsProvider::AverageSince(Moment since) const {
    const float elapsed = _clock->Time() - since.Time;
    return elapsed > 0 ? Base::Truncate(static_cast<float>(_clock->FrameCount() - since.FrameCount) / elapsed) : 0;
}

Base::Task<> FpsProvider::SampleSpikes() {
    while (true) {
        co_await Base::Time::Delay(kCheckPeriod);
        if (CheckForSpike()) co_await Base::Time::Delay(kPauseAfterSpike);
    }
}

bool FpsProvider::CheckForSpike() {
    if (_clock->Time() > _windowStart.Time + TIME_BEFORE_UPDATE_AVG_FPS) _windowStart = Now();
    if (_clock->DeltaTime() <= 0) return false;

    const float instant = std::trunc(1 / _clock->DeltaTime());
    const bool wasLow = _lowFps;
    // With an average of 60 the limit is 24, so a 45 ms frame, truncated to 22, is low.
    _lowFps = instant <= static_cast<float>(GetLastTimeAvgFps()) * FPS_SPIKE_MULTIPLIER;
    // A slow stretch counts once: a check must find the rate above the limit before another spike
    // can begin.
    if (!_lowFps || wasLow) return false;
    ++_countSpike;
    return true;
}

}  // namespace Code::Services
