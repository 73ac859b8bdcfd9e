/*
 * Declares the farm's overlay: button handlers, the star count and the start of a battle, hung on
 * the create, initialize, close and destroy steps of CustomPanelBase. FarmSceneController opens it
 * last, once the character is spawned and the controls panel is open. The injected services are
 * held by interface, so their headers are not needed here.
 */
#pragma once

#include "base/signal.h"
#include "client/services/panels/custom_panel_base.h"
#include "client/services/ui_events/ui_events.h"
#include "engine/container/injected.h"

namespace Code::Battle {
class CameraController;
class ICameraControllerProvider;
}  // namespace Code::Battle
namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Code::Services {
class IAnalyticsService;
class ICustomSceneManager;
class IHammerCurrencyProvider;
class IProjectStatsProvider;
class ISelectedCharacterProvider;
class IUiEventSubscribeController;
}  // namespace Code::Services

namespace Code::Meta {

class NpcUnlockWidget;
class StageWidget;

/// What is always on the farm's screen: the hammers, the stages, and the buttons that lead elsewhere.
class FarmOverlayPanel final : public Services::CustomPanelBase {
public:
    static void Describe(Engine::Schema<FarmOverlayPanel>& schema);

    // The portals call these too. Only the first request counts.
    void OnSingleButton();
    void OnMultiplayerButton();

private:
    void OnCreate() override;
    // A panel that is closed and then destroyed stops the counting twice, so StopCountingHammers
    // has to bear a repeated call.
    void OnDestroy() override { StopCountingHammers(); }
    Base::Task<> InitializeChild(Services::PanelProperties properties) override;
    void OnClose() override { StopCountingHammers(); }

    Base::Task<> StartBattle(int gameParameterId);
    void OnSettingsButton();
    void OnZoomButton();
    // The message is taken by value because a coroutine keeps its own copy; a reference could
    // dangle after the first suspension, when the sender has moved on.
    Base::Task<> OnStarChanged(Services::StarsChangedUiEvent message);
    void StopCountingHammers();
    // Gives a reference, so callers have no null to test; the farm's camera must exist before this
    // is called.
    Battle::CameraController& Camera() const;

    Engine::Ref<Engine::Text> _starAmount;
    Engine::Ref<Engine::Button> _singleButton;
    Engine::Ref<Engine::Button> _multiplayerButton;
    Engine::Ref<Engine::Button> _settingsButton;
    Engine::Ref<Engine::Button> _zoomButton;
    Engine::Ref<Engine::Node> _loadingContainer;
    float _zoomMin = 0;
    float _zoomMax = 0;
    Engine::Ref<StageWidget> _stageWidget;
    Engine::Ref<NpcUnlockWidget> _npcUnlockWidget;

    Engine::Injected<Services::IHammerCurrencyProvider> _hammerCurrencyProvider;
    Engine::Injected<Services::IAnalyticsService> _analyticsService;
    Engine::Injected<Services::ICustomSceneManager> _sceneManager;
    Engine::Injected<Services::IUiEventSubscribeController> _uiEventSubscribeController;
    Engine::Injected<Services::ISelectedCharacterProvider> _selectedCharacterProvider;
    Engine::Injected<Services::IProjectStatsProvider> _projectStatsProvider;
    Engine::Injected<Battle::ICameraControllerProvider> _cameraControllerProvider;

    Base::Connections _clicks;
    // Starts false, so the panel begins in the state that is not the maximum zoom.
    bool _isZoomMax = false;
};

}  // namespace Code::Meta
