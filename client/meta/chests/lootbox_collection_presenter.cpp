/*
 * Fills a list with one view for each loot box kind in stock, and lets each view open a box of its
 * kind. The list hands its own injected services on to its views, since their schema injects none.
 * A view then follows the ad state by itself: it checks when enabled, when it is given a box, when
 * an ad becomes ready and after an opening.
 */
#include "client/meta/chests/lootbox_collection_presenter.h"

#include "client/meta/chests/holdings.h"
#include "client/meta/menu/locked_call.h"
#include "client/services/ads/ad_network_manager.h"
#include "client/services/economy/lootbox_opener.h"
#include "client/services/images/icon_configuration.h"
#include "client/services/values/global_parameters.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Meta {

void PlayerLootboxPresenter::Describe(Engine::Schema<PlayerLootboxPresenter>& schema) {
    schema.Field("_name", &PlayerLootboxPresenter::_name)
        .Field("_count", &PlayerLootboxPresenter::_count)
        .Field("_lootboxIcon", &PlayerLootboxPresenter::_lootboxIcon)
        .Field("_openButton", &PlayerLootboxPresenter::_openButton)
        .Field("_onAdsAvailable", &PlayerLootboxPresenter::_onAdsAvailable)
        .Field("_onNoAds", &PlayerLootboxPresenter::_onNoAds);
}

// Has to come before `OnCreate` and `OnEnable`, which already use the storage and the ad manager.
void PlayerLootboxPresenter::Inject(Services::ILootboxOpener& lootboxOpener,
                                    Shared::Data::IStorageContainer& storageContainer,
                                    Services::IAdNetworkManager& adManager,
                                    Services::ILootboxIconConfiguration& lootboxIconConfiguration) {
    _lootboxOpener = lootboxOpener;
    _storageContainer = storageContainer;
    _adManager = adManager;
    _lootboxIconConfiguration = lootboxIconConfiguration;
}

void PlayerLootboxPresenter::OnCreate() {
    _clicked = _openButton->OnClick().Connect([this] { OnOpenButton(); });
    // Read once per view, so a later change of the parameter does not reach a view that exists.
    _showAdsForLootbox = Shared::Data::StorageHelpers::GetParameterValue<bool>(
        *_storageContainer->RequireStorage(), Services::GlobalParameterNames::OPEN_CHEST_FOR_ADS);
}

void PlayerLootboxPresenter::OnEnable() {
    // The check comes first because the event is not heard while the view is disabled, and an ad
    // may have become ready meanwhile.
    CheckAds();
    _adReady = _adManager->RewardedAdIsReadyEvent().Connect([this] { CheckAds(); });
}

void PlayerLootboxPresenter::Set(const Shared::Data::PlayerLootBox& lootBox) {
    _lootboxId = lootBox.LootBoxId;
    _name->SetText(GetName(_lootboxId));
    _count->SetText(fmt::format("x{}", lootBox.Quantity));
    // Without an icon for this id, the image keeps the sprite it had.
    if (const auto icon = _lootboxIconConfiguration->TryGet(_lootboxId)) _lootboxIcon->SetSprite(*icon);
    CheckAds();
}

std::string PlayerLootboxPresenter::GetName(int lootBoxId) const {
    return Holdings::LootboxName(*_storageContainer, lootBoxId, GetType().Name);
}

// The ad state matters only if the parameter is on: with it off, `_onAdsAvailable` fires even when
// no ad is ready.
void PlayerLootboxPresenter::CheckAds() {
    (!_showAdsForLootbox || IsRewardedAdReady(*_adManager) ? _onAdsAvailable : _onNoAds).Invoke();
}

Base::Task<> PlayerLootboxPresenter::OnOpenButton() {
    co_await LockedCall(*this, _openButton, [this] { return _lootboxOpener->OpenLootBox(_lootboxId); });
    // The opening may have changed whether an ad is ready, so the view is brought up to date
    // whatever the call gave.
    CheckAds();
}

void LootboxCollectionPresenter::Describe(Engine::Schema<LootboxCollectionPresenter>& schema) {
    schema.Inherit<ListPresenter>().Inject(
        &LootboxCollectionPresenter::_storageContainer, &LootboxCollectionPresenter::_lootboxOpener,
        &LootboxCollectionPresenter::_lootboxIconConfiguration, &LootboxCollectionPresenter::_adManager);
}

void LootboxCollectionPresenter::Set(const Velmor::EntityDictionary<Shared::Data::PlayerLootBox>& lootBoxes) {
    // The old entries go first, and the empty notice is settled last, once the kinds in stock have
    // been shown.
    Reset();
    for (const auto& lootBox : lootBoxes) {
        if (lootBox.Quantity > 0) Show(lootBox);
    }
    ShowEmptyNotice();
}

void LootboxCollectionPresenter::InjectView(PlayerLootboxPresenter& view) {
    view.Inject(*_lootboxOpener, *_storageContainer, *_adManager, *_lootboxIconConfiguration);
}

}  // namespace Code::Meta
