#pragma once

#include <string>

#include "client/services/scenes/scene_controller_base.h"
#include "engine/container/injected.h"

namespace Code::Network {
class IClientPlayerStorage;
}
namespace Code::Services {
class IActiveStageService;
class IAnalyticsService;
class IAudioVolumeManager;
class IAvailableNpcService;
class ICharacterImageProvider;
class IPanelController;
class ISelectedCharacterProvider;
class IShopItemProvider;
}  // namespace Code::Services
namespace Shared::Data {
class ITimeProvider;
}

namespace Code::Meta {

class IBuildingProgressService;
class IBuildingProvider;
class IBuildingService;
class IBuildingZoneService;
class IFarmCharacterManager;

/// Starts the farm, where the player lands after start-up and after every battle.
class FarmSceneController final : public Services::SceneControllerBase {
public:
    static void Describe(Engine::Schema<FarmSceneController>& schema);

private:
    Base::Task<> Initialize() override;
    Base::Task<bool> InitializeChild() override;
    void FlushChild() override;

    void SendAnalytics(std::string loadingStepName);

    Engine::Injected<Services::IPanelController> _panelController;
    Engine::Injected<IFarmCharacterManager> _farmCharacterManager;
    Engine::Injected<IBuildingService> _buildingService;
    Engine::Injected<IBuildingProvider> _buildingProvider;
    Engine::Injected<IBuildingZoneService> _buildingZoneService;
    Engine::Injected<IBuildingProgressService> _buildingProgressService;
    Engine::Injected<Services::IShopItemProvider> _shopItemProvider;
    Engine::Injected<Services::IAvailableNpcService> _availableNpcService;
    Engine::Injected<Services::IActiveStageService> _activeStageService;
    Engine::Injected<Services::ICharacterImageProvider> _characterImageProvider;
    Engine::Injected<Services::ISelectedCharacterProvider> _selectedCharacterProvider;
    Engine::Injected<Services::IAudioVolumeManager> _audioVolumeManager;
    Engine::Injected<Services::IAnalyticsService> _analyticsService;
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
    Engine::Injected<Shared::Data::ITimeProvider> _timeProvider;

    std::string _currentLoadingStep = "unknown";
};

}  // namespace Code::Meta
