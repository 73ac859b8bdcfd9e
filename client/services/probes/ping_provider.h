#pragma once

#include <vector>

#include "base/task.h"
#include "engine/container/injected.h"

namespace Code::Network {
class IRoomApi;
}

namespace Code::Services {

/// Samples the room's round-trip time, in milliseconds, for a battle's analytics.
class IPingProvider {
public:
    virtual ~IPingProvider() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    /// Of the last ten samples.
    virtual int GetMedianPing() const = 0;
    virtual int MaxPing() const = 0;
};

class PingProvider final : public IPingProvider, public Base::TaskScope {
public:
    static constexpr int DELAY_MS = 1000;

    static void Describe(Engine::Schema<PingProvider>& schema);

    void Start() override;
    void Stop() override { CancelTasks(); }
    int GetMedianPing() const override;
    int MaxPing() const override { return _maxPing; }

private:
    Base::Task<> Sample();

    Engine::Injected<Network::IRoomApi> _roomApi;
    /// Oldest first.
    std::vector<int> _pings;
    int _maxPing = 0;
};

}  // namespace Code::Services
