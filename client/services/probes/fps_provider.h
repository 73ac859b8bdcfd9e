#pragma once

#include <cstdint>

#include "base/task.h"
#include "engine/container/injected.h"

namespace Engine {
class Clock;
}

namespace Code::Services {

/// Measures a battle's frame rate for its analytics. The figures can be read after `Stop` too.
class IFpsProvider {
public:
    virtual ~IFpsProvider() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual int GetFromStartAvgFps() const = 0;
    virtual int GetAvgSpikePerMinute() const = 0;
    /// Over the current window of about five seconds.
    virtual int GetLastTimeAvgFps() const = 0;
};

/// A spike is a stretch of frames at no more than 40 % of the recent average rate.
class FpsProvider final : public IFpsProvider, public Base::TaskScope {
public:
    static constexpr float FPS_SPIKE_MULTIPLIER = 0.4f;
    static constexpr float TIME_BEFORE_UPDATE_AVG_FPS = 5.0f;

    static void Describe(Engine::Schema<FpsProvider>& schema);

    void Start() override;
    void Stop() override { CancelTasks(); }
    int GetFromStartAvgFps() const override { return AverageSince(_start); }
    int GetAvgSpikePerMinute() const override;
    int GetLastTimeAvgFps() const override { return AverageSince(_windowStart); }
    int CountSpike() const { return _countSpike; }

private:
    struct Moment {
        float Time = 0;
        std::int64_t FrameCount = 0;
    };

    Moment Now() const;
    int AverageSince(Moment since) const;
    Base::Task<> SampleSpikes();
    /// True when a new spike has begun.
    bool CheckForSpike();

    Engine::Injected<Engine::Clock> _clock;
    Moment _start;
    Moment _windowStart;
    int _countSpike = 0;
    bool _lowFps = false;
};

}  // namespace Code::Services
