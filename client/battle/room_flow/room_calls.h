#pragma once

#include <utility>
#include <vector>

#include "client/network/room/room_channel.h"

namespace Code::Battle {

/// The room event handlers of one service. Clearing unregisters only what was registered, so a `Flush` that does it is
/// safe when start-up never made a peer.
class RoomHandlers {
public:
    template <class Event, class Owner>
    void Add(Network::IRoomChannel& room, Owner* owner, void (Owner::*handler)(const Event&)) {
        _ids.push_back(
            room.RegisterEventHandler<Event>([owner, handler](const Event& eve) { (owner->*handler)(eve); }));
        _room = &room;
    }

    void Clear() {
        for (const Base::Guid& id : std::exchange(_ids, {})) _room->UnregisterOperationHandler(id);
    }

private:
    Network::IRoomChannel* _room = nullptr;
    std::vector<Base::Guid> _ids;
};

/// Sends a request, and turns a refusal or a time-out, which the peers raise, into a response that isn't a success.
template <class Response, class Request>
Base::Task<Response> TrySendRequest(Base::TaskScope& /*scope*/, Network::IRoomChannel& room, Request request) {
    try {
        co_return co_await room.SendRequest<Response>(request);
    } catch (const std::exception& error) {
        Response failed;
        failed.SetError(error.what());
        co_return failed;
    }
}

}  // namespace Code::Battle
