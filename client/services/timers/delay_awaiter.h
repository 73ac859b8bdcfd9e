#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace Code::Services {

class IDelayAwaiter {
public:
    virtual ~IDelayAwaiter() = default;

    /// Completes in the first frame after more than this much game time has passed.
    virtual Base::Task<> Delay(int milliseconds) = 0;
    /// Waits on the plain clock, then calls `callback`, if any, on the main thread. The awaiter outlives every scene:
    /// a callback must hold what it touches by `Ref`.
    virtual Base::Task<> Delay(int milliseconds, std::function<void()> callback) = 0;
};

class DelayAwaiter final : public Engine::Component, public IDelayAwaiter {
public:
    Base::Task<> Delay(int milliseconds) override;
    Base::Task<> Delay(int milliseconds, std::function<void()> callback) override;

private:
    struct Delayer {
        float StartDelayTime = 0;
        float DelayDuration = 0;
        Base::CompletionSource<> Done;
    };

    void Update() override;

    std::vector<Delayer> _delayers;
};

}  // namespace Code::Services
