/*
 * Delivers an event to the handlers subscribed to its exact class. The dispatcher finds the
 * container by type, and the container starts its live handlers in the order they subscribed, then
 * waits for them all. Adding creates a container on demand; removing or dispatching for an unknown
 * type does nothing.
 */
#include "client/services/ui_events/ui_event_dispatcher.h"

#include <algorithm>

#include "framework/serialization/serialization_errors.h"

namespace Code::Services {

void EventHandlerContainer::Add(std::shared_ptr<UiEventHandler> handler) {
    Check(*handler);
    // Purges handlers whose component is gone. Between two adds the list may hold such handlers,
    // which `StartHandlers` skips.
    std::erase_if(_handlers, [](const auto& known) { return !known->IsAlive(); });
    if (std::ranges::none_of(_handlers, [&](const auto& known) { return known->IsSameAs(*handler); })) {
        _handlers.push_back(std::move(handler));
    }
}

void EventHandlerContainer::Remove(const UiEventHandler& handler) {
    Check(handler);
    std::erase_if(_handlers, [&](const auto& known) { return known->IsSameAs(handler); });
}

void EventHandlerContainer::Check(const UiEventHandler& handler) const {
    // `Call` casts the message to the handler's class without a check, so a handler of another
    // class must not enter the list.
    if (handler.MessageType() != _messageType) {
        throw Velmor::InvalidCastError(handler.MessageType(), _messageType);
    }
}

Base::Task<> EventHandlerContainer::Invoke(const UiEvent& message) {
    const std::vector<Base::Task<>> running = StartHandlers(message);

    std::exception_ptr firstError;
    // The loop goes on after a failure, so that the remaining handlers are awaited too; the first
    // error in list order is the one raised.
    for (const Base::Task<>& handler : running) {
        try {
            co_await handler;
        } catch (const Base::OperationCanceled&) {
            // Its widget is gone, and has nothing left to show.
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

// A handler may unsubscribe another while they are called: that one is then left out.
std::vector<Base::Task<>> EventHandlerContainer::StartHandlers(const UiEvent& message) const {
    std::vector<Base::Task<>> running;
    // Iterates a copy, because a handler may subscribe or unsubscribe others during `Call` and so
    // change `_handlers`. One added meanwhile waits for the next event.
    for (const auto& handler : Handlers(_handlers)) {
        const bool isStillSubscribed = std::ranges::find(_handlers, handler) != _handlers.end();
        if (isStillSubscribed && handler->IsAlive()) running.push_back(handler->Call(message));
    }
    return running;
}

void UiEventSubscribeDispatcher::Add(const std::type_info& type, std::shared_ptr<UiEventHandler> handler) {
    // Builds the container only for a new type. Map entries keep their address when others are
    // added, so a running `Invoke` keeps its container.
    _handlersByType.try_emplace(std::type_index(type), type).first->second.Add(std::move(handler));
}

void UiEventSubscribeDispatcher::Remove(const std::type_info& type, const UiEventHandler& handler) {
    const auto container = _handlersByType.find(std::type_index(type));
    if (container != _handlersByType.end()) container->second.Remove(handler);
}

Base::Task<> UiEventSubscribeDispatcher::Dispatch(const std::type_info& type, const UiEvent& message) {
    const auto container = _handlersByType.find(std::type_index(type));
    if (container == _handlersByType.end()) return Base::Completed();
    return container->second.Invoke(message);
}

}  // namespace Code::Services
