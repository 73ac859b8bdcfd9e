#pragma once

#include <functional>
#include <memory>

#include "base/guid.h"
#include "base/task.h"
#include "client/network/peer/pending_requests.h"

namespace Code::Network {

/// Messages to and from a room: what the room API and the client peers behind it have in common.
class IRoomChannel {
public:
    using Response = Velmor::PendingRequests::Response;

    virtual ~IRoomChannel() = default;

    /// Handlers run on the main thread, in the physics step, at most 30 batches a second.
    template <class T>
    Base::Guid RegisterEventHandler(std::function<void(const T&)> handler, bool callOnce = false) {
        return RegisterHandler(Velmor::MessageType::Of<T>(), Velmor::CallbackOf(std::move(handler)), callOnce);
    }
    /// Ignores an identifier that isn't registered.
    virtual void UnregisterOperationHandler(Base::Guid handlerId) = 0;

    /// Safe from any thread. Outside a room the event is dropped, with an error line.
    virtual void SendEvent(const Velmor::EventBase& eve) = 0;

    /// Completes with the room's next `T`, whichever request that answers. A response that isn't a success raises an
    /// error, and five seconds without one raise `OperationCanceled`.
    template <class T>
    Base::Task<T> SendRequest(const Velmor::RequestBase& request) {
        return Velmor::AwaitResponse<T>(_requests, Request(request, Velmor::MessageType::Of<T>()));
    }

    /// The average round-trip time in milliseconds; 0 without a connection, and in a single battle.
    virtual int GetRtt() const = 0;

    // The two templates above, with their classes as values.
    virtual Base::Guid RegisterHandler(const Velmor::MessageType& type, Velmor::MessageCallback handler,
                                       bool callOnce) = 0;
    virtual Base::Task<Response> Request(const Velmor::RequestBase& request,
                                         const Velmor::MessageType& responseType) = 0;

private:
    Base::TaskScope _requests;
};

}  // namespace Code::Network
