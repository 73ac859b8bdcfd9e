/*
 * Registers the battle's component classes with the engine's type registry, one Add call for each
 * class. The classes come from the headers above, so a new component needs both its declaration
 * included and its line in RegisterTypes. The calls run roughly by area: scene and character
 * first, then bots, gathering, camera, panels, HUD widgets and markers. No call uses the result of
 * another.
 */
#include "client/battle/register_types.h"

#include "client/battle/attack/attack_component.h"
#include "client/battle/attack/interaction_trigger.h"
#include "client/battle/boss/boss_battle_controller.h"
#include "client/battle/camera/camera_controller.h"
#include "client/battle/camera/camera_ray_caster.h"
#include "client/battle/camera/camera_zoom.h"
#include "client/battle/camera/followers.h"
#include "client/battle/character/character.h"
#include "client/battle/character/death_handler.h"
#include "client/battle/disconnect/disconnect_manager.h"
#include "client/battle/effects/particles_invoker.h"
#include "client/battle/effects/sound_invoker.h"
#include "client/battle/gathering/gathering.h"
#include "client/battle/gathering/gathering_item.h"
#include "client/battle/gathering/gathering_item_manager.h"
#include "client/battle/gathering/poison_ivy.h"
#include "client/battle/hud/alert_widget.h"
#include "client/battle/hud/boss_widget.h"
#include "client/battle/hud/buttons.h"
#include "client/battle/hud/cargo_slow_icon.h"
#include "client/battle/hud/combo_widget.h"
#include "client/battle/hud/finish_boss_battle_widget.h"
#include "client/battle/hud/game_loot_widget.h"
#include "client/battle/hud/gather_item_shower.h"
#include "client/battle/hud/gui_data_events_receiver.h"
#include "client/battle/hud/hearth_collection_presenter.h"
#include "client/battle/hud/leaderboard_widget.h"
#include "client/battle/hud/pain_indicator.h"
#include "client/battle/hud/player_indicator_widget.h"
#include "client/battle/hud/queen_info_widget.h"
#include "client/battle/hud/quest_collection_presenter.h"
#include "client/battle/hud/raft_timer_widget.h"
#include "client/battle/hud/score_stars_widget.h"
#include "client/battle/input/behaviour_update_invoker.h"
#include "client/battle/input/keyboard_input_handler.h"
#include "client/battle/input/move_tracker.h"
#include "client/battle/input/player_input_movement.h"
#include "client/battle/joystick/ui_virtual_joystick.h"
#include "client/battle/markers/marker_base.h"
#include "client/battle/markers/quest_marker.h"
#include "client/battle/markers/revenge_marker.h"
#include "client/battle/movement_sync/net_movement.h"
#include "client/battle/npc/bot_moving.h"
#include "client/battle/npc/charge_attacker.h"
#include "client/battle/npc/random_nickname.h"
#include "client/battle/npc/raw_bot_component.h"
#include "client/battle/npc/s_target_component.h"
#include "client/battle/npc/skin_preset.h"
#include "client/battle/npc/wolf_component.h"
#include "client/battle/panels/controls_panel.h"
#include "client/battle/panels/defeat_panel.h"
#include "client/battle/panels/disconnect_panel.h"
#include "client/battle/panels/game_finish_panel.h"
#include "client/battle/panels/game_settings_panel.h"
#include "client/battle/panels/player_overlay_panel.h"
#include "client/battle/panels/return_to_menu_panel.h"
#include "client/battle/pendulum/pendulum_mini_game.h"
#include "client/battle/presentation/animation_controller.h"
#include "client/battle/presentation/decelerator.h"
#include "client/battle/presentation/hp_controller.h"
#include "client/battle/presentation/sound_controller.h"
#include "client/battle/presentation/view.h"
#include "client/battle/scene/connected_status_refresher.h"
#include "client/battle/scene/game_scene_controller.h"
#include "client/battle/scene/game_scene_installer.h"
#include "client/battle/scene/game_scene_post_resolve_action.h"
#include "client/battle/spawning/character_scene_nodes_manager.h"
#include "engine/engine.h"

