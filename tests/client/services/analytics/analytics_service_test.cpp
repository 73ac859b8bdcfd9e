/*
 * Follows events from the analytics service through its metrics module to a kit that records them
 * as lines of text. The first test builds a new world for each configuration, since the
 * configuration file must be in place before Initialize reads it. The others start from a service
 * that the fixture has already initialized, and check default parameters, the choice of modules,
 * step timing, splitting of long events and purchase receipts.
 */
#include <gtest/gtest.h>

#include "client/services/analytics/metrics_sdk_module.h"
#include "tests/client/services/analytics/analytics_world.h"

namespace Code::Services {
namespace {

using namespace std::chrono_literals;
using Lines = Testing::AnalyticsWorld::Lines;

class AnalyticsServiceTest : public testing::Test, public Testing::AnalyticsWorld {
protected:
    AnalyticsServiceTest() { Analytics().Initialize(); }
};

TEST(AnalyticsModulesTest, ConfigurationDecidesWhetherEventsReachTheKit) {
    struct Case {
        std::string Record;
        bool Reaches;
        Lines Errors;
    };
    // Without a scene node the module makes a placeholder, so events still arrive although an
    // error is logged. A node that lacks the component stops them. A disabled module, or one of
    // type 4, is left out silently.
    const Case cases[] = {
        {R"("type": 2, "enabled": true, "sceneNode": "templates/kits/metrics_sdk.json")", true, {}},
        {R"("type": 2, "enabled": true)",
         true,
         {"[MetricsSdkModule] Instance SceneNode is not set in config! Created placeholder."}},
        {R"("type": 2, "enabled": true, "sceneNode": "templates/kits/ad_sdk_init.json")",
         false,
         {"[MetricsSdkModule] Instance SceneNode has no component MetricsSdk!"}},
        {R"("type": 2, "enabled": false)", false, {}},
        {R"("type": 4, "enabled": true)", false, {}},
    };
    for (const auto& [record, reaches, errors] : cases) {
        SCOPED_TRACE(record);
        Testing::AnalyticsWorld world;
        // The record holds only the fields of one module, and the braces and the list around it
        // are added here.
        world.World.Assets().AddFile("config/analytics.json", R"({"modules": [{)" + record + "}]}");

        // Initialization succeeds in all rows, even where no event can reach the kit.
        EXPECT_TRUE(world.Analytics().Initialize().Result());
        world.Analytics().ReportEvent("shop", true);

        EXPECT_EQ(world.Kit().Take(), reaches ? Lines{"shop"} : Lines{});
        EXPECT_EQ(world.Log.Errors(), errors);
        // Settings is an optional that value() would throw on when empty, so it is read only where
        // the module is expected to have started.
        if (reaches) EXPECT_EQ(world.Kit().Settings.value().ApiKey, "analytics-key");
    }
}

TEST_F(AnalyticsServiceTest, OnlyFiveDefaultsAreAttachedAndTheyWin) {
    Analytics().SetDefaultParameter("region", "eu");
    // This key is not among the defaults that get attached, so it is missing from the events
    // below.
    Analytics().SetDefaultParameter("wins", 4);
    Analytics().SetDefaultParameter("cycles", 2);

    // The default region replaces the event's own "us" with "eu" and logs an error. The true after
    // the parameters asks for the defaults; the next event passes false and gets none.
    Analytics().ReportEvent("shop", {{"region", "us"}, {"item_id", 1}}, true, /*sendBuffer=*/true);
    Analytics().ReportEvent("chest", "type", "gold", false, /*sendBuffer=*/true);
    Analytics().ClearDefaultParameters();
    // Asks for the defaults once more, but they have just been cleared, so the event arrives bare.
    Analytics().ReportEvent("login", true);

    EXPECT_EQ(Kit().Take(), (Lines{"shop region=eu item_id=1 cycles=2", "chest type=gold", "login"}));
    EXPECT_EQ(Log.Errors(), Lines{"[MetricsSdkModule] Event parameters already contains 'region'!"});
}

TEST_F(AnalyticsServiceTest, MaskAndReadinessChooseTheModules) {
    Analytics().ReportEvent("other", false, AnalyticsModuleType::EngineAnalytics);
    // The value 3 combines the bits 1 and 2, and 2 is the type under which the configurations
    // above set up the metrics module. The event before it names only the other module and never
    // reaches this kit.
    Analytics().ReportEvent("both", false, static_cast<AnalyticsModuleType>(3));
    // Without settings the module no longer counts as ready. An event with no module chosen then
    // passes it by, while one that names the module is still handed over.
    Kit().Settings.reset();
    Analytics().ReportEvent("unready", "value", 1, false, AnalyticsModuleType::Undefined);
    Analytics().ReportEvent("named", "value", 1, false, AnalyticsModuleType::MetricsSdk);

    EXPECT_EQ(Kit().Take(), (Lines{"both", "named value=1"}));
}

TEST_F(AnalyticsServiceTest, EachProgressReportHasItsOwnClockAndStartUpStepsGoOnce) {
    Advance(1s);
    Analytics().ReportBattleProgressError("early", "no");
    // The start button restarts the battle clock: the error just before it shows 1 s, and this
    // step shows 0.
    Analytics().ReportBattleProgressState(BattleLoadingStepNames::START_BUTTON);
    Advance(2s);
    Analytics().ReportRoomFlowInitializationState(RoomFlowInitializationStepNames::SERVICES_INITIALIZATION_START);
    Advance(4s);
    // At 7 s in all, "menu" shows 7, "route" shows 6 since the start button at 1 s, and the room
    // flow error shows 4 since its start at 3 s. The second round adds only "route", because a
    // start-up step is reported once.
    for (int i = 0; i < 2; ++i) {
        Analytics().ReportProgressState("menu");
        Analytics().ReportBattleProgressState("route");
    }
    Analytics().ReportRoomFlowInitializationError("time", "no");

    EXPECT_EQ(Kit().Take(), (Lines{"battle_loading_error step_name=early error_description=no time=1",
                                   "battle_loading_steps time=0 step_name=1_start_button",
                                   "room_flow_initialization_steps time=0 step_name=1_services_initialization_start",
                                   "loading_steps time=7 step_name=menu", "battle_loading_steps time=6 step_name=route",
                                   "battle_loading_steps time=6 step_name=route",
                                   "room_flow_initialization_error step_name=time error_description=no time=4"}));
}

TEST_F(AnalyticsServiceTest, LongEventIsSplitUnlessTheAdditionsLeaveNoRoom) {
    MetricsSdkModule module(Kit());
    const EventParameters parameters{{"a", 1}, {"b", 2}, {"c", 3}};
    EventParameters additional;
    std::string tail;
    // The additions go into all parts of a split event. With 23 of them the first part has room
    // for two parameters, 25 in all, and the third goes into a second part of 24.
    for (int i = 0; i < 23; ++i) {
        additional.Add(fmt::format("x{}", i), 0);
        tail += fmt::format(" x{}=0", i);
    }
    module.ReportEventPartially("long", parameters, additional);
    EXPECT_EQ(Kit().Take(), (Lines{"long a=1 b=2" + tail, "long c=3" + tail}));

    // With 25 additions no parameter would fit beside them, so nothing is sent and one error is
    // logged.
    additional.Add("y", 0);
    additional.Add("z", 0);
    module.ReportEventPartially("long", parameters, additional);
    EXPECT_EQ(Kit().Take(), Lines{});
    EXPECT_EQ(Log.Errors().size(), 1);
}

TEST_F(AnalyticsServiceTest, ReceiptReachesTheKitButNeverTheLog) {
    // The payload of the first receipt is itself JSON inside a string, so it has to be parsed a
    // second time to reach the data and the signature. The second receipt is cut off in the
    // middle, and the third is empty.
    for (const char* receipt : {R"({"Payload": "{\"Json\": \"secret data\", \"Signature\": \"secret mark\"}"})",
                                R"({"Payload": "secret)", ""}) {
        Analytics().ReportPurchase("gems", "EUR", 1.5, receipt, AnalyticsModuleType::Undefined);
    }

    // The three purchases leave two revenues, and the second of them carries no receipt data.
    ASSERT_EQ(Kit().Revenues.size(), 2);
    EXPECT_EQ(Kit().Revenues[0].ReceiptData, "secret data");
    EXPECT_EQ(Kit().Revenues[0].ReceiptSignature, "secret mark");
    EXPECT_EQ(Kit().Revenues[1].ReceiptData, "");
    EXPECT_EQ(Log.Count("Purchase receipt parcing error"), 1);
    EXPECT_EQ(Log.Count("Product receipt is null! Product: gems"), 1);
    // The cut-off receipt contains this word too, so the message about the parsing error must not
    // quote its input.
    EXPECT_FALSE(Log.Contains("secret"));
}

}  // namespace
}  // namespace Code::Services
