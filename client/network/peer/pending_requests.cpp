/*
 * Makes a task of the next response of a type: a one-time handler and a deadline share one
 * completion source, and whichever comes first settles the task.
 */
#include "client/network/peer/pending_requests.h"

#include <fmt/core.h>

#include "client/network/peer/client_status.h"

namespace Velmor {

Base::Task<PendingRequests::Response> PendingRequests::Expect(const MessageType& responseType) {
    const Base::CompletionSource<Response> answer;
    const auto onResponse = [answer](const MessageBase& message) {
        const auto& response = MessageCast<ResponseBase>(message);
        if (response.Success()) {
            // The message belongs to the dispatch that is reading it, so the task gets a clone
            // that can outlive it.
            answer.TrySetResult(std::static_pointer_cast<const ResponseBase>(std::shared_ptr(response.Clone())));
        } else {
            answer.TrySetError(VelmorClientException(
                fmt::format("Response for code {} fail: {}", response.OperationCode, response.Message)));
        }
    };
    const Base::Guid id = _handlers->RegisterHandler(responseType, onResponse, /*callOnce=*/true);
    // The weak pointer keeps a waiting deadline from holding the handlers alive.
    _deadlines.Watch(answer, ReceiveEventTimeout, [weak = std::weak_ptr(_handlers), id] {
        if (const auto handlers = weak.lock()) handlers->UnregisterOperationHandler(id);
    });
    return answer.GetTask();
}

}  // namespace Velmor
