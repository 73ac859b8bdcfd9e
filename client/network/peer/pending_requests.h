#pragma once

#include "client/network/peer/deadlines.h"
#include "client/network/peer/message_handler.h"

namespace Velmor {

/// Requests that wait for their responses; destroying it cancels them. Safe from any thread.
///
/// No request identifier travels, so the first response of a type answers every request that waits for that type.
class PendingRequests {
public:
    using Response = std::shared_ptr<const ResponseBase>;

    static constexpr std::chrono::seconds ReceiveEventTimeout{5};

    explicit PendingRequests(std::shared_ptr<IMessageHandler> handlers) : _handlers(std::move(handlers)) {}

    /// Call it before the request is sent. A response that isn't a success raises `VelmorClientException`; none in time
    /// is a cancellation.
    Base::Task<Response> Expect(const MessageType& responseType);

private:
    const std::shared_ptr<IMessageHandler> _handlers;
    Deadlines _deadlines;
};

/// The response of an untyped request, as its own class.
template <class T>
Base::Task<T> AwaitResponse(Base::TaskScope& /*scope*/, Base::Task<PendingRequests::Response> pending) {
    const PendingRequests::Response response = co_await pending;
    co_return MessageCast<T>(*response);
}

}  // namespace Velmor
