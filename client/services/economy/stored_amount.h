#pragma once

#include <string_view>

#include "client/services/lifecycle/initializable.h"
#include "engine/container/injected.h"

namespace Platform {
class ISettingsStore;
}

namespace Code::Services {

class IUIEventInvoker;

/// Something that the player has so many of. Every change is saved, and told to the user interface.
class IStoredAmount : public IInitializable {
public:
    virtual int Amount() const = 0;
    virtual void Add(int count) = 0;
    /// May leave less than none: the caller checks the price.
    virtual void TakeAway(int count) = 0;
};

class StoredAmount : public virtual IStoredAmount, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<StoredAmount>& schema);

    Base::Task<bool> Initialize() final;
    void Flush() final {}

    int Amount() const final { return _amount; }
    void Add(int count) final;
    void TakeAway(int count) final;

private:
    /// In the settings store.
    virtual std::string_view Key() const = 0;
    virtual void Announce(IUIEventInvoker& invoker) const = 0;

    void Change(int amount);

    Engine::Injected<IUIEventInvoker> _uiEventInvoker;
    Engine::Injected<Platform::ISettingsStore> _store;
    int _amount = 0;
};

}  // namespace Code::Services
