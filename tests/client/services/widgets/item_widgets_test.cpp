/*
 * Exercises the widgets that display game items, from a single item view up to lists that pop in
 * one by one, together with the icon and sprite lookups behind them. The fixture supplies static
 * data, icon configurations and two view templates, and tests build scenes from these. Views are
 * compared as one string of icon name and visible texts, next to the errors logged on the way.
 */
#include <gtest/gtest.h>

#include "client/services/images/character_image_provider.h"
#include "client/services/images/icon_configuration.h"
#include "client/services/images/sprite_manager.h"
#include "client/services/widgets/loot_box_item_collection_presenter.h"
#include "engine/ui/ui.h"
#include "shared/model/json/model_json.h"
#include "shared/model/storage/storage_container.h"
#include "tests/client/services/services_world.h"

namespace Code::Services {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Shared::Data::GameItemInfo;
using Shared::Data::GameItemType;

// Three pieces of currency 1, which the storage below names Coins.
const GameItemInfo kCoins(GameItemType::Currency, 1, 3);

class ItemWidgetsTest : public testing::Test, public Testing::ServicesWorld {
protected:
    // Storage is bound first, then the icon configurations are bound and initialized, and tests
    // load their scenes only afterwards. Currency 7 is tied to character 3, which is why its view
    // borrows the wolf's portrait.
    ItemWidgetsTest() {
        Services().Bind<Shared::Data::IStorageContainer>().ToInstance(
            std::make_shared<Shared::Data::FixedStorageContainer>(Shared::Data::StorageJson::Read(R"({
                "Characters": [{"Id": 3, "Name": "Wolf"}],
                "Currencies": [{"Id": 1, "Name": "Coins"},
                               {"Id": 7, "Name": "Wolf shards", "RelatedObjectType": 4, "RelatedObjectId": 3}]})")));
        Configure<ICharacterImageProvider, CharacterImageProvider>("config/character_images.json");
        Configure<ICurrencyIconConfiguration, CurrencyIconConfiguration>("config/currency_icons.json");
        Configure<ILootboxIconConfiguration, LootboxIconConfiguration>("config/lootbox_icons.json");
        Get<ICharacterImageProvider>().Initialize();
        Get<ICurrencyIconConfiguration>().Initialize();
        Get<ILootboxIconConfiguration>().Initialize();

        // One node, Shards, serves as both container and shard icon, and its two texts hold the
        // won and the owned amounts.
        World.Assets().AddFile("item.json",
                               R"({"GameItemPresenter": {"_label": "Label", "_icon": "Icon", "_value": "Value",
            "_shardContainer": "Shards", "_shardIcon": "Shards", "_shardIcon_2": "Shards", "_winValue": "Won", "_playerValue": "Owned"},
            "children": [{"name": "Label", "Text": {}}, {"name": "Icon", "Image": {}}, {"name": "Value", "Text": {}},
                {"name": "Shards", "Image": {}, "children": [{"name": "Won", "Text": {}}, {"name": "Owned", "Text": {}}]}]})");
        // Builds on item.json but swaps its presenter for the animated one. The Animator and the
        // chest image sit on the root of the view, hence the "." references.
        World.Assets().AddFile("popping.json", R"({"template": "item.json", "Animator": {}, "Image": {},
            "AnimatedGameItemPresenter": {"replaces": "GameItemPresenter", "_animation": ".", "_lootboxIcon": "."}})");
    }

    static std::string NameOf(const Sprite& sprite) {
        // Drops folder and extension, so "art/ui/icons/coin.svg" reads "coin"; a missing sprite
        // reads "-".
        return sprite ? std::filesystem::path(sprite.Name()).stem() : "-";
    }

    /// The icon, then the texts that are shown.
    static std::string Look(const Node& view) {
        // The view must have a child called Icon with an Image. Texts on inactive nodes are
        // skipped, which is how hidden shard amounts stay out of the string.
        std::string look = NameOf(view.Find("Icon")->GetComponent<Image>()->GetSprite());
        for (const Text* text : view.GetComponentsInChildren<Text>()) look += '|' + text->GetText();
        return look;
    }
};

TEST_F(ItemWidgetsTest, AnItemShowsWhatIsKnownOfIt) {
    // Each row holds an item, its expected look and the expected error, null for none. An item
    // without an id is reported as -1, and unknown items still show their quantity.
    const std::tuple<GameItemInfo, const char*, const char*> cases[] = {
        {{GameItemType::Currency, 7, 2}, "wolf_large|Wolf shards|x2|0", nullptr},
        {kCoins, "coin|Coins|x3", nullptr},
        {{GameItemType::Currency, std::nullopt, 1}, "-||x1", "Incorrect item id '-1'!"},
        {{GameItemType::Character, 3, 1}, "wolf_large|Wolf|x1", nullptr},
        {{GameItemType::Character, 99, 1}, "-||x1", "Incorrect item id '99'!"},
        {{GameItemType::LootBox, 1, 1}, "-||x1", "Not supported game item type - LootBox"},
    };
    // One view serves all rows, so leftovers would be noticed: the coin has to vanish for the row
    // after it, and the shard amounts after the first.
    const Node& view = LoadScene(R"({"template": "item.json"})");
    for (const auto& [item, look, error] : cases) {
        // Without this, errors of earlier rows would be counted again.
        Log.Clear();
        Find<GameItemPresenter>().Set(item);
        EXPECT_EQ(Look(view), look);
        EXPECT_EQ(Log.Errors(), error ? Lines{"[GameItemPresenter] " + std::string(error)} : Lines{});
    }

    Shared::Data::PlayerWalletItem shards;
    shards.CurrencyId = 7;
    shards.Quantity = 14;
    NewProfile().WalletItems.Add(shards);
    Find<GameItemPresenter>().Set({GameItemType::Currency, 7, 2});
    // The last figure is the amount in the player's wallet: 14 now, and 0 in the first row above,
    // before the profile had any.
    EXPECT_EQ(Look(view), "wolf_large|Wolf shards|x2|14");
}

