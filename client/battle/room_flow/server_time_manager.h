#pragma once

#include "base/time_source.h"
#include "engine/container/injected.h"

namespace Code::Services {
class IGlobalParameterProvider;
}

namespace Code::Battle {

/// The battle's estimate of the room's clock, in milliseconds. It makes no allowance for latency.
class IServerTimeManager {
public:
    virtual ~IServerTimeManager() = default;

    virtual void Initialize(float firstTimeStamp) = 0;
    /// The moment in the past at which other characters are drawn.
    virtual float GetServerTimeWithRenderDelay() const = 0;
};

class ServerTimeManager final : public IServerTimeManager {
public:
    static void Describe(Engine::Schema<ServerTimeManager>& schema);

    void Initialize(float firstTimeStamp) override;
    float GetServerTimeWithRenderDelay() const override;

private:
    Engine::Injected<Services::IGlobalParameterProvider> _globalParameterProvider;
    float _firstTimeStamp = 0;
    Base::DateTime _gameStartTime;
};

}  // namespace Code::Battle
