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

/// The start-up that the scenes between battles share, the main menu and the farm: it makes sure that there is a
/// profile, starts the scene's services, gets the stage ready, reports the menu as shown and starts the sound; then
/// the scene opens what it shows.
class HomeSceneController : public Services::SceneControllerBase {
public:
    static void Describe(Engine::Schema<HomeSceneController>& schema);

protected:
    /// What follows once the sound has started.
    virtual Base::Task<> OpenScene() = 0;

    Engine::Injected<Services::IPanelController> _panelController;
    Engine::Injected<Services::IAnalyticsService> _analyticsService;
    Engine::Injected<Services::ICharacterImageProvider> _characterImageProvider;
    Engine::Injected<Services::ISelectedCharacterProvider> _selectedCharacterProvider;
    /// Flushed, though neither scene starts it.
    Engine::Injected<Services::IShopItemProvider> _shopItemProvider;

private:
    Base::Task<> Initialize() final;
    void SendAnalytics(std::string loadingStepName);

    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
    Engine::Injected<Shared::Data::ITimeProvider> _timeProvider;
    Engine::Injected<Services::IAvailableNpcService> _availableNpcService;
    Engine::Injected<Services::IActiveStageService> _activeStageService;
    Engine::Injected<Services::IAudioVolumeManager> _audioVolumeManager;

    std::string _currentLoadingStep = "unknown";
};

}  // namespace Code::Meta
