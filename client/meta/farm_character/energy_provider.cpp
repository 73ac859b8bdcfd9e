/*
 * Keeps the energy amount in memory and in the settings store, and sends an event whenever it is
 * set. Initialize only reads and announces; Add and TakeAway also save.
 */
#include "client/meta/farm_character/energy_provider.h"

#include "base/numeric.h"
#include "client/services/ui_events/ui_event_dispatcher.h"
#include "engine/engine.h"
#include "platform/settings/settings_store.h"

namespace Code::Meta {
namespace {

constexpr std::string_view kAmountKey = "energy_amount";

}  // namespace

void EnergyProvider::Describe(Engine::Schema<EnergyProvider>& schema) {
    schema.Inject(&EnergyProvider::_uiEventInvoker, &EnergyProvider::_store);
}

Base::Task<bool> EnergyProvider::Initialize() {
    Announce(_store->GetInt(kAmountKey));
    co_return true;
}

void EnergyProvider::Add(int count) {
    // Saturating keeps the sum in range: 2147483640 plus 100 gives 2147483647.
    Change(Base::SaturatingAdd(_amount, count));
}

void EnergyProvider::TakeAway(int count) {
    Change(Base::SaturatingSubtract(_amount, count));
}

void EnergyProvider::Announce(int amount) {
    // Set before the event, so listeners find the new amount.
    _amount = amount;
    _uiEventInvoker->Invoke(Services::EnergyChangedUiEvent(amount));
}

void EnergyProvider::Change(int amount) {
    Announce(amount);
    _store->SetInt(kAmountKey, _amount);
    _store->Save();
}

}  // namespace Code::Meta
