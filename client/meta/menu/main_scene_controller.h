#pragma once

#include <string>

#include "client/services/lifecycle/initializable.h"
#include "client/services/scenes/scene_controller_base.h"

namespace Velmor {
class IVelmorLogger;
}

namespace Shared::Data {
class ITimeProvider;
}

namespace Code::Network {
class IClientPlayerStorage;
}

namespace Code::Services {
class IActiveStageService;
class IAnalyticsService;
class IAudioVolumeManager;
class IAvailableNpcService;
class ICharacterImageProvider;
class ICustomSceneManager;
class IPanelController;
class ISelectedCharacterProvider;
class IShopItemProvider;
}  // namespace Code::Services

namespace Code::Meta {

/// Makes sure that there is a profile, starts the menu's services and opens the main panel.
class MainSceneController final : public Services::SceneControllerBase {
public:
    static void Describe(Engine::Schema<MainSceneController>& schema);

    /// Loads a battle in whichever mode was chosen last.
    void StartMatch();

private:
    Base::Task<> Initialize() override;
    Base::Task<bool> InitializeChild() override;
    void FlushChild() override;

    Base::Task<Services::Result> InitializeServices();
    void SendAnalytics(std::string loadingStepName);

    Engine::Injected<Services::IPanelController> _panelController;
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
    Engine::Injected<Velmor::IVelmorLogger> _logger;
    Engine::Injected<Services::IAudioVolumeManager> _audioVolumeManager;
    Engine::Injected<Services::IAnalyticsService> _analyticsService;
    Engine::Injected<Shared::Data::ITimeProvider> _timeProvider;
    Engine::Injected<Services::ICharacterImageProvider> _characterImageProvider;
    Engine::Injected<Services::ISelectedCharacterProvider> _selectedCharacterProvider;
    Engine::Injected<Services::IShopItemProvider> _shopItemProvider;
    Engine::Injected<Services::ICustomSceneManager> _sceneManager;
    Engine::Injected<Services::IAvailableNpcService> _availableNpcService;
    Engine::Injected<Services::IActiveStageService> _activeStageService;

    std::string _currentLoadingStep = "unknown";
};

}  // namespace Code::Meta
