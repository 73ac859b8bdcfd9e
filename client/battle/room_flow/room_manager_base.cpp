/*
 * Guards the start of services that need a room: `Initialize` is final and hands over to
 * `InitializeChild` only while the client is connected to one.
 */
#include "client/battle/room_flow/room_manager_base.h"

#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/network/room/connection_status_provider.h"
#include "client/network/room/room_api.h"
#include "engine/container/container.h"
#include "framework/logging/logger.h"

namespace Code::Battle {

void RoomManagerBase::Describe(Engine::Schema<RoomManagerBase>& schema) {
    schema.Inject(&RoomManagerBase::RoomApi, &RoomManagerBase::MyRoomInfoProvider,
                  &RoomManagerBase::ConnectionStatusProvider, &RoomManagerBase::Logger);
}

Base::Task<bool> RoomManagerBase::Initialize() {
    // The connection is checked once, before the child's work; a room lost during it is for the
    // child to notice.
    if (ConnectionStatusProvider->IsConnectedToRoom()) co_return co_await InitializeChild();
    Logger->Error("Can not Initialize - not in room");
    co_return false;
}

}  // namespace Code::Battle
