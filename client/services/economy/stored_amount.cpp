/*
 * Holds a saved count in memory: `Initialize` loads it from the settings store, and each later
 * change goes through `Change`, which announces it and then saves it.
 */
#include "client/services/economy/stored_amount.h"

#include "base/numeric.h"
#include "client/services/ui_events/ui_event_dispatcher.h"
#include "engine/engine.h"
#include "platform/settings/settings_store.h"

namespace Code::Services {

void StoredAmount::Describe(Engine::Schema<StoredAmount>& schema) {
    schema.Inject(&StoredAmount::_uiEventInvoker, &StoredAmount::_store);
}

Base::Task<bool> StoredAmount::Initialize() {
    _amount = _store->GetInt(Key());
    Announce(*_uiEventInvoker);
    co_return true;
}

void StoredAmount::Add(int count) {
    Change(Base::SaturatingAdd(_amount, count));
}

void StoredAmount::TakeAway(int count) {
    Change(Base::SaturatingSubtract(_amount, count));
}

// `_amount` is set before `Announce`, so that a subclass or listener reading `Amount()` gets the
// new count.
void StoredAmount::Change(int amount) {
    _amount = amount;
    Announce(*_uiEventInvoker);
    _store->SetInt(Key(), _amount);
    _store->Save();
}

}  // namespace Code::Services
