/*
 * Routes messages by operation code to the handlers registered for them. One map holds the
 * handlers of each code, and a second finds a handler's code from its identifier; both change
 * together under the same lock. A dispatch copies the handlers of its code, lets go of the lock,
 * and checks each handler against the second map just before its turn.
 */
#include "client/network/peer/message_handler.h"

#include <fmt/core.h>

namespace Velmor {

// Call it only inside a catch block: elsewhere `std::current_exception` is null and there is
// nothing to wrap.
MessageHandleException MessageHandleException::InHandler(std::uint16_t operationCode, std::string_view handlerName) {
    return MessageHandleException(fmt::format("ClientOnPackageReceived error: processing message {} in handler {} {}",
                                              operationCode, handlerName, Base::ErrorText()),
                                  std::current_exception());
}

Base::Guid MessageHandler::RegisterHandler(const MessageType& type, MessageCallback handler, bool callOnce) {
    const Base::Guid id = Base::Guid::NewGuid();
    auto registration = std::make_shared<const EventHandler>(EventHandler{std::move(handler), callOnce});

    const std::scoped_lock lock(_mutex);
    // The operation stays in the map after its last handler is gone, so a later message with that
    // code still gives true, though no handler runs.
    Operation& operation = _operations.try_emplace(type.OperationCode, Operation{type}).first->second;
    operation.Handlers.Add(id, std::move(registration));
    _handlerIdToOperationCodes[id] = type.OperationCode;
    return id;
}

bool MessageHandler::ProcessMessage(std::uint16_t operationCode, ByteSpan message) {
    std::unique_ptr<MessageBase> parsed;
    return Dispatch(operationCode, [&](const MessageType& type) -> const MessageBase& {
        if (parsed) return *parsed;
        if (type.Create == nullptr) {
            throw MessageHandleException(fmt::format("No parser registered for operationCode {}", operationCode));
        }
        // Later handlers of the same dispatch share this object. If reading it fails, the dispatch
        // ends, so none of them gets a half-read message.
        parsed = type.Create();
        _serializer->Deserialize(*parsed, message);
        return *parsed;
    });
}

bool MessageHandler::ProcessMessage(const MessageBase& message) {
    return Dispatch(message.OperationCode, [&](const MessageType&) -> const MessageBase& { return message; });
}

bool MessageHandler::Dispatch(std::uint16_t operationCode,
                              const std::function<const MessageBase&(const MessageType&)>& read) {
    std::unique_lock lock(_mutex);
    const auto found = _operations.find(operationCode);
    if (found == _operations.end()) return false;
    // The copy shares ownership of the registrations, so a handler that unregisters itself isn't
    // destroyed while it runs.
    const Operation snapshot = found->second;
    lock.unlock();

    for (const auto& [id, registration] : snapshot.Handlers) {
        // Of two dispatches that overlap, only one can unregister a handler.
        if (!(registration->CallOnce ? UnregisterOperationHandler(id) : IsRegistered(id))) continue;
        try {
            registration->Handler(read(snapshot.Type));
        } catch (...) {
            throw MessageHandleException::InHandler(operationCode, snapshot.Type.Name);
        }
    }
    return true;
}

bool MessageHandler::IsRegistered(Base::Guid id) const {
    const std::scoped_lock lock(_mutex);
    return _handlerIdToOperationCodes.contains(id);
}

// Handed out, so that it dies after the lock: what a handler holds may unregister others as it goes.
MessageHandler::Registration MessageHandler::Take(Base::Guid id) {
    const std::scoped_lock lock(_mutex);
    // Extracting claims the identifier: a second call with it finds nothing and gives null.
    const auto code = _handlerIdToOperationCodes.extract(id);
    if (!code) return nullptr;
    auto& handlers = _operations.at(code.mapped()).Handlers;
    Registration taken = std::move(handlers.At(id));
    handlers.Remove(id);
    return taken;
}

}  // namespace Velmor
