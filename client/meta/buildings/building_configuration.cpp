/*
 * Binds the building configuration to its serialized fields and builds a lookup by building index
 * from it. The lookup stores addresses of the configuration's own entries, not copies.
 */
#include "client/meta/buildings/building_configuration.h"

#include "base/log.h"
#include "engine/engine.h"

namespace Code::Meta {

void BuildingInfo::Describe(Engine::Schema<BuildingInfo>& schema) {
    schema.Field("_name", &BuildingInfo::_name)
        .Field("_buildingIndex", &BuildingInfo::_buildingIndex)
        .Field("_dependencies", &BuildingInfo::_dependencies);
}

void BuildingConfiguration::Describe(Engine::Schema<BuildingConfiguration>& schema) {
    schema.Field("_builtVibration", &BuildingConfiguration::_builtVibration)
        .Field("_builtParticleId", &BuildingConfiguration::_builtParticleId)
        .Field("_builtSound", &BuildingConfiguration::_builtSound)
        .Field("_buildingInfos", &BuildingConfiguration::_buildingInfos);
}

BuildingInfoProvider::BuildingInfoProvider(const IBuildingConfiguration& configuration) {
    for (const BuildingInfo& info : configuration.Get()) {
        // TryAdd refuses an index that is already present. With two infos for index 3, the first
        // stays reachable and the second is only reported.
        if (_infoByIndex.TryAdd(info.BuildingIndex(), &info)) continue;
        Base::Log::Error("[Code::Meta::BuildingInfoProvider] Duplicate building info! [Index: {}]",
                         info.BuildingIndex());
    }
}

const BuildingInfo* BuildingInfoProvider::TryGet(int buildingIndex) const {
    const auto* info = _infoByIndex.Find(buildingIndex);
    // Find gives a pointer to the stored pointer, hence the one dereference.
    return info ? *info : nullptr;
}

}  // namespace Code::Meta
