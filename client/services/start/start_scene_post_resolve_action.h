/*
 * Runs the startup from the moment the scene is ready: `OnSceneReady` calls `PostResolveAction`,
 * and the work is split into coroutine steps that may suspend and resume in later frames. The
 * services it works with are injected, not created here. The name of the current step and the two
 * events belong to the component, so they live no longer than it does.
 */
#pragma once

#include <string>

#include "engine/data/data_event.h"
#include "engine/scene/component.h"
#include "platform/kits/ad_kit.h"

namespace Platform {
// A forward declaration is enough for these, since the header only holds them through `Injected`;
// a source that calls them must include their own headers. `IAdKit` isn't among them, as it comes
// with `ad_kit.h`.
class IApplication;
class ISettingsStore;
class IVibrator;
}  // namespace Platform

namespace Code::Services {

class IActiveStageService;
class IAdNetworkManager;
class IAnalyticsService;
class IAudioVolumeManager;
class ICharacterImageProvider;
class ICurrencyIconConfiguration;
class ICurrentStageProvider;
class ICustomSceneManager;
class IFrameUpdatingService;
class IGameOptions;
class IHammerCurrencyProvider;
class ILootboxIconConfiguration;
class IPanelController;
class ISocialService;
class IStageInfoProvider;
class ITimerService;
class IVibrationConfig;

/// Starts the project's services one after another, asks for consent, and loads the farm. A service that answers false
/// doesn't stop it; one that raises does.
class StartScenePostResolveAction final : public Engine::Component {
public:
    static void Describe(Engine::Schema<StartScenePostResolveAction>& schema);

private:
    // The returned task isn't kept, so nothing here waits for the startup or sees its outcome.
    // Whoever needs to know must learn it another way, such as from the events below.
    void OnSceneReady() override { PostResolveAction(); }
    void OnApplicationQuit() override;

    Base::Task<> PostResolveAction();
    /// False when a step has failed, and reported that.
    Base::Task<bool> ProcessAction();
    void ConfigurationInitialize();
    Base::Task<> InitializeSocialService();
    Base::Task<> InitializeAdNetworkManager();
    Base::Task<> ShowGdpr();
    // Shares its name with the type it yields. Inside this class the bare name finds the method,
    // so the type must be written with `Platform::`.
    Base::Task<Platform::AdKitConfiguration> AdKitConfiguration();

    /// Reports the step, and the error of `work` if it has one.
    template <class Work>
    Base::Task<bool> RunGuardedStep(std::string name, Work work);
    void SendAnalytics(std::string name);

    Engine::Injected<ICustomSceneManager> _sceneManager;
    Engine::Injected<IGameOptions> _gameOptions;
    Engine::Injected<IAudioVolumeManager> _audioVolumeManager;
    Engine::Injected<IAnalyticsService> _analyticsService;
    Engine::Injected<IAdNetworkManager> _adNetworkManager;
    Engine::Injected<IPanelController> _panelController;
    Engine::Injected<IVibrationConfig> _vibrationConfig;
    Engine::Injected<ITimerService> _timerService;
    Engine::Injected<IFrameUpdatingService> _frameUpdatingService;
    Engine::Injected<ILootboxIconConfiguration> _lootboxIconConfiguration;
    Engine::Injected<ICurrencyIconConfiguration> _currencyIconConfiguration;
    Engine::Injected<ICharacterImageProvider> _characterImageProvider;
    Engine::Injected<ICurrentStageProvider> _currentStageProvider;
    Engine::Injected<IActiveStageService> _activeStageService;
    Engine::Injected<IStageInfoProvider> _stageInfoProvider;
    Engine::Injected<IHammerCurrencyProvider> _hammerCurrencyProvider;
    Engine::Injected<ISocialService> _socialService;

    Engine::Injected<Platform::IApplication> _application;
    Engine::Injected<Platform::ISettingsStore> _settings;
    Engine::Injected<Platform::IAdKit> _adKit;
    Engine::Injected<Platform::IVibrator> _vibrator;

    /// For the loading screen.
    Engine::DataEvent<> _finishedEvent;
    Engine::DataEvent<> _failedEvent;
    // Has a readable value from the start, so that a reader who comes before any step is named
    // gets "unknown" and not an empty text.
    std::string _currentLoadingStep = "unknown";
};

}  // namespace Code::Services
