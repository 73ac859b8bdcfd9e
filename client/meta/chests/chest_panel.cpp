/*
 * Fills the loot box page with the player's ad currency, loot box count and collection, and warns
 * when chests open for ads but none is ready. `Refresh` redraws everything from the wallet and the
 * profile. Between refreshes, the ad manager's event updates only the warning.
 */
#include "client/meta/chests/chest_panel.h"

#include "client/meta/chests/holdings.h"
#include "client/meta/chests/lootbox_collection_presenter.h"
#include "client/meta/chests/win_streak_chest.h"
#include "client/network/backend/player_storage.h"
#include "client/services/ads/ad_network_manager.h"
#include "client/services/economy/wallet_provider.h"
#include "client/services/values/global_parameters.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Meta {

void ChestPanel::Describe(Engine::Schema<ChestPanel>& schema) {
    schema.Inherit<MenuPage>()
        .Field("_lootboxeAmount", &ChestPanel::_lootboxeAmount)
        .Field("_adCurrencyCount", &ChestPanel::_adCurrencyCount)
        .Field("_winStreakChest", &ChestPanel::_winStreakChest)
        .Field("_lootboxCollectionPresenter", &ChestPanel::_lootboxCollectionPresenter)
        .Field("_adsWarningContainer", &ChestPanel::_adsWarningContainer)
        .Inject(&ChestPanel::_walletProvider, &ChestPanel::_playerStorage, &ChestPanel::_adManager,
                &ChestPanel::_storageContainer);
}

void ChestPanel::OnCreate() {
    MenuPage::OnCreate();
    // Read once, when the page is created, so a later change of the parameter does not reach this
    // page.
    _showAdsForLootbox = Shared::Data::StorageHelpers::GetParameterValue<bool>(
        *_storageContainer->RequireStorage(), Services::GlobalParameterNames::OPEN_CHEST_FOR_ADS);
}

Base::Task<> ChestPanel::InitializeChild(Services::PanelProperties /*properties*/) {
    Refresh();
    // The event reports only later changes; the current state was already shown by `Refresh`.
    // `OnClose` ends the connection.
    _adReady = _adManager->RewardedAdIsReadyEvent().Connect([this] { CheckAds(); });
    return Base::Completed();
}

void ChestPanel::Refresh() {
    _adCurrencyCount->SetText(std::to_string(_walletProvider->GetWalletQuantity(CurrencyIds::kAd)));
    _lootboxeAmount->SetText(std::to_string(Holdings::LootboxAmount(*_playerStorage)));
    // The profile has to be present whenever the page is refreshed.
    _lootboxCollectionPresenter->Set(Base::Required(_playerStorage->Get(), "The profile").LootBoxes);
    CheckAds();
}

void ChestPanel::CheckAds() {
    _adsWarningContainer->SetActive(_showAdsForLootbox && !IsRewardedAdReady(*_adManager));
}

}  // namespace Code::Meta
