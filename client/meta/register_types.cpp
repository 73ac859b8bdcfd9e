/*
 * Passes component classes to the engine's type registry in a single function that consists of Add
 * calls alone. The classes go in as template arguments, so each has to be declared by one of the
 * headers included here; adding a component to the registry this way takes both its include and a
 * place in one of the lists. The calls are grouped by area, and none uses a result of another.
 */
#include "client/meta/register_types.h"

#include "client/meta/buildings/building_item.h"
#include "client/meta/buildings/building_progress_widget.h"
#include "client/meta/buildings/building_provider.h"
#include "client/meta/buildings/building_zone_service.h"
#include "client/meta/chests/chest_panel.h"
#include "client/meta/chests/chest_result_panels.h"
#include "client/meta/chests/chest_reward_presenter.h"
#include "client/meta/chests/chest_toggle.h"
#include "client/meta/chests/everyday_chest_panel.h"
#include "client/meta/chests/lootbox_collection_presenter.h"
#include "client/meta/chests/win_streak_chest.h"
#include "client/meta/farm/battle_portal.h"
#include "client/meta/farm/farm_overlay_panel.h"
#include "client/meta/farm/farm_scene_controller.h"
#include "client/meta/farm/farm_scene_installer.h"
#include "client/meta/farm/labels_clear_of_hud.h"
#include "client/meta/farm/zoom_steady_sign.h"
#include "client/meta/farm_character/farm_character_manager.h"
#include "client/meta/farm_character/farm_player_input_movement.h"
#include "client/meta/menu/character_previewer.h"
#include "client/meta/menu/main_panel.h"
#include "client/meta/menu/main_scene_controller.h"
#include "client/meta/menu/main_scene_installer.h"
#include "client/meta/menu/no_internet_panel.h"
#include "client/meta/menu/notifications.h"
#include "client/meta/rating/rate_us_panel.h"
#include "client/meta/rating/rating_panel.h"
#include "client/meta/rating/tournament_panel.h"
#include "client/meta/shop/buy_skin_failed_panel.h"
#include "client/meta/shop/chest_shop_panel.h"
#include "client/meta/shop/shop_lootbox_collection_presenter.h"
#include "client/meta/shop/shop_panel.h"
#include "client/meta/shop/shop_skin_collection_presenter.h"
#include "client/meta/shop/shop_skin_presenter.h"
#include "client/meta/widgets/booster_presenter.h"
#include "client/meta/widgets/npc_unlock_widget.h"
#include "client/meta/widgets/stage_widget.h"
#include "client/meta/widgets/state_quest_info_widget.h"
#include "client/meta/widgets/support_widget.h"
#include "engine/engine.h"

namespace Code::Meta {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<MainSceneInstaller, MainSceneController, MainScenePostResolveAction, CharacterPreviewer>();
    types.Add<MainPanel, NoInternetPanel, LootboxNotification, ShopNotification>();
    types.Add<ChestPanel, ChestToggle, LootboxCollectionPresenter, PlayerLootboxPresenter, WinStreakChest>();
    types.Add<ChestOpenPanel, MultiChestOpenPanel, EverydayChestPanel, ChestRewardPresenter>();
    // Pages and other panels take the same Add: ShopPanel derives from MenuPage,
    // BuySkinFailedPanel from CustomPanelBase. The character shop service that ShopPanel has
    // injected is a plain class rather than a component, so it has no place in this list.
    types.Add<ShopPanel, ShopSkinCollectionPresenter, ShopSkinPresenter, BuySkinFailedPanel>();
    // LootboxShopItemPresenter is declared in the header of ShopLootboxCollectionPresenter, which
    // lists it as its view type, so the list and its item are registered side by side.
    types.Add<ChestShopPanel, ShopLootboxCollectionPresenter, LootboxShopItemPresenter>();
    // PlaceData is a component that TournamentPanel fetches from each cloned row, so it is listed
    // in its own right. TopPlace has a Describe too, but it is a plain struct that the panels hold
    // by value, not a component.
    types.Add<RatingPanel, TournamentPanel, PlaceData, RateUsPanel>();
    types.Add<StageWidget, StagePresenter, StateQuestInfoWidget, NpcUnlockWidget>();
    types.Add<SupportWidget, BoosterPresenter>();
    types.Add<FarmSceneInstaller, FarmSceneController, FarmOverlayPanel, BattlePortal, ZoomSteadySign,
              LabelsClearOfHud>();
    types.Add<FarmCharacterManager, FarmPlayerInputMovement>();
    types.Add<BuildingItem, BuildingProvider, BuildingZoneController, BuildingZoneService, BuildingProgressWidget>();
}

}  // namespace Code::Meta
