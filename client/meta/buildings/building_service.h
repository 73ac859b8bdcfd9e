#pragma once

#include <string>

#include "base/ordered_map.h"
#include "client/services/lifecycle/initializable.h"
#include "engine/container/injected.h"
#include "engine/scene/ref.h"

namespace Platform {
class ISettingsStore;
}
namespace Code::Services {
class IAdNetworkManager;
class IHammerCurrencyProvider;
}  // namespace Code::Services

namespace Code::Meta {

class IBuildingHandler;
class IBuildingInfoProvider;
class IBuildingItem;
class IBuildingProvider;

/// Sells the buildings, keeps the built ones between runs, and locks those that wait for others.
class IBuildingService : public Services::IInitializable {
public:
    /// Takes the hammers or shows the ad. A purchase that falls through costs nothing.
    virtual Base::Task<> BuyBuilding(Engine::Ref<IBuildingItem> item) = 0;
};

class BuildingService final : public IBuildingService, public Base::TaskScope {
public:
    /// Each index is followed by a semicolon: "3;0;7;".
    static constexpr std::string_view kBuiltIndexesKey = "built_indexes";

    static void Describe(Engine::Schema<BuildingService>& schema);

    Base::Task<bool> Initialize() override;
    void Flush() override;

    Base::Task<> BuyBuilding(Engine::Ref<IBuildingItem> item) override;

private:
    Base::Task<> BuyWithAd(Engine::Ref<IBuildingItem> item);
    void BuyWithHammers(IBuildingItem& item);
    void FinishBuyBuilding(IBuildingItem& item);
    void RefreshLocks() const;
    bool CheckLock(int index) const;
    void Load();
    void Store(const Base::OrderedSet<int>& indexes) const;

    Engine::Injected<Services::IHammerCurrencyProvider> _hammerCurrencyProvider;
    Engine::Injected<IBuildingProvider> _buildingProvider;
    Engine::Injected<IBuildingInfoProvider> _buildingInfoProvider;
    Engine::Injected<IBuildingHandler> _buildingHandler;
    Engine::Injected<Services::IAdNetworkManager> _adManager;
    Engine::Injected<Platform::ISettingsStore> _store;

    /// Also those that no plot carries: another version of the game may have built them.
    Base::OrderedSet<int> _builtIndexes;
};

}  // namespace Code::Meta
