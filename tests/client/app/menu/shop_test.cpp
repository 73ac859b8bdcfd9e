/*
 * Plays through the character shop and the chest shop as a player would, by opening, tapping and
 * reading the cards. The first two tests keep the placeholder services and count the errors these
 * log; the others call UseScriptedStore before a shop opens, then fill Store and the wallet and
 * compare the texts and the recorded calls. The counts matter because the fixture accepts any
 * number of expected error lines at the end.
 */
#include "client/meta/shop/chest_shop_panel.h"
#include "client/meta/shop/shop_lootbox_collection_presenter.h"
#include "client/meta/shop/shop_panel.h"
#include "client/services/stats/selected_character_provider.h"
#include "engine/engine.h"
#include "tests/client/app/menu/menu_fixture.h"

namespace Code::Meta {
namespace {

using Shared::Data::GameItemType;

// The wolf's id is also the one that the fixture's shards are tied to.
constexpr int kRam = 1, kWolf = 3, kDog = 4, kPig = 5;

class ShopTest : public Testing::MenuFixture {
protected:
    void SetUp() override { EnterMenu(); }
};

TEST_F(ShopTest, BothShopsOpenAndCloseAlthoughTheirOffersCannotBeListed) {
    ExpectedErrors = {kNotImplemented};

    EXPECT_TRUE(Open<ShopPanel>().IsOpened());
    EXPECT_EQ(TextAt("ShopPanel/Coins"), "0");
    EXPECT_EQ(TextAt("ShopPanel/Tickets"), "0");
    EXPECT_EQ(TextAt("CollectAdButton/Label"), "+1");
    Tap("ShopPanel/CloseButton");
    EXPECT_EQ(OpenPanels(), Texts{"MainPanel"});

    GiveLootBoxes(1, 2);
    EXPECT_TRUE(Open<ChestShopPanel>().IsOpened());
    EXPECT_EQ(TextAt("ChestShopPanel/Chests"), "2");
    Tap("ChestShopPanel/CloseButton");
    EXPECT_EQ(OpenPanels(), Texts{"MainPanel"});
    // One error for each shop opened.
    EXPECT_EQ(Errors().size(), 2);
}

TEST_F(ShopTest, ButtonWhoseCallFailsLogsItAndCanBeTriedAgain) {
    ExpectedErrors = {kNotImplemented};
    Open<ShopPanel>();

    Tap("CollectAdButton");
    Tap("CollectAdButton");

    // One from opening the shop and one from each tap; the third shows that the button still works
    // after a failure.
    EXPECT_EQ(Errors().size(), 3);
}

TEST_F(ShopTest, AdButtonShowsWhileThereIsAnAdAndItsRewardIsCounted) {
    UseScriptedStore();
    RunOutOfAds();
    Open<ShopPanel>();
    EXPECT_FALSE(IsShown("CollectAdButton"));
    RestoreAds();

    Tap("CollectAdButton");
    // The store hands out no reward itself, so the ticket is put in the wallet while the opening
    // still waits for its answer.
    GiveCurrency(kTickets, 1);
    Store.Answer(std::nullopt);

    EXPECT_EQ(Store.Calls, Texts{"open ads"});
    EXPECT_EQ(TextAt("ShopPanel/Tickets"), "1");
}

TEST_F(ShopTest, CardBuysWithTheFirstAffordableOffer) {
    struct Case {
        int Shards, Tickets, Coins;
        bool SoldForGems;
        Texts Card;
        int PaidIn;
    };
    // The expected order is shards, tickets, coins, gems. 60 shards cover the price of 50; with
    // 10, the 250 tickets cover 100, and the counter stops at 100. In the third case 500 coins
    // just suffice. 99 tickets and 499 coins are each one short, which leaves gems, or nothing if
    // there is no gem offer.
    const Case cases[] = {
        {60, 100, 700, true, {"100", "/", "100", "50"}, kWolfShards},
        {10, 250, 700, true, {"100", "/", "100", "100"}, kTickets},
        {10, 0, 500, true, {"0", "/", "100", "500"}, kCoins},
        {10, 99, 499, true, {"99", "/", "100", "2.5"}, kGems},
        {10, 99, 499, false, {"99", "/", "100", "500"}, 0},
    };
    UseScriptedStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.PaidIn);
        Store.Offers.clear();
        Store.Calls.clear();
        // The offers go in by another order than the one they are tried in, so the choice cannot
        // come from their place in the list.
        if (c.SoldForGems) Store.Offer(GameItemType::Character, kWolf, kGems, 2.5f);
        Store.Offer(GameItemType::Character, kWolf, kCoins, 500);
        Store.Offer(GameItemType::Character, kWolf, kWolfShards, 50);
        Store.Offer(GameItemType::Character, kWolf, kTickets, 100);
        GiveCurrency(kWolfShards, c.Shards);
        GiveCurrency(kTickets, c.Tickets);
        GiveCurrency(kCoins, c.Coins);
        Open<ShopPanel>();
        EXPECT_EQ(TextsIn("ShopPanel/Items"), c.Card);

