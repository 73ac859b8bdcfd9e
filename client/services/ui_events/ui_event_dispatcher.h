#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/task.h"
#include "client/services/ui_events/ui_events.h"
#include "engine/scene/ref.h"

namespace Code::Services {

/// One method of one object, for events of one class.
class UiEventHandler {
public:
    virtual ~UiEventHandler() = default;

    /// The class of event that it takes.
    virtual const std::type_info& MessageType() const = 0;
    virtual bool IsAlive() const = 0;
    virtual bool IsSameAs(const UiEventHandler& other) const = 0;
    virtual Base::Task<> Call(const UiEvent& message) const = 0;
};

/// A method of a component that takes its event by value. It reads as gone once the component is.
template <class T, class Owner>
class UiEventMethodHandler final : public UiEventHandler {
public:
    using Method = Base::Task<> (Owner::*)(T);

    UiEventMethodHandler(Owner* owner, Method method) : _owner(owner), _method(method) {}

    const std::type_info& MessageType() const override { return typeid(T); }
    bool IsAlive() const override { return static_cast<bool>(_owner); }
    bool IsSameAs(const UiEventHandler& other) const override {
        const auto* same = dynamic_cast<const UiEventMethodHandler*>(&other);
        return same && same->_owner == _owner && same->_method == _method;
    }
    Base::Task<> Call(const UiEvent& message) const override {
        return (*_owner.*_method)(static_cast<const T&>(message));
    }

private:
    Engine::Ref<Owner> _owner;
    Method _method;
};

/// The handlers of one class of event: a set, so adding one twice keeps one. Its invokes end with it.
class EventHandlerContainer final : public Base::TaskScope {
public:
    explicit EventHandlerContainer(const std::type_info& messageType) : _messageType(messageType) {}

    /// Raises `Velmor::InvalidCastError` for a handler of another class.
    void Add(std::shared_ptr<UiEventHandler> handler);
    void Remove(const UiEventHandler& handler);
    /// Starts every handler, then completes when all have ended, and fails then if one has failed. `message` is not
    /// used after the handlers have started.
    Base::Task<> Invoke(const UiEvent& message);

private:
    using Handlers = std::vector<std::shared_ptr<UiEventHandler>>;

    void Check(const UiEventHandler& handler) const;
    std::vector<Base::Task<>> StartHandlers(const UiEvent& message) const;

    const std::type_info& _messageType;
    Handlers _handlers;
};

/// A handler is a method of a component, `Subscribe(this, &Overlay::OnStarsChanged)`, that takes its event by value.
/// Subscribing it twice keeps one, and one whose object is gone is not called.
class IUiEventSubscribeController {
public:
    virtual ~IUiEventSubscribeController() = default;

    template <std::derived_from<UiEvent> T, std::derived_from<Engine::Object> Owner>
    void Subscribe(Owner* owner, Base::Task<> (Owner::*method)(T)) {
        Add(typeid(T), std::make_shared<UiEventMethodHandler<T, Owner>>(owner, method));
    }

    template <std::derived_from<UiEvent> T, std::derived_from<Engine::Object> Owner>
    void Unsubscribe(Owner* owner, Base::Task<> (Owner::*method)(T)) {
        Remove(typeid(T), UiEventMethodHandler<T, Owner>(owner, method));
    }

private:
    virtual void Add(const std::type_info& type, std::shared_ptr<UiEventHandler> handler) = 0;
    virtual void Remove(const std::type_info& type, const UiEventHandler& handler) = 0;
};

class IUIEventInvoker {
public:
    virtual ~IUIEventInvoker() = default;

    /// Starts every handler of exactly the class `T`. Completes when all have ended, and fails then if one has failed.
    template <std::derived_from<UiEvent> T>
    Base::Task<> Invoke(const T& message) {
        return Dispatch(typeid(T), message);
    }

private:
    virtual Base::Task<> Dispatch(const std::type_info& type, const UiEvent& message) = 0;
};

/// The bus on which services tell widgets of changes, and can wait until those have been shown.
class UiEventSubscribeDispatcher final : public IUiEventSubscribeController, public IUIEventInvoker {
private:
    void Add(const std::type_info& type, std::shared_ptr<UiEventHandler> handler) override;
    void Remove(const std::type_info& type, const UiEventHandler& handler) override;
    Base::Task<> Dispatch(const std::type_info& type, const UiEvent& message) override;

    /// Made on first use, and never removed.
    std::unordered_map<std::type_index, EventHandlerContainer> _handlersByType;
};

}  // namespace Code::Services
