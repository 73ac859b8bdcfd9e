#include "client/battle/scene/connected_status_refresher.h"

#include "client/network/room/connection_status_provider.h"
#include "client/network/room/room_api.h"
#include "engine/container/container.h"
#include "shared/model/room/events.h"

namespace Code::Battle {

void ConnectedStatusRefresher::Describe(Engine::Schema<ConnectedStatusRefresher>& schema) {
    schema.Inject(&ConnectedStatusRefresher::_roomApi, &ConnectedStatusRefresher::_connectionStatusProvider);
}

void ConnectedStatusRefresher::Update() {
    const float now = GetClock().Time();
    // The status may still be that of the last battle's room, until this one has joined its own.
    if (!_roomApi->HasJoined() || !_connectionStatusProvider->IsConnectedToRoom()) return;
    if (now - _lastSentTime < SEND_INTERVAL) return;
    _roomApi->SendEvent(Shared::Data::HeatBeatEvent());
    _lastSentTime = now;
}

}  // namespace Code::Battle