        // Zero stands for no purchase: the card then has the other button, and the store must not
        // be called.
        Tap(c.PaidIn ? "CharacterOffer/BuyButton" : "CantBuyButton");
        EXPECT_EQ(Store.Calls, c.PaidIn ? Texts{fmt::format("buy 3 in currency {}", c.PaidIn)} : Texts{});
    }

    // The last case ended on the button that cannot buy, and the panel it brought up needs time to
    // pop in before it is tapped.
    Settle();
    Tap("BuySkinFailedPanel/ChestsButton");
    EXPECT_EQ(OpenPanels(), Texts{"ChestPanel"});
}

TEST_F(ShopTest, CardsFollowTheirStatusAndTheSelectedOneIgnoresIt) {
    UseScriptedStore();
    for (const int character : {kRam, kWolf, kDog, kPig}) Store.Offer(GameItemType::Character, character, kCoins, 90);
    Store.Statuses = {{kWolf, CharacterStatus::Available}, {kDog, CharacterStatus::BoughtAndNotAvailable}};
    Open<ShopPanel>();
    // The ram has no status, so it counts as not bought, yet it shows as chosen because it is the
    // selected one.
    EXPECT_EQ(TextsIn("ShopPanel/Shelf"), (Texts{"Chosen", "Choose", "Get", "90"}));

    // Changed before the tap, since the store just records the call and the card is redrawn from
    // this status.
    Store.Statuses[kDog] = CharacterStatus::Available;
    Tap("AdsButton");
    EXPECT_EQ(Store.Calls, Texts{"get 4"});
    EXPECT_EQ(TextsIn("ShopPanel/Shelf"), (Texts{"Chosen", "Choose", "Choose", "90"}));

    Tap("InstallButton");
    EXPECT_EQ(Service<Services::ISelectedCharacterProvider>().SelectedCharacterId(), kWolf);
    Store.Bought.Raise();
    // No longer selected, the ram falls back to its status and shows its price.
    EXPECT_EQ(TextsIn("ShopPanel/Shelf"), (Texts{"90", "Chosen", "Choose", "90"}));
}

TEST_F(ShopTest, ClosedShopsStopListening) {
    UseScriptedStore();
    RunOutOfAds();
    Open<ShopPanel>();
    Open<ChestShopPanel>();
    Tap("ChestShopPanel/CloseButton");

    // The wallet, the purchase signal and the ads each change once; the nodes must keep what they
    // showed before.
    GiveCurrency(kCoins, 5);
    Store.Bought.Raise();
    RestoreAds();

    EXPECT_EQ(TextAt("ShopPanel/Coins/Amount"), "0");
    // Asks for the node's own flag, because in a closed panel it is off the screen either way.
    EXPECT_FALSE(NodeAt("CollectAdButton").ActiveSelf());
    EXPECT_TRUE(NodeAt("ChestShopPanel/AdWarning").ActiveSelf());
}

TEST_F(ShopTest, ChestOffersShowWhatThePlayerCanAfford) {
    ExpectedErrors = {"[LootboxShopItemPresenter] Not lootbox!"};
    UseScriptedStore();
    Store.Offer(GameItemType::LootBox, 1, kCoins, 100);
    Store.Offer(GameItemType::LootBox, 2, kTickets, 3);
    Store.Offer(GameItemType::LootBox, 2, kGems, 0.99f);
    GiveCurrency(kCoins, 100);
    Open<ChestShopPanel>();
    const Texts shelf{"Farm Chest", "100", "Buy", "Trophy Box", "3", "Not enough", "Trophy Box", "0.99", "Buy"};
    // 100 coins just meet the price of 100, there are no tickets for the second offer, and the gem
    // offer can be bought with no gems in the wallet.
    EXPECT_EQ(TextsIn("ChestShopPanel/Shelf"), shelf);

    Store.Offer(GameItemType::Character, kWolf, kCoins, 1);
    Find<LootboxShopItemPresenter>().Set(Store.Offers.back());
    // The refused offer leaves the card as it was.
    EXPECT_EQ(TextsIn("ChestShopPanel/Shelf"), shelf);
    EXPECT_EQ(Errors().size(), 1);
}

TEST_F(ShopTest, BadgeCountsWhatCanBeBoughtWheneverItIsShown) {
    // Inactive at first, so that the badge wakes after the store has been injected and its count
    // is set.
    Engine::Node& holder = NodeAt("MainPanel").CreateChild("Holder", /*active=*/false);
    World().Instantiate(World().Assets().Template("templates/menu/parts/shop_badge.json"), &holder);
    UseScriptedStore();
    Store.Purchasable = {kWolf, kPig};

    holder.SetActive(true);

    EXPECT_EQ(TextsIn("Holder"), Texts{"2"});
}

}  // namespace
}  // namespace Code::Meta
