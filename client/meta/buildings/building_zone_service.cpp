/*
 * Opens parts of the farm by removing a zone's blockers once all its plots are built. The service
 * first lets each zone collect its plots and then refreshes them all, as it does again on each
 * later `RefreshControllers`. The first refresh reads `IsBuilt`, so saved buildings should be
 * restored before it.
 */
#include "client/meta/buildings/building_zone_service.h"

#include <algorithm>

#include "client/meta/buildings/building_item.h"
#include "client/services/ads/ad_network_manager.h"
#include "engine/engine.h"

namespace Code::Meta {

void BuildingZoneController::Describe(Engine::Schema<BuildingZoneController>& schema) {
    schema.Field("_blockers", &BuildingZoneController::_blockers).Inject(&BuildingZoneController::_adManager);
}

void BuildingZoneController::CollectItems() {
    const auto items = GetNode().GetComponentsInChildren<IBuildingItem>();
    _zoneBuildingItems.assign(items.begin(), items.end());
}

void BuildingZoneController::RefreshZone() {
    // True for an empty list as well, so a zone whose plots are not yet collected would drop its
    // blockers.
    const bool complete = std::ranges::all_of(_zoneBuildingItems, [](const auto& item) { return item->IsBuilt(); });
    for (const auto& blocker : _blockers) blocker->SetActive(!complete);
    // With several complete zones the player still sees one ad: the others are refused while it shows.
    if (complete && _initRefresh)
        _adManager->TryShowAd(Services::AdNetworkManager::INTERSTITIALS_PLACEMENT_ID, "open_new_zone");
    // Set last, so that a zone already complete at the start opens without an ad.
    _initRefresh = true;
}

void BuildingZoneService::Describe(Engine::Schema<BuildingZoneService>& schema) {
    schema.Field("_buildingZoneControllers", &BuildingZoneService::_buildingZoneControllers);
}

Base::Task<bool> BuildingZoneService::Initialize() {
    for (const auto& controller : _buildingZoneControllers) controller->CollectItems();
    RefreshControllers();
    co_return true;
}

void BuildingZoneService::RefreshControllers() {
    for (const auto& controller : _buildingZoneControllers) controller->RefreshZone();
}

}  // namespace Code::Meta
