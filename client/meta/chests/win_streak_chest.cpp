/*
 * Shows a win streak read from the settings store against the maximum from the global parameters,
 * and opens the streak's chest when its button is clicked. The ad state drives both the widget's
 * opacity and the click: without a ready ad, no opening is requested. `Refresh` redraws
 * everything, while the ad event updates only the ad part.
 */
#include "client/meta/chests/win_streak_chest.h"

#include "client/meta/menu/locked_call.h"
#include "client/services/ads/ad_network_manager.h"
#include "client/services/economy/lootbox_opener.h"
#include "client/services/values/global_parameters.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "platform/settings/settings_store.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Meta {

namespace {

// The opacity of the listed graphics while no rewarded ad is ready; with one it is 1.
constexpr float kAlphaWithoutAd = 0.4f;

}  // namespace

void WinStreakChest::Describe(Engine::Schema<WinStreakChest>& schema) {
    schema.Field("_currentWinStreakText", &WinStreakChest::_currentWinStreakText)
        .Field("_neededWinStreakText", &WinStreakChest::_neededWinStreakText)
        .Field("_progressBar", &WinStreakChest::_progressBar)
        .Field("_getButton", &WinStreakChest::_getButton)
        .Field("_canvasRenderers", &WinStreakChest::_canvasRenderers)
        .Field("_onAdsReady", &WinStreakChest::_onAdsReady)
        .Field("_onLoadAds", &WinStreakChest::_onLoadAds)
        .Field("_onNotFull", &WinStreakChest::_onNotFull)
        .Field("_onFull", &WinStreakChest::_onFull)
        .Inject(&WinStreakChest::_storageContainer, &WinStreakChest::_lootboxOpener, &WinStreakChest::_adManager,
                &WinStreakChest::_store);
}

void WinStreakChest::OnCreate() {
    _connections += _getButton->OnClick().Connect([this] { OnGetButton(); });
    _connections += _adManager->RewardedAdIsReadyEvent().Connect([this] { CheckAdsReady(); });
    Refresh();
}

void WinStreakChest::Refresh() {
    CheckAdsReady();
    // Read from the store on each refresh, so a streak that changes elsewhere shows only after the
    // next `Refresh`.
    const int current = _store->GetInt(kWinStreakKey);
    const int needed = Shared::Data::StorageHelpers::GetParameterValue<int>(
        *_storageContainer->RequireStorage(), Services::GlobalParameterNames::WIN_STREAK_MAX);

    _currentWinStreakText->SetText(std::to_string(current));
    _neededWinStreakText->SetText(std::to_string(needed));
    // A streak of 3 with 5 needed fills 0.6 of the bar. A maximum of 0 or less gives a full bar
    // and avoids dividing by zero.
    _progressBar->SetFillAmount(needed > 0 ? static_cast<float>(current) / static_cast<float>(needed) : 1);
    (current == needed ? _onFull : _onNotFull).Invoke();
}

// Not a mere query: each call also sets the opacity and fires one of the two ad events.
bool WinStreakChest::CheckAdsReady() {
    const bool isReady = IsRewardedAdReady(*_adManager);
    SetAlphaCanvases(isReady ? 1 : kAlphaWithoutAd);
    (isReady ? _onAdsReady : _onLoadAds).Invoke();
    return isReady;
}

void WinStreakChest::SetAlphaCanvases(float value) {
    for (const auto& graphic : _canvasRenderers) graphic->SetOpacity(value);
}

Base::Task<> WinStreakChest::OnGetButton() {
    // Asked again at the click, since the state shown may be older than the ad manager's.
    if (CheckAdsReady()) {
        co_await LockedCall(*this, _getButton, [this] { return _lootboxOpener->OpenWinStreakLootBox(); });
    }
    // Runs with or without an opening, so the numbers and the ad state are current afterwards.
    Refresh();
}

}  // namespace Code::Meta
