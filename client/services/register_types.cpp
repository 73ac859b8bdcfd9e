/*
 * Hands the services' component classes to the engine's type registry in one pass, with no state
 * of its own and no result. Classes that derive from Engine::Component, such as
 * CustomSceneManager, HierarchyNavigator and StoreReviewFlow, are listed here. FpsProvider,
 * PingProvider and RateUsService are task scopes rather than components, and so do not appear.
 */
#include "client/services/register_types.h"

#include "client/services/ads/ad_network_banner_invoker.h"
#include "client/services/ads/ad_sdk_init.h"
#include "client/services/ads/placeholder_ad_view.h"
#include "client/services/analytics/metrics_sdk.h"
#include "client/services/images/sprite_manager.h"
#include "client/services/options/settings_panel.h"
#include "client/services/panels/game_need_update_panel.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/popups/dialog_popup.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "client/services/scenes/hierarchy_navigator.h"
#include "client/services/social/social_service.h"
#include "client/services/social/store_review_flow.h"
#include "client/services/start/file_storage_provider.h"
#include "client/services/start/gdpr_panel.h"
#include "client/services/start/start_scene_installer.h"
#include "client/services/start/start_scene_post_resolve_action.h"
#include "client/services/widgets/canvas_scaler_map.h"
#include "client/services/widgets/counters.h"
#include "client/services/widgets/links.h"
#include "client/services/widgets/loot_box_item_collection_presenter.h"
#include "engine/engine.h"

namespace Code::Services {

// Add takes the classes as template arguments, so a component's header has to be included above
// before its name can be used here. One call may name several classes.
void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<AdNetworkBannerInvoker>();
    types.Add<AdSdkInit>();
    types.Add<CustomSceneManager>();
    types.Add<GameNeedUpdatePanel>();
    types.Add<HierarchyNavigator>();
    types.Add<MetricsSdk>();
    types.Add<PanelController>();
    types.Add<PanelsProvider>();
    types.Add<PlaceholderAdView>();
    types.Add<FileStorageProvider>();
    types.Add<GdprPanel>();
    types.Add<StartSceneInstaller>();
    types.Add<StartScenePostResolveAction>();
    types.Add<SettingsPanel>();
    // SocialSdkInit is the component of its header; SocialService, declared beside it, is a task
    // scope and is left out.
    types.Add<SocialSdkInit, StoreReviewFlow>();
    types.Add<SpriteManager, AssetsManager>();
    types.Add<GameItemPresenter, LootBoxItemCollectionPresenter>();
    types.Add<AnimatedGameItemPresenter, AnimatedLootBoxItemCollectionPresenter>();
    types.Add<AnimatedNumberText, AnimatedFillingImage, EventfulValueInt>();
    types.Add<URLOpener, SimpleLink, CanvasScalerMap>();
    types.Add<UiPopup, UiDialogPopup>();
}

}  // namespace Code::Services
