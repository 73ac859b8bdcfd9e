/*
 * Fills the project container with the services and configurations that scenes draw on, and tells
 * the schema which serialized names fill the installer's fields. InstallBindings drives it: the
 * network module first, then the free functions, which pair interfaces with classes and need
 * nothing but the container, and last the two member functions, which bind objects held in the
 * installer's own fields. Those fields must therefore be filled before InstallBindings runs. A
 * failure at any step is logged and passed on to the caller.
 */
#include "client/app/project_installer.h"

#include "client/app/launch_settings.h"
#include "client/battle/effects/particles_invoker.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "client/network/network_installer.h"
#include "client/services/ads/ad_network_manager.h"
#include "client/services/ads/ad_sdk_init.h"
#include "client/services/analytics/analytics_service.h"
#include "client/services/audio/audio_volume_manager.h"
#include "client/services/audio/vibration_service.h"
#include "client/services/economy/booster_timers_provider.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "client/services/economy/shop_item_provider.h"
#include "client/services/economy/wallet_provider.h"
#include "client/services/frame_update/frame_updater.h"
#include "client/services/images/character_image_provider.h"
#include "client/services/images/icon_configuration.h"
#include "client/services/images/sprite_manager.h"
#include "client/services/lifecycle/dependency_injector.h"
#include "client/services/options/game_options.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "client/services/social/rate_us_service.h"
#include "client/services/social/social_service.h"
#include "client/services/social/store_review_flow.h"
#include "client/services/stages/active_stage_service.h"
#include "client/services/stages/available_npc_service.h"
#include "client/services/stages/boss_info_provider.h"
#include "client/services/stages/npc_info_provider.h"
#include "client/services/stages/stage_info_provider.h"
#include "client/services/start/file_storage_provider.h"
#include "client/services/start/time_provider.h"
#include "client/services/stats/project_stats_provider.h"
#include "client/services/stats/selected_character_provider.h"
#include "client/services/storage/internet_connection_status_provider.h"
#include "client/services/timers/delay_awaiter.h"
#include "client/services/timers/timer_manager.h"
#include "client/services/ui_events/ui_event_dispatcher.h"
#include "client/services/values/global_parameters.h"
#include "engine/engine.h"

