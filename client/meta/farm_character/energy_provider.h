#pragma once

#include "client/services/lifecycle/initializable.h"
#include "engine/container/injected.h"

namespace Platform {
class ISettingsStore;
}
namespace Code::Services {
class IUIEventInvoker;
}

namespace Code::Meta {

/// A stored amount of energy, which nothing spends yet. Every change is saved, and raises `EnergyChangedUiEvent`.
class IEnergyProvider : public Services::IInitializable {
public:
    virtual int Amount() const = 0;
    virtual void Add(int count) = 0;
    /// May leave less than none.
    virtual void TakeAway(int count) = 0;
};

class EnergyProvider final : public IEnergyProvider, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<EnergyProvider>& schema);

    Base::Task<bool> Initialize() override;
    void Flush() override {}

    int Amount() const override { return _amount; }
    void Add(int count) override;
    void TakeAway(int count) override;

private:
    void Announce(int amount);
    void Change(int amount);

    Engine::Injected<Services::IUIEventInvoker> _uiEventInvoker;
    Engine::Injected<Platform::ISettingsStore> _store;
    int _amount = 0;
};

}  // namespace Code::Meta
