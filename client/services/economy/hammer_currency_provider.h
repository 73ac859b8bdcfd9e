#pragma once

#include "client/services/lifecycle/initializable.h"
#include "engine/container/injected.h"

namespace Platform {
class ISettingsStore;
}

namespace Code::Services {

class IUIEventInvoker;

/// The hammers that battles earn and buildings cost. Every change is saved, and raises `StarsChangedUiEvent`.
class IHammerCurrencyProvider : public IInitializable {
public:
    virtual int Amount() const = 0;
    virtual void Add(int count) = 0;
    /// May leave less than none: the caller checks the price.
    virtual void TakeAway(int count) = 0;
};

class HammerCurrencyProvider final : public IHammerCurrencyProvider, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<HammerCurrencyProvider>& schema);

    Base::Task<bool> Initialize() override;
    void Flush() override {}

    int Amount() const override { return _amount; }
    void Add(int count) override;
    void TakeAway(int count) override;

private:
    void Announce(int amount);
    void Change(int amount);

    Engine::Injected<IUIEventInvoker> _uiEventInvoker;
    Engine::Injected<Platform::ISettingsStore> _store;
    int _amount = 0;
};

}  // namespace Code::Services