namespace Code::App {
namespace {

using namespace Services;

// Callers ask for the interface on the left. The class on the right is named nowhere else in the
// installation, so an implementation is swapped by changing its one line here.
void BindTools(Engine::Container& container) {
    container.Bind<IDependencyInjector>().To<DependencyInjector, Engine::Container>();
    container.Bind<IGlobalParameterProvider>().To<GlobalParameterProvider>();
    container.Bind<Shared::Data::ITimeProvider>().To<TimeProvider>();
    container.Bind<IDelayAwaiter>().ToNewNode<DelayAwaiter>();
    container.Bind<ITimerService>().To<TimerManager>();
    // Easy to confuse with the next line: IFrameUpdatingService goes to UpdateManager, while
    // IFrameUpdater goes to FrameUpdater and is bound with ToNewNode.
    container.Bind<IFrameUpdatingService>().To<UpdateManager>();
    container.Bind<IFrameUpdater>().ToNewNode<FrameUpdater>();
    // One Bind names both interfaces, so the code that subscribes to UI events and the code that
    // raises them are tied to the same dispatcher. Split into two Binds, they could end up with
    // two dispatchers that do not hear each other.
    container.Bind<IUiEventSubscribeController, IUIEventInvoker>().To<UiEventSubscribeDispatcher>();
}

void BindKits(Engine::Container& container) {
    container.Bind<IInternetConnectionStatusProvider>().To<InternetConnectionStatusProvider>();
    // Serves the network module through its own INetworkAnalytics as well. InstallNetwork has
    // already run by now, so this binding is there for what is resolved later, not for that
    // installation itself.
    container.Bind<IAnalyticsService, Network::INetworkAnalytics>().To<AnalyticsService>();
    container.Bind<IAdNetworkManager>().To<AdNetworkManager, Platform::IAdKit>();
    container.Bind<ISocialService>().To<SocialService>();
    container.Bind<IRateUsService>().To<RateUsService>();
    container.Bind<IStoreReviewFlow>().ToNewNode<StoreReviewFlow>();
}

void BindOptions(Engine::Container& container) {
    container.Bind<IGameOptions>().To<GameOptions>();
    container.Bind<IAudioVolumeManager>().To<AudioVolumeManager>();
    container.Bind<IVibrationService>().To<VibrationService>();
}

void BindProgress(Engine::Container& container) {
    container.Bind<IProjectStatsProvider>().To<ProjectStatsProvider>();
    container.Bind<ISelectedCharacterProvider>().To<SelectedCharacterProvider>();
    container.Bind<IStageInfoProvider>().To<StageInfoProvider>();
    container.Bind<ICurrentStageProvider>().To<CurrentStageProvider>();
    container.Bind<IActiveStageService>().To<ActiveStageService>();
    container.Bind<ICurrentStageHandler>().To<CurrentStageHandler>();
    // IBossConfiguration is bound only in BindConfigurations, which runs after this function, so
    // IBossInfoProvider is not to be resolved before the installation is through. The same holds
    // for NpcInfoProvider and INpsProgressConfiguration below.
    container.Bind<IBossInfoProvider>().To<BossInfoProvider, IBossConfiguration>();
    container.Bind<IAvailableNpcService>().To<AvailableNpcService>();
    container.Bind<INpcInfoProvider>().To<NpcInfoProvider, INpsProgressConfiguration>();

    container.Bind<IHammerCurrencyProvider>().To<HammerCurrencyProvider>();
    container.Bind<IWalletProvider>().To<WalletProvider>();
    container.Bind<IBoosterTimersProvider>().To<BoosterTimersProvider>();
    container.Bind<IShopItemProvider>().To<ShopItemProvider>();

    // The battle's, but the player's character keeps its stats from scene to scene.
    container.Bind<Battle::IPlayerCharacterStatsProvider>().To<Battle::PlayerCharacterStatsProvider>();
}

}  // namespace

// The strings are the keys of the serialized data, the member pointers the places they fill.
// AssetsManager, SceneManager and FileStorageProvider differ from their members' names, so
// renaming a member does not call for a new key, while changing a key means changing the data too.
void ProjectInstaller::Describe(Engine::Schema<ProjectInstaller>& schema) {
    schema.Field("_analyticsConfiguration", &ProjectInstaller::_analyticsConfiguration)
        .Field("_gameOptionsConfiguration", &ProjectInstaller::_gameOptionsConfiguration)
        .Field("_audioManagerConfiguration", &ProjectInstaller::_audioManagerConfiguration)
        .Field("_vibrationConfig", &ProjectInstaller::_vibrationConfig)
        .Field("_lootboxIconConfiguration", &ProjectInstaller::_lootboxIconConfiguration)
        .Field("_currencyIconConfiguration", &ProjectInstaller::_currencyIconConfiguration)
        .Field("_characterImageProvider", &ProjectInstaller::_characterImageProvider)
        .Field("_stagesConfiguration", &ProjectInstaller::_stagesConfiguration)
        .Field("_bossConfiguration", &ProjectInstaller::_bossConfiguration)
        .Field("_npsProgressConfiguration", &ProjectInstaller::_npsProgressConfiguration)
        .Field("_particlesInvokerConfiguration", &ProjectInstaller::_particlesInvokerConfiguration)
        .Field("AssetsManager", &ProjectInstaller::_assetsManager)
        .Field("SceneManager", &ProjectInstaller::_sceneManager)
        .Field("FileStorageProvider", &ProjectInstaller::_fileStorageProvider)
        .Field("_adNetworkInitializationTemplate", &ProjectInstaller::_adNetworkInitializationTemplate)
        .Field("_spriteManager", &ProjectInstaller::_spriteManager);
}

// The try spans the whole body. Nothing is undone on failure: when BindComponents throws, the
// network and the four groups before it are already bound.
void ProjectInstaller::InstallBindings(Engine::Container& container) try {
    // The one Resolve of the installation: LaunchSettings must be in the container before this
    // line, as the network needs its values at once.
    Network::InstallNetwork(container, container.Resolve<LaunchSettings>());
    BindTools(container);
    BindKits(container);
    BindOptions(container);
    BindProgress(container);
    BindComponents(container);
    BindConfigurations(container);
} catch (...) {
    Base::Log::Error("{}", Base::ErrorText());
    // A bare throw passes on the same exception with its type kept, so the caller can still tell
    // failures apart.
    throw;
}

// Each star follows a reference that the schema filled, so these four must be set by now. The
// container is given the existing objects and does not choose a class for them.
void ProjectInstaller::BindComponents(Engine::Container& container) const {
    container.Bind<IAssetsManager>().ToInstance(*_assetsManager);
    container.Bind<ISpriteManager>().ToInstance(*_spriteManager);
    container.Bind<ICustomSceneManager>().ToInstance(*_sceneManager);
    container.Bind<IFileStorageProvider>().ToInstance(*_fileStorageProvider);
    // The reference itself is handed over, not dereferenced like the four above, because AdSdkInit
    // is bound as a template and not as a ready instance.
    container.Bind<AdSdkInit>().ToTemplate(_adNetworkInitializationTemplate);
}

// Const, because only the container changes. The fields are passed as shared pointers, without a
// star.
void ProjectInstaller::BindConfigurations(Engine::Container& container) const {
    container.Bind<IAnalyticsConfiguration>().ToInstance(_analyticsConfiguration);
    container.Bind<IGameOptionsConfiguration>().ToInstance(_gameOptionsConfiguration);
    container.Bind<IAudioManagerConfiguration>().ToInstance(_audioManagerConfiguration);
    container.Bind<IVibrationConfig>().ToInstance(_vibrationConfig);
    container.Bind<ILootboxIconConfiguration>().ToInstance(_lootboxIconConfiguration);
    container.Bind<ICurrencyIconConfiguration>().ToInstance(_currencyIconConfiguration);
    // A provider by its interface, yet bound here and not in BindProgress, because the object
    // comes ready from the installer's data.
    container.Bind<ICharacterImageProvider>().ToInstance(_characterImageProvider);
    container.Bind<IStagesConfiguration>().ToInstance(_stagesConfiguration);
    container.Bind<IBossConfiguration>().ToInstance(_bossConfiguration);
    container.Bind<INpsProgressConfiguration>().ToInstance(_npsProgressConfiguration);
    container.Bind<Battle::IParticlesInvokerConfiguration>().ToInstance(_particlesInvokerConfiguration);
}

}  // namespace Code::App
