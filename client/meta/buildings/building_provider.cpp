/*
 * Finds the plots below its node once, in `Initialize`, and serves them by index from then on.
 */
#include "client/meta/buildings/building_provider.h"

#include "base/log.h"
#include "client/meta/buildings/building_item.h"
#include "engine/engine.h"

namespace Code::Meta {

Base::Task<bool> BuildingProvider::Initialize() {
    for (IBuildingItem* item : GetNode().GetComponentsInChildren<IBuildingItem>()) {
        // A plot refused here is missing from `Buildings` as well, so it is neither restored,
        // locked nor counted.
        if (_buildingItemByIndex.TryAdd(item->Index(), item)) continue;
        Base::Log::Error("[BuildingProvider] Duplicate building index! [Name: {}] [Index: {}]", item->Name(),
                         item->Index());
    }
    co_return true;
}

IBuildingItem* BuildingProvider::TryGet(int index) const {
    const auto* item = _buildingItemByIndex.Find(index);
    return item ? item->Get() : nullptr;
}

}  // namespace Code::Meta
