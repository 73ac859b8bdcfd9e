#include "client/services/ui_events/ui_event_dispatcher.h"

#include <algorithm>

namespace Code::Services {

void UiEventSubscribeDispatcher::Add(std::type_index type, std::shared_ptr<UiEventHandler> handler) {
    Handlers& handlers = _handlersByType[type];
    std::erase_if(handlers, [](const auto& known) { return !known->IsAlive(); });
    if (std::ranges::none_of(handlers, [&](const auto& known) { return known->IsSameAs(*handler); })) {
        handlers.push_back(std::move(handler));
    }
}

void UiEventSubscribeDispatcher::Remove(std::type_index type, const UiEventHandler& handler) {
    std::erase_if(_handlersByType[type], [&](const auto& known) { return known->IsSameAs(handler); });
}

Base::Task<> UiEventSubscribeDispatcher::Dispatch(std::type_index type, const UiEvent& message) {
    // `message` is the caller's: it is not used after the first wait.
    const std::vector<Base::Task<>> running = StartHandlers(type, message);

    std::exception_ptr firstError;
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

std::vector<Base::Task<>> UiEventSubscribeDispatcher::StartHandlers(std::type_index type, const UiEvent& message) {
    const Handlers& subscribed = _handlersByType[type];
    std::vector<Base::Task<>> running;
    for (const auto& handler : Handlers(subscribed)) {
        const bool isStillSubscribed = std::ranges::find(subscribed, handler) != subscribed.end();
        if (isStillSubscribed && handler->IsAlive()) running.push_back(handler->Call(message));
    }
    return running;
}

}  // namespace Code::Services
