#pragma once

#include <functional>

namespace Engine {
class Clock;
}
namespace Velmor {
class IVelmorLogger;
}

namespace Code::Network {

/// Spaces a client peer's dispatches, so that room handlers run in a bounded number of batches a second.
class MessagePump {
public:
    MessagePump(const Engine::Clock& clock, Velmor::IVelmorLogger& logger, float receiveRatePerSec);

    /// Runs `dispatch`, and logs its error, if more than the rate's interval has passed since the last time.
    void RunIfDue(const std::function<void()>& dispatch);

private:
    const Engine::Clock& _clock;
    Velmor::IVelmorLogger& _logger;
    const float _receiveRatePerSec;
    float _lastReceivedOn;
};

}  // namespace Code::Network