namespace Code::Battle {

// Each class is named once. Injected services such as QuestTracker, QuestGiver and
// RepositoryContainer have a Describe as well but are not added here, so a Describe alone does not
// mean that a class belongs in this list.
void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<GameSceneInstaller>();
    types.Add<GameSceneController>();
    types.Add<DisconnectManager>();
    types.Add<GameScenePostResolveAction>();
    types.Add<ConnectedStatusRefresher>();
    types.Add<CharacterSceneNodesManager>();
    types.Add<NetMovement>();
    types.Add<Character>();
    types.Add<DeathHandler>();
    // No include is named after this class, so it comes in through a header of another name. The
    // same goes for several classes below; look for the declaration before dropping an include
    // that seems to have no use.
    types.Add<Interaction>();
    types.Add<UIVirtualJoystick>();
    types.Add<PlayerInputMovement>();
    types.Add<MoveTracker>();
    types.Add<KeyboardInputHandler>();
    types.Add<BehaviourUpdateInvoker>();
    types.Add<AnimationController>();
    // Only the component itself is added. Its nested ProgressInfo and OthersPart have a Describe
    // of their own but no line here; View holds them by value in its vectors.
    types.Add<View>();
    types.Add<SoundController>();
    types.Add<HpController>();
    types.Add<Decelerator>();
    types.Add<InteractionTrigger>();
    types.Add<AttackComponent>();
    types.Add<STargetComponent>();
    types.Add<BotMoving>();
    types.Add<SheepAnimationController>();
    types.Add<ChargeAttacker>();
    types.Add<RawBotComponent>();
    types.Add<WolfComponent>();
    types.Add<RandomNickname>();
    types.Add<SkinPreset>();
    types.Add<Gathering>();
    types.Add<GatheringItem>();
    types.Add<GatheringItemManager>();
    types.Add<PoisonIvy>();
    types.Add<ParticlesInvoker>();
    types.Add<SoundInvoker>();
    types.Add<BossBattleController>();
    types.Add<CameraController>();
    types.Add<CameraZoom>();
    types.Add<CameraRayCaster>();
    // Neither this class nor CharacterCanvas has a header of its name, and followers.h among the
    // camera includes has no class of its name here.
    types.Add<CameraLooking>();
    types.Add<CharacterCanvas>();
    types.Add<JoystickZone>();
    types.Add<ControlsPanel>();
    // QuestHandler asks the panel controller for this panel by its type when a quest is added,
    // progresses or completes, and does without it when there is none.
    types.Add<PlayerOverlayPanel>();
    types.Add<GameSettingsPanel>();
    types.Add<GameFinishPanel>();
    types.Add<DisconnectPanel>();
    types.Add<DefeatPanel>();
    types.Add<ReturnToMenuPanel>();
    types.Add<GuiDataEventsReceiver>();
    types.Add<AlertWidget>();
    types.Add<BossWidget>();
    types.Add<FinishBossBattleWidget>();
    types.Add<CargoSlowIcon>();
    types.Add<ComboWidget>();
    types.Add<ExtendedButton>();
    types.Add<QuitGameButton>();
    types.Add<GameLootPresenter>();
    types.Add<GameLootWidget>();
    types.Add<GatheringItemPresenter>();
    types.Add<GatherItemShower>();
    types.Add<LeaderboardPlacePresenter>();
    types.Add<LeaderboardWidget>();
    types.Add<PainIndicator>();
    types.Add<PlayerIndicatorWidget>();
    types.Add<QueenInfoWidget>();
    types.Add<RaftTimerWidget>();
    types.Add<ScoreStarsWidget>();
    types.Add<HearthPresenter>();
    types.Add<HearthCollectionPresenter>();
    // The presenter and its collection are two classes and take two lines, as with the hearths
    // above.
    types.Add<QuestPresenter>();
    types.Add<QuestCollectionPresenter>();
    // Another class without a header of its name. With marker_base.h it is the reverse: no class
    // named after it is added.
    types.Add<NearestRaftMarker>();
    types.Add<QuestMarker>();
    types.Add<RevengeMarker>();
    types.Add<PendulumMiniGame>();
}

}  // namespace Code::Battle
