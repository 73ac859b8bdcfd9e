/*
 * Limits how often a dispatch runs, measuring from the end of the last one.
 */
#include "client/network/room/message_pump.h"

#include <fmt/format.h>

#include "engine/scene/clock.h"
#include "framework/logging/logger.h"

namespace Code::Network {

MessagePump::MessagePump(const Engine::Clock& clock, Velmor::IVelmorLogger& logger, float receiveRatePerSec)
    : _clock(clock), _logger(logger), _receiveRatePerSec(receiveRatePerSec), _lastReceivedOn(clock.Time()) {}

void MessagePump::RunIfDue(const std::function<void()>& dispatch) {
    // At a rate of 10 the interval is 0.1 seconds: a call after 0.08 is skipped, one after 0.12
    // runs.
    if (_clock.Time() - _lastReceivedOn <= 1 / _receiveRatePerSec) return;
    try {
        dispatch();
    } catch (const std::exception& error) {
        _logger.Error(fmt::format("Process messages error: {}", error.what()));
    }
    // Set after a logged failure too, so a dispatch that keeps throwing is retried at the same
    // pace.
    _lastReceivedOn = _clock.Time();
}

}  // namespace Code::Network
