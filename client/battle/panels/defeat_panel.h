/*
 * Declares a panel built on the ad offer, with two ways to respawn and one way home. The template
 * supplies the widgets and fade times, and the container the services. The fields at the end carry
 * the state of the current opening from OnOpen to Update.
 */
#pragma once

#include <optional>
#include <string>

#include "base/signal.h"
#include "client/battle/panels/ad_offer_panel.h"
#include "engine/container/injected.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine
namespace Code::Network {
class IRoomApi;
}
namespace Code::Services {
class ICustomSceneManager;
class IGlobalParameterProvider;
}  // namespace Code::Services

namespace Code::Battle {

class ICharacterManager;
class IDisconnectManager;
class IGameFinishService;
class IGameLoopProcessor;
class IGameStatsProvider;
class ILoadMainSceneProcessor;
class IPlayerCharacterStatsProvider;
class IRepositoryContainer;

/// Names the killer and offers another life, free or for an ad. No ending opens it at present.
class DefeatPanel final : public AdOfferPanel {
public:
    static void Describe(Engine::Schema<DefeatPanel>& schema);

    void OnFreeRespawnButton();
    // Waits for the ad to end, and respawns only if it was watched successfully.
    Base::Task<> OnAdsRespawnButton();

private:
    void OnCreate() override;
    void OnOpen() override;
    void Update() override;

    void CheckRespawnButtons();
    std::string KillerName() const;
    // Empty when the killer, its player index or its record can't be found.
    std::optional<std::string> KillerNickname() const;
    void Respawn();
    Base::Task<> GoHome();

    Engine::Ref<Engine::CanvasGroup> _respawnGroup;
    // Length of the fade in clock time, counted from the end of the delay.
    float _showTime = 0;
    // Time after opening during which the group stays hidden.
    float _showDelay = 0;
    Engine::Ref<Engine::Button> _homeButton;
    Engine::Ref<Engine::Text> _maxFreeRespawnsText;
    Engine::Ref<Engine::Text> _currentFreeRespawnsText;
    Engine::Ref<Engine::Text> _killerText;

    Engine::Injected<IGameStatsProvider> _gameStatsProvider;
    Engine::Injected<IPlayerCharacterStatsProvider> _playerCharacterStatsProvider;
    Engine::Injected<ICharacterManager> _characterManager;
    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<IGameLoopProcessor> _gameLoopProcessor;
    Engine::Injected<IGameFinishService> _gameFinishService;
    Engine::Injected<IDisconnectManager> _disconnectManager;
    Engine::Injected<ILoadMainSceneProcessor> _loadMainSceneProcessor;
    Engine::Injected<Services::IGlobalParameterProvider> _globalParameterProvider;
    Engine::Injected<Services::ICustomSceneManager> _sceneManager;
    Engine::Injected<Network::IRoomApi> _roomApi;

    // Clock time of the latest opening; the fade is measured from it.
    float _openTime = 0;
    // Set when the fade is complete. Update then leaves the group alone until the next opening
    // clears it.
    bool _isRespawnGroupShown = false;
    Base::Connection _homeClicked;
};

}  // namespace Code::Battle
