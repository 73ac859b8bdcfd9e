#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <unordered_map>

#include <fmt/core.h>

#include "framework/messages/message.h"

// A server's way from bytes to typed handlers. The client has registries of its own, in client/network/peer/.

namespace Velmor::Handling {

/// A message has no handler, or its handler failed.
struct MessageProcessingException : Base::WrappingError {
    using WrappingError::WrappingError;
};

struct MessageResult {
    std::unique_ptr<MessageBase> DeserializedMessage;
    /// What the typed handler answered.
    bool Handled = false;
};

template <class TMessage, class TContext>
class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;

    virtual bool Handle(const TMessage& message, Base::Guid sessionId, TContext& context) = 0;
};

/// A handler that starts from a message's bytes.
template <class TContext>
class IMessageDataHandler {
public:
    virtual ~IMessageDataHandler() = default;

    virtual MessageResult Handle(const ISerializer& serializer, ByteSpan data, Base::Guid sessionId,
                                 TContext& context) = 0;
};

/// Reads a `TMessage` for its typed handler.
template <class TMessage, class TContext>
class MessageHandler final : public IMessageDataHandler<TContext> {
public:
    using TypedHandler = std::shared_ptr<IMessageHandler<TMessage, TContext>>;

    explicit MessageHandler(TypedHandler handler) : _handler(std::move(handler)) {}

    static std::unique_ptr<IMessageDataHandler<TContext>> Get(TypedHandler handler) {
        return std::make_unique<MessageHandler>(std::move(handler));
    }

    MessageResult Handle(const ISerializer& serializer, ByteSpan data, Base::Guid sessionId,
                         TContext& context) override {
        auto message = std::make_unique<TMessage>(serializer.DeserializeAs<TMessage>(data));
        const bool handled = _handler->Handle(*message, sessionId, context);
        return {std::move(message), handled};
    }

private:
    TypedHandler _handler;
};

template <class TContext>
class IMessageHandlersRegistry {
public:
    virtual ~IMessageHandlersRegistry() = default;

    /// Raises `DuplicateKeyError` for a second handler of a code.
    virtual void RegisterHandler(std::uint16_t messageCode,
                                 std::unique_ptr<IMessageDataHandler<TContext>> messageHandler) = 0;
};

/// One handler per operation code. Once they are all registered, any number of threads may route.
template <class TContext>
class MessagesRouter final : public IMessageHandlersRegistry<TContext> {
public:
    static int BuildKey(std::uint16_t messageCode) { return messageCode; }

    void RegisterHandler(std::uint16_t messageCode,
                         std::unique_ptr<IMessageDataHandler<TContext>> messageHandler) override {
        if (!_handlersMap.try_emplace(BuildKey(messageCode), std::move(messageHandler)).second) {
            throw Base::DuplicateKeyError();
        }
    }

    /// Every failure is a `MessageProcessingException`.
    MessageResult Route(const ISerializer& serializer, std::uint16_t opCode, ByteSpan data, Base::Guid sessionId,
                        TContext& context) const {
        const auto handler = _handlersMap.find(BuildKey(opCode));
        if (handler == _handlersMap.end()) {
            throw MessageProcessingException(fmt::format("Message with code {}  not supported.", opCode));
        }
        try {
            return handler->second->Handle(serializer, data, sessionId, context);
        } catch (...) {
            throw MessageProcessingException(fmt::format("Error processing with code {}", opCode),
                                             std::current_exception());
        }
    }

private:
    std::unordered_map<int, std::unique_ptr<IMessageDataHandler<TContext>>> _handlersMap;
};

/// Knows a server's handlers, and registers them in its `Initialize`.
template <class TContext>
class MessagesDispatcherBase {
public:
    virtual ~MessagesDispatcherBase() = default;

    void Initialize(IMessageHandlersRegistry<TContext>& registry) {
        _messageHandlersRegistry = &registry;
        Initialize();
    }

protected:
    template <class TMessage>
    void RegisterHandler(std::shared_ptr<IMessageHandler<TMessage, TContext>> handler) {
        _messageHandlersRegistry->RegisterHandler(TMessage::kOperationCode,
                                                  MessageHandler<TMessage, TContext>::Get(std::move(handler)));
    }

private:
    virtual void Initialize() = 0;

    IMessageHandlersRegistry<TContext>* _messageHandlersRegistry = nullptr;
};

namespace MessagesRouterFactory {

/// The dispatcher is gone when this returns, so its handlers must not refer to it.
template <class TContext, std::derived_from<MessagesDispatcherBase<TContext>> TDispatcher>
MessagesRouter<TContext> Create() {
    MessagesRouter<TContext> router;
    TDispatcher dispatcher;
    static_cast<MessagesDispatcherBase<TContext>&>(dispatcher).Initialize(router);
    return router;
}

}  // namespace MessagesRouterFactory
}  // namespace Velmor::Handling
