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
#include "client/battle/effects/particles_invoker.h"
#include "client/battle/effects/sound_invoker.h"
#include "client/battle/gathering/gathering.h"
#include "client/battle/gathering/gathering_item.h"
#include "client/battle/gathering/gathering_item_manager.h"
#include "client/battle/gathering/poison_ivy.h"
#include "client/battle/input/behaviour_update_invoker.h"
#include "client/battle/input/keyboard_input_handler.h"
#include "client/battle/input/move_tracker.h"
#include "client/battle/input/player_input_movement.h"
#include "client/battle/joystick/ui_virtual_joystick.h"
#include "client/battle/movement_sync/net_movement.h"
#include "client/battle/npc/bot_moving.h"
#include "client/battle/npc/charge_attacker.h"
#include "client/battle/npc/random_nickname.h"
#include "client/battle/npc/raw_bot_component.h"
#include "client/battle/npc/s_target_component.h"
#include "client/battle/npc/skin_preset.h"
#include "client/battle/npc/wolf_component.h"
#include "client/battle/presentation/animation_controller.h"
#include "client/battle/presentation/decelerator.h"
#include "client/battle/presentation/hp_controller.h"
#include "client/battle/presentation/sound_controller.h"
#include "client/battle/presentation/view.h"
#include "client/battle/scene/connected_status_refresher.h"
#include "client/battle/scene/game_scene_post_resolve_action.h"
#include "client/battle/spawning/character_scene_nodes_manager.h"
#include "engine/engine.h"

namespace Code::Battle {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<GameScenePostResolveAction>();
    types.Add<ConnectedStatusRefresher>();
    types.Add<CharacterSceneNodesManager>();
    types.Add<NetMovement>();
    types.Add<Character>();
    types.Add<DeathHandler>();
    types.Add<Interaction>();
    types.Add<UIVirtualJoystick>();
    types.Add<PlayerInputMovement>();
    types.Add<MoveTracker>();
    types.Add<KeyboardInputHandler>();
    types.Add<BehaviourUpdateInvoker>();
    types.Add<AnimationController>();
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
    types.Add<CameraLooking>();
    types.Add<CharacterCanvas>();
}

}  // namespace Code::Battle
