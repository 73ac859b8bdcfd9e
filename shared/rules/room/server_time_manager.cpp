/*
 * Remembers when the room's clock was started and measures the time since then.
 */
#include "shared/rules/room/server_time_manager.h"

#include "base/errors.h"

namespace Shared::Gameplay {

void ServerTimeManager::Start() {
    // A second call starts the count again from zero.
    _startedOn = _timeProvider.UtcNow();
}

Base::TimeSpan ServerTimeManager::GetCurrentServerTime() const {
    if (!_startedOn) throw Base::InvalidOperationError("Can not get time. Timer was not started");
    return _timeProvider.UtcNow() - *_startedOn;
}

}  // namespace Shared::Gameplay
