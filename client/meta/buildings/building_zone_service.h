#pragma once

#include <vector>

#include "client/services/lifecycle/initializable.h"
#include "engine/container/injected.h"
#include "engine/scene/component.h"

namespace Code::Services {
class IAdNetworkManager;
}

namespace Code::Meta {

class IBuildingItem;

/// Keeps its blockers up until every plot below its node is built.
class BuildingZoneController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BuildingZoneController>& schema);

    void CollectItems();
    /// Every refresh of a complete zone but the first asks for an interstitial ad.
    void RefreshZone();

private:
    std::vector<Engine::Ref<Engine::Node>> _blockers;

    Engine::Injected<Services::IAdNetworkManager> _adManager;

    std::vector<Engine::Ref<IBuildingItem>> _zoneBuildingItems;
    bool _initRefresh = false;
};

class IBuildingZoneService : public Services::IInitializable {
public:
    virtual void RefreshControllers() = 0;
};

/// The farm's zones, in the order in which they are refreshed.
class BuildingZoneService final : public Engine::Component, public IBuildingZoneService {
public:
    static void Describe(Engine::Schema<BuildingZoneService>& schema);

    Base::Task<bool> Initialize() override;
    void Flush() override {}

    void RefreshControllers() override;

private:
    std::vector<Engine::Ref<BuildingZoneController>> _buildingZoneControllers;
};

}  // namespace Code::Meta
