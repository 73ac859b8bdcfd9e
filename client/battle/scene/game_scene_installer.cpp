/*
 * Tells the container what stands behind the interfaces that the battle's classes ask for.
 * InstallBindings hands one container to a row of file-local functions, grouped by subject, and
 * last to BindSceneData, a member because it needs the fields that Describe exposes. Binding just
 * records a choice and objects are made later, on demand, so a group may rely on an interface that
 * a later group binds. To names a class to create, ToComponentInScene a component that the scene
 * holds, ToTemplate an object to make a new one from, and ToInstance an object that exists
 * already.
 */
#include "client/battle/scene/game_scene_installer.h"

#include "client/battle/alerts/alert_manager.h"
#include "client/battle/attack/attack_event_emulator.h"
#include "client/battle/attack/player_sex_handler.h"
#include "client/battle/attack/player_target_finder.h"
#include "client/battle/boss/active_boss_provider.h"
#include "client/battle/boss/boss_battle_configuration.h"
#include "client/battle/boss/boss_battle_controller.h"
#include "client/battle/camera/camera_controller.h"
#include "client/battle/character/character.h"
#include "client/battle/disconnect/disconnect_manager.h"
#include "client/battle/effects/gathered_item_effects_provider.h"
#include "client/battle/effects/item_picked_up_handler.h"
#include "client/battle/effects/particles_invoker.h"
#include "client/battle/effects/sound_invoker.h"
#include "client/battle/finish/game_finish_service.h"
#include "client/battle/finish/game_stats_provider.h"
#include "client/battle/game_loop/attack_handler.h"
#include "client/battle/game_loop/game_loop_processor.h"
#include "client/battle/game_loop/input_handler.h"
#include "client/battle/game_loop/load_main_scene_processor.h"
#include "client/battle/game_loop/player_character_stats_processor.h"
#include "client/battle/game_loop/tired_handler.h"
#include "client/battle/gathering/gathering_item.h"
#include "client/battle/gathering/gathering_item_info_provider.h"
#include "client/battle/gathering/gathering_item_manager.h"
#include "client/battle/gathering/gathering_item_processor.h"
#include "client/battle/health/health_manager.h"
#include "client/battle/hud/alert_widget.h"
#include "client/battle/hud/gui_data_events_receiver.h"
#include "client/battle/input/behaviour_update_invoker.h"
#include "client/battle/input/input_provider.h"
#include "client/battle/input/keyboard_input_handler.h"
#include "client/battle/leaderboard/leaderboard_service.h"
#include "client/battle/movement_sync/character_transform_data_provider.h"
#include "client/battle/movement_sync/character_update_manager.h"
#include "client/battle/movement_sync/interpolation_manager.h"
#include "client/battle/quests/quest_giver.h"
#include "client/battle/quests/quest_handler.h"
#include "client/battle/quests/quest_icon_provider.h"
#include "client/battle/quests/quest_tracker.h"
#include "client/battle/repositories/local_repository_updater.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/repositories/synced_repository.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/room_flow/player_manager.h"
#include "client/battle/room_flow/room_flow_controller.h"
#include "client/battle/room_flow/server_time_manager.h"
#include "client/battle/scene/connected_status_refresher.h"
#include "client/battle/score/character_level_manager.h"
#include "client/battle/score/combo_service.h"
#include "client/battle/score/score_service.h"
#include "client/battle/spawning/character_manager.h"
#include "client/battle/spawning/character_scene_nodes_manager.h"
#include "client/battle/spawning/nickname_provider.h"
#include "client/battle/spawning/spawn_manager.h"
#include "client/battle/timer/game_timer_service.h"
#include "client/battle/updates/character_processors.h"
#include "client/battle/updates/gathering_items_repository.h"
#include "client/battle/updates/player_processors.h"
#include "client/battle/updates/scene_object_processors.h"
#include "client/battle/updates/updates_receiver.h"
#include "client/network/room/connection_status_provider.h"
#include "client/network/room/room_api.h"
#include "client/services/panels/panel_handler.h"
#include "client/services/probes/fps_provider.h"
#include "client/services/probes/ping_provider.h"
#include "client/services/scenes/hierarchy_navigator.h"
#include "platform/application/random.h"

