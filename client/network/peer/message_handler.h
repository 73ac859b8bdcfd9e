#pragma once

#include <map>
#include <mutex>

#include "base/ordered_map.h"
#include "client/network/peer/message_type.h"

namespace Velmor {

/// A message couldn't be read, or its handler failed.
struct MessageHandleException : Base::WrappingError {
    using WrappingError::WrappingError;

    /// Wraps the error being handled.
    static MessageHandleException InHandler(std::uint16_t operationCode, std::string_view handlerName);
};

struct EventHandler {
    MessageCallback Handler;
    bool CallOnce = false;
};

/// Handlers by operation code. Safe from any thread, and from inside a handler.
///
/// A message goes to the handlers that were registered when its dispatch began and still are at their turn. So one that
/// sends the next request isn't answered with the response that it is handling.
class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;

    template <class T>
    Base::Guid RegisterOperationHandler(std::function<void(const T&)> handler, bool callOnce = false) {
        return RegisterHandler(MessageType::Of<T>(), CallbackOf(std::move(handler)), callOnce);
    }
    /// The first type that is registered for a code decides how that code is read.
    virtual Base::Guid RegisterHandler(const MessageType& type, MessageCallback handler, bool callOnce) = 0;
    /// False when it wasn't registered.
    virtual bool UnregisterOperationHandler(Base::Guid id) = 0;

    /// `message` begins with its code, and is read only if a handler wants it. False when the code never had one.
    /// A failure skips the remaining handlers and raises `MessageHandleException`.
    virtual bool ProcessMessage(std::uint16_t operationCode, ByteSpan message) = 0;
    /// The same for a message that never was bytes.
    virtual bool ProcessMessage(const MessageBase& message) = 0;
};

class MessageHandler final : public IMessageHandler {
public:
    explicit MessageHandler(std::shared_ptr<const ISerializer> serializer = std::make_shared<BinarySerializer>())
        : _serializer(std::move(serializer)) {}

    Base::Guid RegisterHandler(const MessageType& type, MessageCallback handler, bool callOnce) override;
    bool UnregisterOperationHandler(Base::Guid id) override { return Take(id) != nullptr; }
    bool ProcessMessage(std::uint16_t operationCode, ByteSpan message) override;
    bool ProcessMessage(const MessageBase& message) override;

private:
    using Registration = std::shared_ptr<const EventHandler>;

    struct Operation {
        MessageType Type;
        Base::OrderedMap<Base::Guid, Registration> Handlers;
    };

    bool Dispatch(std::uint16_t operationCode, const std::function<const MessageBase&(const MessageType&)>& read);
    bool IsRegistered(Base::Guid id) const;
    Registration Take(Base::Guid id);

    const std::shared_ptr<const ISerializer> _serializer;

    mutable std::mutex _mutex;
    std::map<std::uint16_t, Operation> _operations;
    std::map<Base::Guid, std::uint16_t> _handlerIdToOperationCodes;
};

}  // namespace Velmor
