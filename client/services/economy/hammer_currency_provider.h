#pragma once

#include "client/services/economy/stored_amount.h"
#include "client/services/ui_events/ui_event_dispatcher.h"

namespace Code::Services {

/// The hammers that battles earn and buildings cost.
class IHammerCurrencyProvider : public virtual IStoredAmount {};

class HammerCurrencyProvider final : public StoredAmount, public IHammerCurrencyProvider {
private:
    // Players' saves call the hammers stars.
    std::string_view Key() const override { return "star_amount"; }
    void Announce(IUIEventInvoker& invoker) const override { invoker.Invoke(StarsChangedUiEvent(Amount())); }
};

}  // namespace Code::Services
