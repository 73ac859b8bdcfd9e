#include "client/services/start/start_scene_post_resolve_action.h"

#include "base/text.h"
#include "client/services/ads/ad_network_manager.h"
#include "client/services/analytics/analytics_service.h"
#include "client/services/audio/audio_volume_manager.h"
#include "client/services/audio/vibration_service.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "client/services/images/character_image_provider.h"
#include "client/services/images/icon_configuration.h"
#include "client/services/options/game_options.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "client/services/social/social_service.h"
#include "client/services/stages/active_stage_service.h"
#include "client/services/stages/stage_info_provider.h"
#include "client/services/start/gdpr_panel.h"
#include "client/services/timers/timer_manager.h"
#include "engine/engine.h"
#include "framework/scheduling/pending_task.h"
#include "platform/application/application.h"
#include "platform/kits/vibrator.h"
#include "platform/settings/settings_store.h"

namespace Code::Services {
namespace {

namespace Step = GameLoadingStepNames;

// A battle's periodic work is short-living, and must not destroy itself in a long one.
constexpr std::chrono::hours kShortLivingTaskLimit{3};

}  // namespace

void StartScenePostResolveAction::Describe(Engine::Schema<StartScenePostResolveAction>& schema) {
    using Self = StartScenePostResolveAction;
    schema.Field("finishedEvent", &Self::_finishedEvent).Field("failedEvent", &Self::_failedEvent);
    schema.Inject(&Self::_sceneManager, &Self::_gameOptions, &Self::_audioVolumeManager, &Self::_analyticsService,
                  &Self::_adNetworkManager, &Self::_panelController, &Self::_vibrationConfig, &Self::_timerService,
                  &Self::_frameUpdatingService, &Self::_lootboxIconConfiguration, &Self::_currencyIconConfiguration,
                  &Self::_characterImageProvider, &Self::_currentStageProvider, &Self::_activeStageService,
                  &Self::_stageInfoProvider, &Self::_hammerCurrencyProvider, &Self::_socialService);
    schema.Inject(&Self::_application, &Self::_settings, &Self::_adKit, &Self::_vibrator);
}

void StartScenePostResolveAction::OnApplicationQuit() {
    _adNetworkManager->Flush();
    _currentStageProvider->Flush();
    _hammerCurrencyProvider->Flush();
}

Base::Task<> StartScenePostResolveAction::PostResolveAction() {
    bool hasStarted = false;
    try {
        hasStarted = co_await ProcessAction();
    } catch (...) {
        Base::Log::CurrentError("start-up");
    }
    (hasStarted ? _finishedEvent : _failedEvent).Invoke();
}

template <class Work>
Base::Task<bool> StartScenePostResolveAction::RunGuardedStep(std::string name, Work work) {
    SendAnalytics(std::move(name));
    try {
        co_await work();
        co_return true;
    } catch (const std::exception& error) {
        Base::Log::CurrentError(_currentLoadingStep);
        _analyticsService->ReportProgressError(_currentLoadingStep, error.what());
        co_return false;
    }
}

Base::Task<bool> StartScenePostResolveAction::ProcessAction() {
    const auto startOptions = [this] { return _gameOptions->Initialize(); };
    const auto startAudio = [this] { return _audioVolumeManager->Initialize(); };
    const auto loadFarm = [this] { return _sceneManager->LoadSceneAndSetActive(CustomSceneEnum::Farm); };

    _application->SetScreenSleepAllowed(false);
    Velmor::PendingTask::DurationMonitoringTime(kShortLivingTaskLimit);
    if (!co_await _analyticsService->Initialize()) Base::Log::Error("[AnalyticsService] initialization failed");
    if (!co_await RunGuardedStep(Step::GAME_OPTIONS_INITIALIZATION, startOptions)) co_return false;
    if (!co_await RunGuardedStep(Step::AUDIO_MANAGER_INITIALIZATION, startAudio)) co_return false;

    ConfigurationInitialize();
    co_await _frameUpdatingService->Initialize();
    _vibrator->Initialize();
    co_await InitializeSocialService();
    co_await InitializeAdNetworkManager();
    co_await ShowGdpr();

    co_await _timerService->Initialize();
    co_await _stageInfoProvider->Initialize();
    co_await _currentStageProvider->Initialize();
    co_await _hammerCurrencyProvider->Initialize();
    _activeStageService->LoadStages();
    co_return co_await RunGuardedStep(Step::MAIN_SCENE_LOADING, loadFarm);
}

void StartScenePostResolveAction::ConfigurationInitialize() {
    _lootboxIconConfiguration->Initialize();
    _currencyIconConfiguration->Initialize();
    _vibrationConfig->Initialize();
    _characterImageProvider->Initialize();
}

Base::Task<> StartScenePostResolveAction::InitializeSocialService() {
    SendAnalytics(Step::SOCIAL_INITIALIZATION);
    const bool isInitialized = co_await _socialService->Initialize();
    Base::Log::Error("Social init: {}", Base::FlagText(isInitialized));
}

Base::Task<> StartScenePostResolveAction::InitializeAdNetworkManager() {
    SendAnalytics(Step::AD_NETWORK_INITIALIZATION);
    co_await _adNetworkManager->Initialize();
}

Base::Task<> StartScenePostResolveAction::ShowGdpr() {
    if (_settings->GetInt(GdprPanel::GDPR_ACCEPTED_PREFS_KEY) == GdprPanel::kAccepted) co_return;

    // When the kit has no answer nothing is stored, and the next start asks it again.
    const Platform::ConsentDialogState consent = (co_await AdKitConfiguration()).ConsentDialog;
    if (consent == Platform::ConsentDialogState::DoesNotApply) {
        _settings->SetInt(GdprPanel::GDPR_ACCEPTED_PREFS_KEY, GdprPanel::kAccepted);
    } else if (consent == Platform::ConsentDialogState::Applies) {
        const Engine::Ref<GdprPanel> panel = co_await _panelController->Open<GdprPanel>(/*isInStack=*/false);
        const Base::CompletionSource<> closed;
        const Base::Connection connection = panel->CloseEvent().Connect([closed] { closed.TrySetResult(); });
        co_await closed.GetTask();
    }
}

Base::Task<Platform::AdKitConfiguration> StartScenePostResolveAction::AdKitConfiguration() {
    if (const auto configuration = _adKit->Configuration()) co_return *configuration;
    const Base::CompletionSource<Platform::AdKitConfiguration> answer;
    const Base::Connection connection = _adKit->OnInitialized().Connect(
        [answer](const Platform::AdKitConfiguration& configuration) { answer.TrySetResult(configuration); });
    co_return co_await answer.GetTask();
}

void StartScenePostResolveAction::SendAnalytics(std::string name) {
    _currentLoadingStep = std::move(name);
    _analyticsService->ReportProgressState(_currentLoadingStep);
}

}  // namespace Code::Services
