/*
 * Keeps the number of hammers in memory, announces it to the UI and stores it in the settings.
 */
#include "client/services/economy/hammer_currency_provider.h"

#include "base/numeric.h"
#include "client/services/ui_events/ui_event_dispatcher.h"
#include "engine/engine.h"
#include "platform/settings/settings_store.h"

namespace Code::Services {
namespace {

// Players' saves call the hammers stars.
constexpr std::string_view kAmountKey = "star_amount";

}  // namespace

void HammerCurrencyProvider::Describe(Engine::Schema<HammerCurrencyProvider>& schema) {
    schema.Inject(&HammerCurrencyProvider::_uiEventInvoker, &HammerCurrencyProvider::_store);
}

Base::Task<bool> HammerCurrencyProvider::Initialize() {
    // Announces the stored amount without writing it back.
    Announce(_store->GetInt(kAmountKey));
    co_return true;
}

void HammerCurrencyProvider::Add(int count) {
    // Stops at the limit of `int` where a plain sum would overflow.
    Change(Base::SaturatingAdd(_amount, count));
}

void HammerCurrencyProvider::TakeAway(int count) {
    Change(Base::SaturatingSubtract(_amount, count));
}

void HammerCurrencyProvider::Announce(int amount) {
    // Set before the event, so a listener that asks for the amount gets the new one.
    _amount = amount;
    _uiEventInvoker->Invoke(StarsChangedUiEvent(amount));
}

void HammerCurrencyProvider::Change(int amount) {
    // Listeners run before the amount is stored and saved.
    Announce(amount);
    _store->SetInt(kAmountKey, _amount);
    _store->Save();
}

}  // namespace Code::Services
