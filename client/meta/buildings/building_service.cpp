/*
 * Sells plots for hammers or a rewarded ad and keeps the indexes of the built ones in the settings
 * store. `Initialize` reads the indexes, finishes the plots they name and then sets the locks, so
 * the provider must have collected its plots by then. Both ways of paying meet in
 * `FinishBuyBuilding`, which records the building, saves, refreshes the locks and tells the
 * handler.
 */
#include "client/meta/buildings/building_service.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "client/meta/buildings/building_configuration.h"
#include "client/meta/buildings/building_handler.h"
#include "client/meta/buildings/building_item.h"
#include "client/meta/buildings/building_provider.h"
#include "client/services/ads/ad_network_manager.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "engine/engine.h"
#include "platform/settings/settings_store.h"

namespace Code::Meta {

void BuildingService::Describe(Engine::Schema<BuildingService>& schema) {
    schema.Inject(&BuildingService::_hammerCurrencyProvider, &BuildingService::_buildingProvider,
                  &BuildingService::_buildingInfoProvider, &BuildingService::_buildingHandler,
                  &BuildingService::_adManager, &BuildingService::_store);
}

Base::Task<bool> BuildingService::Initialize() {
    Load();
    for (const auto& item : _buildingProvider->Buildings()) {
        if (_builtIndexes.Contains(item->Index()) && !item->IsBuilt()) item->FinishBuild();
    }
    // Comes after the loading, since a lock depends on which buildings stand.
    RefreshLocks();
    co_return true;
}

void BuildingService::Flush() {
    _store->Save();
}

Base::Task<> BuildingService::BuyBuilding(Engine::Ref<IBuildingItem> item) {
    if (item->IsAdsPrice()) {
        co_await BuyWithAd(item);
    } else {
        BuyWithHammers(*item);
    }
}

Base::Task<> BuildingService::BuyWithAd(Engine::Ref<IBuildingItem> item) {
    const auto result =
        co_await _adManager->TryShowAd(Services::AdNetworkManager::REWARDED_PLACEMENT_ID, "buy_building");
    // Any other result, such as a failed ad, resets the plot and records nothing.
    if (result == Services::VideoShowResult::SuccessfullyFinished) {
        FinishBuyBuilding(*item);
    } else {
        item->StopBuild();
    }
}

void BuildingService::BuyWithHammers(IBuildingItem& item) {
    // Checked again, because the amount may have changed while the charge was filling.
    if (_hammerCurrencyProvider->Amount() < item.Price()) {
        item.StopBuild();
    } else if (!item.IsBuilt()) {
        // Paying saves the store. Without the building in it, a crash right then would leave it paid for and unbuilt.
        Base::OrderedSet<int> indexes = _builtIndexes;
        // Added to a copy: in `_builtIndexes` itself it would make `FinishBuyBuilding` take the
        // purchase for a duplicate and leave early.
        indexes.Add(item.Index());
        Store(indexes);
        _hammerCurrencyProvider->TakeAway(item.Price());
        FinishBuyBuilding(item);
    }
}

void BuildingService::FinishBuyBuilding(IBuildingItem& item) {
    item.FinishBuild();
    if (!_builtIndexes.Add(item.Index())) {
        Base::Log::Error("[BuildingService] Duplicate building index! [Building name - {}] [Index - {}]", item.Name(),
                         item.Index());
        return;
    }
    // The hammer path has already stored this text, but the ad path stores it only here.
    Store(_builtIndexes);
    _store->Save();
    RefreshLocks();
    _buildingHandler->OnBuildingBought(item);
}

void BuildingService::RefreshLocks() const {
    for (const auto& item : _buildingProvider->Buildings()) {
        // Built plots are passed over, so only those still to be bought change their lock.
        if (!_builtIndexes.Contains(item->Index()) && !item->IsBuilt()) item->SetLock(CheckLock(item->Index()));
    }
}

bool BuildingService::CheckLock(int index) const {
    const BuildingInfo* info = _buildingInfoProvider->TryGet(index);
    const auto isBuilt = [this](int dependency) { return _builtIndexes.Contains(dependency); };
    // A plot without info, or with no dependencies, is open. With dependencies 0 and 3 it stays
    // locked while only 3 is built, and opens once 0 is built too.
    return info && !std::ranges::all_of(info->Dependencies(), isBuilt);
}

void BuildingService::Load() {
    for (const std::string& part : Base::Split(_store->GetString(kBuiltIndexesKey), ";")) {
        // A piece that is not a number is skipped, and the remaining indexes still load.
        if (const auto index = Base::ParseNumber<int>(part)) _builtIndexes.Add(*index);
    }
}

void BuildingService::Store(const Base::OrderedSet<int>& indexes) const {
    std::string text;
    for (const int index : indexes) text += fmt::format("{};", index);
    // Replaces the whole text in the store; writing it out is left to `Save`.
    _store->SetString(kBuiltIndexesKey, text);
}

}  // namespace Code::Meta
