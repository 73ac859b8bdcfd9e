/*
 * Drives the chest windows of the menu: the shelf of owned chests, the win streak chest, the
 * everyday chest, and the windows that show and multiply what was won. Tests set up the player's
 * chests and currencies, open a panel, tap, and compare the texts and open panels. Those that need
 * the store's part use a scripted one, which records the calls and holds back its reply until
 * `Store.Answer`, so the state in between can be checked as well. Without it the calls fail, which
 * the retry test relies on.
 */
#include "client/meta/chests/chest_panel.h"
#include "client/meta/chests/chest_result_panels.h"
#include "client/meta/chests/chest_reward_presenter.h"
#include "client/meta/chests/everyday_chest_panel.h"
#include "client/meta/chests/lootbox_processor.h"
#include "client/meta/chests/win_streak_chest.h"
#include "client/meta/menu/notifications.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "engine/ui/image.h"
#include "tests/client/app/menu/menu_fixture.h"

namespace Code::Meta {
namespace {

using Shared::Data::GameItemType;
using Shared::Data::LootBoxOpenResult;

class ChestsTest : public Testing::MenuFixture {
protected:
    void SetUp() override { EnterMenu(); }

    // Makes a new guid on each call, so a test that compares tokens has to hold on to the result
    // it showed.
    static LootBoxOpenResult Coins(int quantity) {
        return {{{GameItemType::Currency, kCoins, quantity}}, Base::Guid::NewGuid(), 1};
    }
    // Hands the result straight to the processor, as if a chest had just been opened, so no store
    // is needed to get to the result window.
    void Show(const LootBoxOpenResult& result) {
        Service<ILootboxProcessor>().OnLootBoxOpen(result);
        Settle();
    }
    void SetWinStreak(int wins) { Device().Settings.SetInt(WinStreakChest::kWinStreakKey, wins); }
    Engine::Image& ImageAt(std::string_view path) { return *NodeAt(path).GetComponent<Engine::Image>(); }
};

TEST_F(ChestsTest, PanelListsTheKindsThatAreLeftAndReusesItsViews) {
    ExpectedErrors = {"[PlayerLootboxPresenter] Not found lootbox with id 77!"};
    auto& panel = Open<ChestPanel>();
    EXPECT_EQ(TextsIn("ChestPanel/Shelf"), Texts{"You have no chests yet."});

    GiveLootBoxes(1, 2);
    // A kind with a count of 0 gets no place on the shelf, even when its id is unknown.
    GiveLootBoxes(77, 0);
    GiveLootBoxes(2, 1);
    GiveCurrency(kTickets, 12);
    panel.Refresh();
    EXPECT_EQ(TextsIn("ChestPanel/Shelf"), (Texts{"Farm Chest", "x2", "Open", "Trophy Box", "x1", "Open"}));
    EXPECT_EQ(TextAt("ChestPanel/Chests"), "3");
    EXPECT_EQ(TextAt("ChestPanel/Tickets"), "12");

    GiveLootBoxes(1, 0);
    GiveLootBoxes(77, 4);
    panel.Refresh();
    // The unknown kind 77 now has four chests, so it does get a view, with a count and a button
    // but without a name. The name of the chest that used the view before must not be left
    // standing there.
    EXPECT_EQ(TextsIn("ChestPanel/Shelf"), (Texts{"x4", "Open", "Trophy Box", "x1", "Open"}));
    // Still two views after the second refresh: the one that kind 1 gave up is used again and no
    // third is made.
    EXPECT_EQ(NodeAt("ChestPanel/Items").ChildCount(), 2);
    // The missing kind is logged once over both refreshes, the one with 0 chests and the one with
    // 4.
    EXPECT_EQ(Errors().size(), 1);
}

TEST_F(ChestsTest, TabsSwitchPagesAndClosingReturnsToTheMenu) {
    UseScriptedStore();
    Open<ChestPanel>();
    EXPECT_TRUE(IsLocked("OwnTab"));

    Tap("ShopTab");
    Settle();
    EXPECT_EQ(OpenPanels(), Texts{"ChestShopPanel"});
    EXPECT_TRUE(IsLocked("ShopTab"));

    Tap("OwnTab");
    Settle();
    Tap("ChestPanel/CloseButton");
    EXPECT_EQ(OpenPanels(), Texts{"MainPanel"});
}

TEST_F(ChestsTest, ChestsThatCostAnAdWaitForOne) {
    Parameter("OpenChestForAds").BoolValue = true;
    GiveLootBoxes(1, 1);
    RunOutOfAds();
    Open<ChestPanel>();
    EXPECT_TRUE(IsShown("AdWarning"));
    EXPECT_FALSE(IsShown("OwnedChest/OpenButton"));
    EXPECT_EQ(ImageAt("WinStreak/Picture").Opacity(), 0.4f);

    RestoreAds();
    // There is no refresh after the ads come back, so the open panel has to notice the change by
    // itself.
    EXPECT_FALSE(IsShown("AdWarning"));
    EXPECT_TRUE(IsShown("OwnedChest/OpenButton"));
    EXPECT_EQ(ImageAt("WinStreak/Picture").Opacity(), 1);
}

TEST_F(ChestsTest, FreeChestOpensWithoutAnAdAndOnlyOnceAtATime) {
    UseScriptedStore();
    GiveLootBoxes(2, 5);
    SetWinStreak(3);
    RunOutOfAds();
    Open<ChestPanel>();
    EXPECT_FALSE(IsShown("AdWarning"));

    Tap("WinStreak/GetButton");
    Tap("OwnedChest/OpenButton");
    Tap("OwnedChest/OpenButton");
    // Three taps reach the store as a single call, because no answer has come between them. The
    // answer below unlocks the button again.
    EXPECT_EQ(Store.Calls, Texts{"open 2"});

    Store.Answer(Coins(5));
    EXPECT_FALSE(IsLocked("OwnedChest/OpenButton"));
}

TEST_F(ChestsTest, WinStreakIsFullOnlyAtExactlyItsGoal) {
    Parameter("WinStreakMax").IntValue = 5;
    Open<ChestPanel>();
    // The fill is wins divided by the goal, capped at 1: 3 of 5 gives 0.6, and 7 of 5 would be 1.4
    // but shows 1. The button goes by equality, so at 7 the bar is full and yet there is no
    // button.
    for (const auto& [wins, fill, isFull] : {std::tuple{3, 0.6f, false}, {5, 1.0f, true}, {7, 1.0f, false}}) {
        SetWinStreak(wins);
        Find<WinStreakChest>().Refresh();
        EXPECT_EQ(TextsIn("WinStreak/Fraction"), (Texts{std::to_string(wins), "/", "5"}));
        EXPECT_FLOAT_EQ(ImageAt("WinStreak/Fill").FillAmount(), fill);
        EXPECT_EQ(IsShown("WinStreak/GetButton"), isFull) << wins;
    }
}

TEST_F(ChestsTest, ButtonWhoseCallFailsLogsItAndCanBeTriedAgain) {
    ExpectedErrors = {kNotImplemented};
    // Errors pile up over the whole test, so each button is measured from the count before its own
    // taps. Two taps must add two errors: a button that stayed locked after the first failure
    // would add just one.
    const auto expectRetry = [this](const char* button) {
        const std::size_t before = Errors().size();
        Tap(button);
        Tap(button);
        EXPECT_EQ(Errors().size(), before + 2) << button;
    };
    GiveLootBoxes(1, 1);
    SetWinStreak(3);

    Open<ChestPanel>();
    expectRetry("OwnedChest/OpenButton");
    expectRetry("WinStreak/GetButton");
    Open<EverydayChestPanel>(/*isInStack=*/true);
    expectRetry("EverydayChestPanel/OpenButton");
    Tap("EverydayChestPanel/CloseButton");
    Show(Coins(5));
    expectRetry("MultiplyButton");
}

TEST_F(ChestsTest, EverydayPanelClosesOnceItsChestIsOpen) {
    UseScriptedStore();
    Open<EverydayChestPanel>(/*isInStack=*/true);

    Tap("OpenButton");
    EXPECT_EQ(Store.Calls, Texts{"open everyday"});
    // The panel waits for the store and closes on the answer, not on the tap.
    EXPECT_TRUE(IsShown("EverydayChestPanel"));

    Store.Answer(Coins(5));
    EXPECT_EQ(OpenPanels(), Texts{"MainPanel"});
}

TEST_F(ChestsTest, ResultOpensOverTheChestsWhichAreBroughtUpToDate) {
    GiveLootBoxes(1, 2);
    Open<ChestPanel>();
    // Changes the count behind the open panel without a refresh. The "1" expected below can
    // therefore only come from the update that the result brings about.
    GiveLootBoxes(1, 1);
    GiveCurrency(kWolfShards, 14);

    Show({{{GameItemType::Character, 5, 1}, {GameItemType::Currency, kWolfShards, 4}}, {}, 1});

    // For a currency the line has the amount won, x4, followed by the 14 that the player holds. A
    // character has no such total.
    EXPECT_EQ(TextsIn("ChestOpenPanel/Items"), (Texts{"Pig", "x1", "Wolf shards", "x4", "14"}));
    EXPECT_EQ(Find<ChestOpenPanel>().GetPropertiesProvider()->Get<std::string>("open_source"), "ChestPanel");
    EXPECT_EQ(TextAt("ChestPanel/Chests"), "1");
    Tap("ChestOpenPanel/GetButton");
    EXPECT_EQ(OpenPanels(), Texts{"ChestPanel"});
}

TEST_F(ChestsTest, ResultIsMultipliedOncePerOpening) {
    UseScriptedStore();
    const LootBoxOpenResult result = Coins(25);
    RunOutOfAds();
    Show(result);
    EXPECT_FALSE(IsShown("MultiplyButton"));
    RestoreAds();

    Tap("MultiplyButton");
    // An empty answer stands for a failed try: the items keep their x25 and the button can be
    // tapped again.
    Store.Answer(std::nullopt);
    EXPECT_EQ(TextsIn("ChestOpenPanel/Items"), (Texts{"Coins", "x25"}));

    Tap("MultiplyButton");
    Store.Answer(Coins(50));
    EXPECT_EQ(TextsIn("ChestOpenPanel/Items"), (Texts{"Coins", "x50"}));
    // Two equal entries. Both tries, the failed one and the one that worked, send the token of the
    // opening that was shown.
    EXPECT_EQ(Store.Calls, Texts(2, "multiply " + result.MultiplyToken.ToString()));
    // Ads running out and coming back make the button's visibility be decided again, and an
    // opening that has been multiplied must still not get it back.
    RunOutOfAds();
    RestoreAds();
    EXPECT_FALSE(IsShown("MultiplyButton"));

    Tap("ChestOpenPanel/CloseButton");
    Show(Coins(5));
    EXPECT_TRUE(IsShown("MultiplyButton"));
}

TEST_F(ChestsTest, SeveralChestsPopInInTurnButTheirMultipliedItemsAtOnce) {
    UseScriptedStore();
    const auto poppedIn = [this] {
        // An item that hasn't popped in yet is already among the children, but its slot has a
        // scale of 0.
        return std::ranges::count_if(NodeAt("MultiChestOpenPanel/Items").Children(),
                                     [](const Engine::Node* item) { return item->Find("Slot")->LocalScale().x > 0; });
    };
    LootBoxOpenResult result = Coins(25);
    result.Items.resize(3, result.Items.front());

    Service<ILootboxProcessor>().OnMultiLootBoxOpen(2, result);
    Settle();
    EXPECT_EQ(poppedIn(), 1);

    Tap("MultiplyButton");
    Store.Answer(result);
    // Checked without settling first, so the multiplied items must be at full count right after
    // the answer, where the first showing had got to 1 of 3.
    EXPECT_EQ(poppedIn(), 3);
    Tap("MultiChestOpenPanel/CloseButton");
    EXPECT_EQ(OpenPanels(), Texts{"MainPanel"});
}

TEST_F(ChestsTest, MultiplyingWithoutAResultLogsAndCloses) {
    ExpectedErrors = {"[ChestOpenPanel] lootbox result is null!"};
    // Opened without being initialized, so the panel has no result when the button is tapped.
    Service<Services::IPanelController>().Open<ChestOpenPanel>(/*isInStack=*/true, {}, /*toInitialize=*/false);
    Settle();

    Tap("MultiplyButton");

    EXPECT_EQ(OpenPanels(), Texts{"MainPanel"});
    EXPECT_EQ(Errors().size(), 1);
}

TEST_F(ChestsTest, AnAdOrAnAnswerThatComesAfterTheMenuHasGoneReachesNobody) {
    UseScriptedStore();
    GiveLootBoxes(1, 1);
    Open<ChestPanel>();
    Show(Coins(5));
    Tap("MultiplyButton");
    RunOutOfAds();

    // The scene changes while the multiply call is unanswered and the ads are out. Both then come
    // back to panels that are gone, and neither may log an error.
    Await(Service<Services::ICustomSceneManager>().LoadSceneAndSetActive(Services::CustomSceneEnum::Farm));
    Store.Answer(Coins(10));
    RestoreAds();

    EXPECT_EQ(Errors(ExpectedErrors), Texts{});
}

TEST_F(ChestsTest, RewardLineShowsItsItem) {
    Engine::Node& line =
        World().Instantiate(World().Assets().Template("templates/menu/parts/chest_reward.json"), &NodeAt("MainPanel"));

    line.GetComponent<ChestRewardPresenter>()->Set({GameItemType::Currency, kTickets, 3});
    line.SetActive(true);

    EXPECT_EQ(TextsIn("MainPanel/Reward"), (Texts{"Tickets", "x3"}));
}

TEST_F(ChestsTest, BadgeCountsTheChestsAndHidesAtZero) {
    UseScriptedStore();
    auto& badge = Find<LootboxNotification>();
    for (const int count : {4, 0}) {
        Store.LootboxCount = count;
        badge.Refresh();
        EXPECT_EQ(NodeAt("Badge/Dot").ActiveSelf(), count != 0);
        // The text is set even at 0, when the dot that carries it is hidden.
        EXPECT_EQ(TextAt("Badge/Dot"), std::to_string(count));
    }
}

}  // namespace
}  // namespace Code::Meta
