/*
 * Walks through the main menu and its panels, taking a picture of each, and then returns to the
 * farm. Each panel is opened directly or by a tap and handed to one shared routine that waits,
 * photographs, closes it and checks that the menu is usable again. The panels thus come one at a
 * time, and one that can't be closed stops the tour with an error.
 */
#include "tools/tour/menu_tour.h"

#include "client/meta/chests/chest_panel.h"
#include "client/meta/chests/everyday_chest_panel.h"
#include "client/meta/chests/lootbox_processor.h"
#include "client/meta/menu/no_internet_panel.h"
#include "client/meta/rating/rate_us_panel.h"
#include "client/meta/rating/rating_panel.h"
#include "client/meta/rating/tournament_panel.h"
#include "client/meta/shop/buy_skin_failed_panel.h"
#include "client/meta/shop/chest_shop_panel.h"
#include "client/meta/shop/shop_panel.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "shared/model/catalogue/loot_boxes.h"
#include "tools/tour/album.h"
#include "tools/tour/farmer.h"

namespace Tour {

using namespace Code::Meta;
using namespace Code::Services;
using namespace std::chrono_literals;

void TourMainMenu(Driver& game, Album& album) {
    // Await runs frames until the scene has loaded. The services below are looked up afterwards,
    // since Service asks the newest scene.
    game.Await(game.Service<ICustomSceneManager>().LoadSceneAndSetActive(CustomSceneEnum::Main));
    game.Advance(1500ms);
    album.Take("main-menu", "Unlinked: the main menu");

    const auto visit = [&](std::string_view name, std::string_view what, std::string_view closeButton,
                           const Driver::Texts& expectedErrors = {}) {
        // Opening may still be under way or animating when the caller gets here, so the picture
        // waits.
        game.Advance(1500ms);
        album.Take(name, fmt::format("Unlinked: {}", what), expectedErrors);
        game.Tap(closeButton);
        // Both conditions matter: the button must be gone and the menu's own button uncovered, or
        // the next panel would open over this one.
        game.WaitFor(fmt::format("{} to lead back to the menu", closeButton),
                     [&] { return !game.IsShown(closeButton) && game.CanTap("MainPanel/StartButton"); });
    };
    auto& panels = game.Service<IPanelController>();
    // Goes with the two shop pictures alone, so the same error line in another visit isn't
    // expected there.
    const Driver::Texts stub{"not implemented"};

    game.Tap("MainPanel/SettingsButton");
    visit("menu-settings", "the menu's settings", "SettingsPanel/CloseButton");
    game.Await(panels.Open<ChestPanel>(/*isInStack=*/false));
    visit("chests", "the chests", "ChestPanel/CloseButton");
    game.Await(panels.Open<ChestShopPanel>(/*isInStack=*/false));
    visit("chest-shop", "the chest shop, whose stock is a stub", "ChestShopPanel/CloseButton", stub);
    game.Await(panels.Open<ShopPanel>(/*isInStack=*/false));
    visit("animal-shop", "the animal shop, whose stock is a stub", "ShopPanel/CloseButton", stub);

    using enum Shared::Data::GameItemType;
    Shared::Data::LootBoxOpenResult loot{{{Currency, 1, 75}, {Currency, 7, 3}}, {}, 1};
    // Returns nothing to wait for here; the pause at the start of the visit gives the panel time
    // to open.
    game.Service<ILootboxProcessor>().OnLootBoxOpen(loot);
    visit("chest-opened", "a chest with sample loot", "ChestOpenPanel/GetButton");
    // Added to the same loot, so the second panel shows three items where the first showed two.
    loot.Items.push_back({Character, 6, 1});
    game.Service<ILootboxProcessor>().OnMultiLootBoxOpen(2, loot);
    visit("chests-opened", "several chests with sample loot", "MultiChestOpenPanel/GetButton");

    game.Await(panels.Open<EverydayChestPanel>(/*isInStack=*/true));
    visit("daily-chest", "the daily chest", "EverydayChestPanel/CloseButton");
    game.Await(panels.Open<BuySkinFailedPanel>(/*isInStack=*/true));
    visit("cannot-buy", "too little to pay with", "BuySkinFailedPanel/CloseButton");
    game.Await(panels.Open<RatingPanel>(/*isInStack=*/false));
    visit("rating", "the rating, whose service is a stub", "RatingPanel/CloseButton");
    game.Await(panels.Open<TournamentPanel>(/*isInStack=*/false));
    visit("tournament", "the tournament, whose service is a stub", "TournamentPanel/CloseButton");
    game.Await(panels.Open<RateUsPanel>(/*isInStack=*/true));
    // This panel and the next have no close button among those used here, so the button that
    // declines or retries has to lead back to the menu.
    visit("rate-us", "the request for a review", "RateUsPanel/LaterButton");
    game.Await(panels.Open<NoInternetPanel>(/*isInStack=*/true));
    visit("no-connection", "no connection", "NoInternetPanel/RetryButton");

    Farmer(game).ReturnToFarm("MainPanel/FarmButton");
    album.Take("home", "Back on the farm");
}

}  // namespace Tour
