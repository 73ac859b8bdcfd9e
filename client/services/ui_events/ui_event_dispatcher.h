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

    virtual bool IsAlive() const = 0;
    virtual bool IsSameAs(const UiEventHandler& other) const = 0;
    virtual Base::Task<> Call(const UiEvent& message) const = 0;
};

/// A handler is a method of a component, `Subscribe(this, &Overlay::OnStarsChanged)`, that takes its event by value.
/// Subscribing it twice keeps one, and one whose object is gone is not called.
class IUiEventSubscribeController {
public:
    virtual ~IUiEventSubscribeController() = default;

    template <std::derived_from<UiEvent> T, std::derived_from<Engine::Object> Owner>
    void Subscribe(Owner* owner, Base::Task<> (Owner::*method)(T)) {
        Add(typeid(T), std::make_shared<MethodHandler<T, Owner>>(owner, method));
    }

    template <std::derived_from<UiEvent> T, std::derived_from<Engine::Object> Owner>
    void Unsubscribe(Owner* owner, Base::Task<> (Owner::*method)(T)) {
        Remove(typeid(T), MethodHandler<T, Owner>(owner, method));
    }

private:
    template <class T, class Owner>
    class MethodHandler final : public UiEventHandler {
    public:
        using Method = Base::Task<> (Owner::*)(T);

        MethodHandler(Owner* owner, Method method) : _owner(owner), _method(method) {}

        bool IsAlive() const override { return static_cast<bool>(_owner); }
        bool IsSameAs(const UiEventHandler& other) const override {
            const auto* same = dynamic_cast<const MethodHandler*>(&other);
            return same && same->_owner == _owner && same->_method == _method;
        }
        Base::Task<> Call(const UiEvent& message) const override {
            return (*_owner.*_method)(static_cast<const T&>(message));
        }

    private:
        Engine::Ref<Owner> _owner;
        Method _method;
    };

    virtual void Add(std::type_index type, std::shared_ptr<UiEventHandler> handler) = 0;
    virtual void Remove(std::type_index type, const UiEventHandler& handler) = 0;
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
    virtual Base::Task<> Dispatch(std::type_index type, const UiEvent& message) = 0;
};

/// The bus on which services tell widgets of changes, and can wait until those have been shown.
class UiEventSubscribeDispatcher final : public IUiEventSubscribeController,
                                         public IUIEventInvoker,
                                         public Base::TaskScope {
private:
    using Handlers = std::vector<std::shared_ptr<UiEventHandler>>;

    void Add(std::type_index type, std::shared_ptr<UiEventHandler> handler) override;
    void Remove(std::type_index type, const UiEventHandler& handler) override;
    Base::Task<> Dispatch(std::type_index type, const UiEvent& message) override;

    std::vector<Base::Task<>> StartHandlers(std::type_index type, const UiEvent& message);

    std::unordered_map<std::type_index, Handlers> _handlersByType;
};

}  // namespace Code::Services