namespace Code::Battle {
namespace {

using Engine::Container;

// Binds the local picture of the room and the handlers for changes to it. A class can reach a
// repository through IRepositoryContainer instead of asking for it directly:
// CharacterLevelManager::UpdateLevel gets a character's experience by way of
// LiveCharacterRepository() on that container.
void BindRoomState(Container& container) {
    container.Bind<IPlayerRepository>().To<PlayerRepository>();
    container.Bind<ILiveCharacterRepository>().To<LiveCharacterRepository>();
    container.Bind<ISceneObjectRepository>().To<SceneObjectRepository>();
    container.Bind<IDeadCharacterRepository>().To<DeadCharacterRepository>();
    container.Bind<IGatheringItemsRepository>().To<GatheringItemsRepository>();
    container.Bind<IRepositoryContainer>().To<RepositoryContainer>();
    container.Bind<ILocalRepositoryUpdater>().To<LocalRepositoryUpdater>();
    container.Bind<IUpdatesReceiver>().To<UpdatesReceiver>();
    // The handlers are bound per kind of record and kind of change. Players and live characters
    // have all three of inserted, updated and deleted, scene objects have no updated one, and dead
    // characters have just the inserted one.
    container.Bind<IPlayerDeletedProcessor>().To<PlayerDeletedProcessor>();
    container.Bind<IPlayerInsertedProcessor>().To<PlayerInsertedProcessor>();
    container.Bind<IPlayerUpdatedProcessor>().To<PlayerUpdatedProcessor>();
    container.Bind<ILiveCharacterInsertedProcessor>().To<LiveCharacterInsertedProcessor>();
    container.Bind<ILiveCharacterUpdatedProcessor>().To<LiveCharacterUpdatedProcessor>();
    container.Bind<ILiveCharacterDeletedProcessor>().To<LiveCharacterDeletedProcessor>();
    container.Bind<IDeadCharacterInsertedProcessor>().To<DeadCharacterInsertedProcessor>();
    container.Bind<ISceneObjectInsertedProcessor>().To<SceneObjectInsertedProcessor>();
    container.Bind<ISceneObjectDeletedProcessor>().To<SceneObjectDeletedProcessor>();
    // GameSceneController has this one injected, since it is the class that fills the repositories
    // at the start of a battle.
    container.Bind<IRepositoryInitializedProcessor>().To<RepositoryInitializedProcessor>();
}

void BindRoomFlow(Container& container) {
    // GameScenePostResolveAction injects this interface, so the room API is made as the scene
    // loads and not at its first use by the controller. The same goes for ICharacterUpdateManager
    // below.
    container.Bind<Network::IRoomApi>().To<Network::RoomApi>();
    container.Bind<IRoomFlowController>().To<RoomFlowController>();
    // LevelUpHandler compares MyCharacterIndex() from here with the index it is given, to tell the
    // player's own character from the others.
    container.Bind<IMyRoomInfoProvider>().To<MyRoomInfoProvider>();
    container.Bind<IPlayerManager>().To<PlayerManager>();
    container.Bind<IServerTimeManager>().To<ServerTimeManager>();
    // The types after the implementation name what it depends on, where classes such as
    // LevelUpHandler list theirs in Describe. The scheduler, the logger and the connection status
    // are not bound in this installer, so the container has to get them from elsewhere. If the
    // dependencies of the class change, this list has to change with them.
    container.Bind<ICharacterUpdateManager>()
        .To<CharacterUpdateManager, Velmor::ITaskScheduler, Velmor::IVelmorLogger,
            Network::IConnectionStatusProvider>();
    // This and the next binding form a chain: the transform data provider needs the interpolation
    // manager, which needs the server time manager. Asking for the first therefore makes all
    // three.
    container.Bind<IInterpolationManager>().To<InterpolationManager, IServerTimeManager>();
    container.Bind<ICharacterTransformDataProvider>().To<CharacterTransformDataProvider, IInterpolationManager>();
    // The component has to be present in the battle scene, because this form of binding looks for
    // it there and does not create it from the class.
    container.Bind<IDisconnectManager>().ToComponentInScene<DisconnectManager>();
    // Both probes belong to the general services but are bound here, so they live as long as the
    // battle scene and not as long as the application.
    container.Bind<Services::IPingProvider>().To<Services::PingProvider>();
    container.Bind<Services::IFpsProvider>().To<Services::FpsProvider>();
}

void BindCharacters(Container& container) {
    // The key is the factory nested in Character, so a class that asks for it receives the means
    // to make characters while the battle runs, not a character. GatheringItem::Factory works the
    // same way.
    container.Bind<Character::Factory>().To<CharacterFactory>();
    container.Bind<ICharacterSceneNodesManager>().ToComponentInScene<CharacterSceneNodesManager>();
    container.Bind<ICharacterManager>().To<CharacterManager>();
    container.Bind<ISpawnManager>().To<SpawnManager>();
    container.Bind<IHealthManager>().To<HealthManager>();
    // INicknamesConfiguration is bound later, in BindSceneData. That order is fine because the
    // provider is not made until something asks for it, after all the groups have run.
    container.Bind<INicknameProvider>().To<NicknameProvider, INicknamesConfiguration, Platform::IRandom>();
    container.Bind<IInputProvider>().To<InputProvider>();
    container.Bind<IInputHandler>().To<InputHandler>();
    container.Bind<IBehaviourUpdateInvoker>().ToComponentInScene<BehaviourUpdateInvoker>();
    container.Bind<IPlayerTargetFinder>().To<PlayerTargetFinder>();
    container.Bind<IAttackEventEmulator>().To<AttackEventEmulator>();
    // GameSceneController takes this handler directly, while the input and targeting services
    // around it are there for other classes to request.
    container.Bind<IAttackHandler>().To<AttackHandler>();
    container.Bind<IPlayerSexHandler>().To<PlayerSexHandler>();
    container.Bind<ITiredHandler>().To<TiredHandler>();
    container.Bind<IPlayerCharacterStatsProcessor>().To<PlayerCharacterStatsProcessor>();
}

void BindItems(Container& container) {
    container.Bind<GatheringItem::Factory>().To<GatheringItemFactory>();
    container.Bind<IGatheringItemManager>().ToComponentInScene<GatheringItemManager>();
    container.Bind<IGatheringItemInfoProvider>().To<GatheringItemInfoProvider>();
    container.Bind<IGatheringItemProcessor>().To<GatheringItemProcessor>();
    // Despite its name, this provider also serves level-ups: LevelUpHandler takes the particle id
    // and the sound of the celebration from it.
    container.Bind<IGatheredItemEffectsProvider>().To<GatheredItemEffectsProvider>();
    container.Bind<IItemPickedUpHandler>().To<ItemPickedUpHandler>();
}

// Binds what a battle is played for and how it ends: score, levels, timer, quests, boss and
// finish. GameSceneController injects the score, combo, quest giver, quest tracker, active boss
// and finish services from this group.
void BindGoals(Container& container) {
    container.Bind<IScoreService>().To<ScoreService>();
    container.Bind<IScoreHandler>().To<ScoreHandler>();
    container.Bind<IComboService>().To<ComboService>();
    // The manager remembers the last level seen for each character index. As it ends with the
    // scene, the next battle starts with an empty memory and cannot mistake an old character's
    // level for a new one's.
    container.Bind<ICharacterLevelManager>().To<CharacterLevelManager>();
    container.Bind<ILevelUpHandler>().To<LevelUpHandler>();
    container.Bind<ILeaderboardService>().To<LeaderboardService>();
    container.Bind<IGameTimerService>().To<GameTimerService>();
    container.Bind<IGameTimerHandler>().To<GameTimerHandler>();
    container.Bind<IQuestGiver>().To<QuestGiver>();
    container.Bind<IQuestTracker>().To<QuestTracker>();
    container.Bind<IQuestHandler>().To<QuestHandler>();
    container.Bind<IQuestIconProvider>().To<QuestIconProvider>();
    container.Bind<IActiveBossProvider>().To<ActiveBossProvider>();
    container.Bind<IActiveBossHandler>().To<ActiveBossHandler>();
    container.Bind<IBossBattleService>().To<BossBattleService>();
    // Unlike the boss service above it, the controller is a component placed in the scene, so the
    // scene has to contain one.
    container.Bind<IBossBattleController>().ToComponentInScene<BossBattleController>();
    container.Bind<IGameLoopProcessor>().To<GameLoopProcessor>();
    container.Bind<IGameStatsProvider>().To<GameStatsProvider>();
    container.Bind<IGameFinishService>().To<GameFinishService>();
    container.Bind<ILoadMainSceneProcessor>().To<LoadMainSceneProcessor>();
}

void BindPresentation(Container& container) {
    // The panel bindings come from a shared helper, and the template argument picks the handler
    // for this scene.
    Services::BindPanels<Services::GameScenePanelHandler>(container);
    container.Bind<IGuiDataEventsReceiver>().ToComponentInScene<GuiDataEventsReceiver>();
    // The widget is bound under its own class, with no interface between, so whoever asks for it
    // depends on the concrete type.
    container.Bind<AlertWidget>().ToComponentInScene<AlertWidget>();
    container.Bind<IAlertManager>().To<AlertManager>();
    container.Bind<ICameraControllerProvider>().To<CameraControllerProvider>();
    // LevelUpHandler plays its effects through this and the sound invoker, passing the position of
    // the character that rose.
    container.Bind<IParticlesInvoker>().ToComponentInScene<ParticlesInvoker>();
    container.Bind<ISoundInvoker>().ToComponentInScene<SoundInvoker>();
}

}  // namespace

void GameSceneInstaller::Describe(Engine::Schema<GameSceneInstaller>& schema) {
    using Self = GameSceneInstaller;
    // The strings are the names that the scene's data uses for these fields, and they are
    // independent of the members. The first has neither the underscore nor the lower-case initial
    // of its member, so copying the member's name into it would break the match with saved data.
    schema.Field("InputHandler", &Self::_inputHandler)
        .Field("_hierarchyNavigator", &Self::_hierarchyNavigator)
        .Field("_connectedStatusRefresher", &Self::_connectedStatusRefresher)
        .Field("_gatheringItemInfoConfiguration", &Self::_gatheringItemInfoConfiguration)
        .Field("_gatheredItemEffectsConfiguration", &Self::_gatheredItemEffectsConfiguration)
        .Field("_alertConfiguration", &Self::_alertConfiguration)
        .Field("_questsConfiguration", &Self::_questsConfiguration)
        .Field("_scoreConfiguration", &Self::_scoreConfiguration)
        .Field("_bossBattleConfiguration", &Self::_bossBattleConfiguration)
        .Field("_nicknamesConfiguration", &Self::_nicknamesConfiguration)
        .Field("_questIconsConfiguration", &Self::_questIconsConfiguration);
}

// The container is filled here and nothing is requested from it, which is what lets the groups
// refer to one another in either direction.
void GameSceneInstaller::InstallBindings(Container& container) {
    BindRoomState(container);
    BindRoomFlow(container);
    BindCharacters(container);
    BindItems(container);
    BindGoals(container);
    BindPresentation(container);
    BindSceneData(container);
}

void GameSceneInstaller::BindSceneData(Container& container) const {
    // The reference is dereferenced during installation, so the input handler must already be
    // assigned in the scene at this point. It is bound under its concrete class, as no interface
    // is named.
    container.Bind<KeyboardInputHandler>().ToInstance(*_inputHandler);
    container.Bind<Services::IHierarchyNavigator>().ToTemplate(_hierarchyNavigator);
    // The field holds a template, not the working object. The refresher comes into being when
    // something asks for the interface, and GameSceneController injects it for that very effect.
    container.Bind<IConnectedStatusRefresher>().ToTemplate(_connectedStatusRefresher);
    // The configurations are shared pointers to existing objects, bound under their interfaces.
    // Their readers depend on the interface alone, and every reader sees the same data.
    container.Bind<IGatheringItemInfoConfiguration>().ToInstance(_gatheringItemInfoConfiguration);
    container.Bind<IGatheredItemEffectsConfiguration>().ToInstance(_gatheredItemEffectsConfiguration);
    container.Bind<IAlertConfiguration>().ToInstance(_alertConfiguration);
    container.Bind<IQuestsConfiguration>().ToInstance(_questsConfiguration);
    container.Bind<IScoreConfiguration>().ToInstance(_scoreConfiguration);
    container.Bind<IBossBattleConfiguration>().ToInstance(_bossBattleConfiguration);
    container.Bind<INicknamesConfiguration>().ToInstance(_nicknamesConfiguration);
    container.Bind<IQuestIconsConfiguration>().ToInstance(_questIconsConfiguration);
}

}  // namespace Code::Battle