TEST_F(ItemWidgetsTest, AShorterListReusesTheViewsOfALongerOne) {
    const Node& list = LoadScene(R"({"LootBoxItemCollectionPresenter": {"_itemTemplate": "item.json"}})");
    Find<LootBoxItemCollectionPresenter>().Set(std::vector(5, kCoins));
    Find<LootBoxItemCollectionPresenter>().Set(std::vector(3, GameItemInfo(GameItemType::Character, 3, 1)));

    // All five views remain as children, but only three are active, and those must show the new
    // item instead of the coins.
    EXPECT_EQ(list.ChildCount(), 5);
    EXPECT_EQ(list.GetComponentsInChildren<GameItemPresenter>().size(), 3);
    EXPECT_EQ(Look(list.Child(2)), "wolf_large|Wolf|x1");
}

TEST_F(ItemWidgetsTest, ItemsPopInOneAfterAnotherAndANewBoxStartsOver) {
    const Node& list = LoadScene(
        R"({"AnimatedLootBoxItemCollectionPresenter": {"_itemTemplate": "popping.json", "_animationDelayMs": 200}})");
    auto& presenter = Find<AnimatedLootBoxItemCollectionPresenter>();
    // An item counts as shown once its scale is above zero; before its turn it is shrunk to
    // nothing.
    const auto shown = [&] { return std::pair(list.Child(0).LocalScale().x > 0, list.Child(1).LocalScale().x > 0); };

    presenter.Set({kCoins, kCoins}, 1, /*playAnimation=*/true);
    // With a delay of 200 ms the items start at 200 and 400 ms, and 300 lies between them.
    Advance(300ms);
    EXPECT_EQ(shown(), std::pair(true, false));

    presenter.Set({kCoins, kCoins}, 1, /*playAnimation=*/true);
    // The restarted first item isn't due before 200 ms. Had the earlier run gone on, 460 ms would
    // have passed for it and both items would be visible.
    Advance(160ms);
    EXPECT_EQ(shown(), std::pair(false, false));

    // Without animation both items appear at once, with no time advanced, and box 2 puts its own
    // picture behind them.
    presenter.Set({kCoins, kCoins}, 2, /*playAnimation=*/false);
    EXPECT_EQ(shown(), std::pair(true, true));
    EXPECT_EQ(NameOf(list.Child(1).GetComponent<Image>()->GetSprite()), "chest_gold");
}

TEST_F(ItemWidgetsTest, ARepeatedIconIsLoggedAndTheFirstKept) {
    // The repeated id 1 has no sprite, so letting it replace the first entry would lose the coin.
    // Id 3 is missing on purpose.
    World.Assets().AddFile("icons.json", R"({"_icons": [{"id": 1, "sprite": "art/ui/icons/coin.svg"}, {"id": 1},
                                                        {"id": 2, "sprite": "art/ui/icons/gem.svg"}]})");
    const auto icons = World.Assets().Load<CurrencyIconConfiguration>("icons.json");
    icons->Initialize();

    // Get returns an empty sprite for an unknown id, which adds the final "-".
    EXPECT_EQ(NameOf(icons->Get(1)) + NameOf(icons->Get(2)) + NameOf(icons->Get(3)), "coingem-");
    EXPECT_EQ(Log.Errors(), (Lines{"[CurrencyIconConfiguration] Already has icon with id '1'!",
                                   "[CurrencyIconConfiguration] Not found icon with id '3'!"}));
}

TEST_F(ItemWidgetsTest, ASpriteThatCannotBeLoadedIsTheDefaultOne) {
    // Only Character has a folder here, so DeadCharacter fails even for a name that exists among
    // the portraits.
    LoadScene(R"({"SpriteManager": {"_defaultSprite": "art/ui/icons/warning.svg",
                                    "_pathsByCategory": [{"category": "Character", "path": "art/portraits"}]}})");
    const auto load = [&](SpriteCategory category, const std::string& name) {
        return NameOf(Find<SpriteManager>().GetSpriteAsync(category, name).Result());
    };

    EXPECT_EQ(load(SpriteCategory::Character, "pig_small"), "pig_small");
    EXPECT_EQ(load(SpriteCategory::Character, "dragon"), "warning");
    EXPECT_EQ(load(SpriteCategory::Character, ""), "warning");
    EXPECT_EQ(load(SpriteCategory::DeadCharacter, "pig_small"), "warning");
    // The static loader has no default sprite to fall back on and gives an empty one. Together
    // with the three warnings above that makes four logged errors.
    EXPECT_FALSE(AsyncSpriteLoader::GetLevelSpriteAsync(World.Assets(), 9, {}).Result());
    EXPECT_EQ(Log.Errors().size(), 4);
}

}  // namespace
}  // namespace Code::Services
