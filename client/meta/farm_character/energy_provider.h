#pragma once

#include "client/services/economy/stored_amount.h"
#include "client/services/ui_events/ui_event_dispatcher.h"

namespace Code::Meta {

/// The player's energy, which nothing earns or spends yet.
class IEnergyProvider : public virtual Services::IStoredAmount {};

class EnergyProvider final : public Services::StoredAmount, public IEnergyProvider {
private:
    std::string_view Key() const override { return "energy_amount"; }
    void Announce(Services::IUIEventInvoker& invoker) const override {
        invoker.Invoke(Services::EnergyChangedUiEvent(Amount()));
    }
};

}  // namespace Code::Meta
