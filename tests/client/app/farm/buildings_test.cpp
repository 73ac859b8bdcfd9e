/*
 * Plays the farm's building plots as a player would: the ram is put or walked onto a pad, time is
 * advanced, and the outcome is read from the scene, the hammers, the save and the reported events.
 * Most cases begin with `StartWith`, which takes the hammers in hand and the saved indexes of what
 * is already built. A purchase needs an unbroken stay, so `StepOff` between two stays matters as
 * much as the stays do. Ads run on the same advanced time, and `Restart` shows what outlives the
 * run.
 */
#include "client/meta/buildings/building_provider.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "tests/client/app/farm/farm_fixture.h"

namespace Code::Meta {
namespace {

using namespace std::chrono_literals;

// Just over the three seconds that a purchase takes.
constexpr auto kStay = 3100ms;
// Long enough for an ad to run to its end and close.
constexpr auto kAd = 4s;

class BuildingsTest : public Testing::FarmFixture {
protected:
    /// What a new run would find, were this one killed now.
    std::string SavedIndexes() const {
        // Opens the file afresh instead of asking the running game, so a change that was never
        // written doesn't show.
        return Platform::SettingsStore(DataFolder / "settings.jsonl").GetString("built_indexes");
    }
    Engine::Color PriceColor(const std::string& plot) const {
        return NodeAt(plot + "/Price").GetComponent<Engine::WorldText>()->GetColor();
    }
    // Counts ads that were closed early as well, since the event is reported for both results.
    auto AdsWatched(const std::string& placement) const {
        return std::ranges::count(EventValues("video_ads_watch", "placement"), placement);
    }

    /// Half the width of a plot's pad as drawn.
    float PadHalf(const std::string& plot) const {
        // Pixels become units, then the node's scale applies: 200 pixels at 100 to the unit and a
        // scale of 1.5 would give a width of 3, so a half of 1.5.
        const Engine::Node& pad = NodeAt(plot + "/Pad");
        return pad.GetComponent<Engine::SpriteRenderer>()->GetSprite().Size().x / Engine::Sprite::kPixelsPerUnit *
               pad.WorldScale().x / 2;
    }

    /// The ground that the camera draws the ram's body over. The figure stands upright on the screen, so its body
    /// shows over ground that lies further back than its feet, by its height over the ground's foreshortening.
    Vector3 GroundUnderBody() const {
        const Vector3 feet = PositionOf(Ram());
        const float rise = NodeAt("Ram/Visual/pose/body").Position().y - feet.y;
        const Engine::Camera& camera = Find<Engine::Camera>();
        const Engine::Vector2 at = camera.WorldToScreenPoint(feet);
        const float across = glm::distance(at, camera.WorldToScreenPoint(feet + Vector3(1, 0, 0)));
        const float back = glm::distance(at, camera.WorldToScreenPoint(feet - Vector3(0, 0, 1)));
        // `across` stands for the pixels of one unit of height, `back` for those of one unit of
        // ground going away. With a rise of 1, 40 pixels across and 20 back, the body covers
        // ground 2 units behind the feet.
        return feet - Vector3(0, 0, rise * across / back);
    }

    // Leaves the ram standing there, so a second try at the same plot needs a `StepOff` first.
    void Stay(std::string_view plot) {
        StandOn(plot);
        Advance(kStay);
    }

    /// Up the middle lane and along the zone's road, buys the building, sits out any ads, and walks back to the lane.
    void WalkAndBuy(std::string_view name) {
        SCOPED_TRACE(name);
        const Vector3 pad = Plot(name).Position();
        // The road runs 3.4 in front of the pad, and the lane is at x = 0. A pad at (6, 0, -4)
        // gives the road point (6, 0, -0.6) and the lane point (0, 0, -0.6).
        const Vector3 road = pad + Vector3(0, 0, 3.4f);
        const Vector3 lane(0, 0, road.z);
        ASSERT_TRUE(Walk(lane) && Walk(road) && Walk(pad));
        // 11.1 seconds: the stay and room for two ads, so that no card is left open when the walk
        // goes on.
        Advance(kStay + 2 * kAd);
        ASSERT_TRUE(Plot(name).IsBuilt());
        // Ending on the lane lets the next call set out from there. A failed assertion leaves only
        // this helper, not the test that called it.
        ASSERT_TRUE(Walk(road) && Walk(lane));
    }

    /// Every purchase, once a zone is complete, asks for the zone's ad, which shows at once, over the celebration
    /// that the purchase has already begun.
    void ExpectCelebratedUnderTheZonesAd(std::string_view built, const std::string& plot) {
        // A hundred hammers pay for the plot, so the card that appears is the zone's and not one
        // for the purchase.
        StartWith(100, built);
        StandOn(plot);
        ASSERT_TRUE(StepUntil([&] { return Plot(plot).IsBuilt(); }));
        ASSERT_TRUE(StepUntil([&] { return IsShown("AdCard"); }));
        EXPECT_TRUE(IsPlaying("BuildingBuilt"));
        EXPECT_TRUE(IsShown("BuildingProgress/Toast"));
        EXPECT_EQ(TextAt("BuildingProgress/Name"), plot);
        ASSERT_TRUE(StepUntil([&] { return !IsShown("AdCard"); }));

        EXPECT_EQ(AdsWatched("open_new_zone"), 1);
    }
};

TEST_F(BuildingsTest, ThreeUnbrokenSecondsBuyABuildingForGood) {
    StartWith(25);
    StandOn("Well");
    Advance(1500ms);
    // The arc is 360 at rest and shrinks by 120 a second, so 1.5 seconds leave 180. The tolerance
    // of 8 is about 0.07 seconds.
    EXPECT_NEAR(ArcOf("Well/Fill"), 180, 8);
    // 2.9 seconds in all, just short of a purchase. Stepping off must throw them away, or the next
    // stay would be finished almost at once.
    Advance(1400ms);
    StepOff();
    EXPECT_EQ(ArcOf("Well/Fill"), 360);
    Advance(1s);
    EXPECT_EQ(Hammers().Amount(), 25);

    Stay("Well");
    EXPECT_TRUE(IsShown("Well/Building"));
    EXPECT_FALSE(IsShown("Well/ForSale"));
    EXPECT_TRUE(IsPlaying("BuildingBuilt"));
    EXPECT_EQ(SavedIndexes(), "1;");
    StepOff();
    // Standing on a finished building charges nothing more: 25 less the price of 10 stays 15, also
    // after the restart below.
    Stay("Well");
    EXPECT_EQ(TextAt("Hammers"), "15");

    Restart();
    EXPECT_TRUE(IsShown("Well/Building"));
    Stay("Well");
    EXPECT_EQ(Hammers().Amount(), 15);
}

TEST_F(BuildingsTest, AnywhereOnThePadAsDrawnStartsBuilding) {
    StartWith(100);
    const Vector3 pad = NodeAt("Well/Pad").Position();
    // The points below are fractions of this half. The corner ones, at 0.8 and 0.8, lie 1.13
    // halves from the centre, outside a circle that merely touches the pad's sides.
    const float half = PadHalf("Well");
    // Just inside its edge on every side, and into its rounded corners.
    for (const Vector3 at : {Vector3(0.9f, 0, 0), Vector3(-0.9f, 0, 0), Vector3(0, 0, 0.9f), Vector3(0, 0, -0.9f),
                             Vector3(0.8f, 0, 0.8f), Vector3(-0.8f, 0, 0.8f), Vector3(0.8f, 0, -0.8f)}) {
        SCOPED_TRACE(testing::PrintToString(at));
        Place(pad + half * at);
        // A second brings the arc to about 240, well under 300. Seven such visits add up to more
        // than a purchase takes, yet buy nothing, as each starts over.
        Advance(1s);
        EXPECT_LT(ArcOf("Well/Fill"), 300);
        StepOff();
    }
    EXPECT_FALSE(Plot("Well").IsBuilt());
}

TEST_F(BuildingsTest, WalkingInFromTheFrontBuildsOnceTheBodyIsDrawnOverThePad) {
    StartWith(100, "1;");
    const Vector3 pad = Plot("Beehives").Position();
    const float half = PadHalf("Beehives");
    const Engine::Camera& camera = Find<Engine::Camera>();
    // The trigger need not be centred on the pad in the world, only be seen there, to within a
    // pixel.
    const Vector3 trigger = Plot("Beehives").GetComponent<Engine::SphereCollider>()->WorldShape().Center;
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint(trigger), camera.WorldToScreenPoint(pad)), 1)
        << "seen over the pad";
    // The camera looks from the front, where the feet reach the pad last.
    for (const Vector3 from : {Vector3(0, 0, 1), glm::normalize(Vector3(1, 0, 1)), glm::normalize(Vector3(-1, 0, 1))}) {
        SCOPED_TRACE(testing::PrintToString(from));
        // Starts clear of the pad, 2.5 halves out, and steers straight back at its centre.
        Place(pad + 2.5f * half * from);
        bool over = false;
        for (int frame = 0; frame < 300 && !over; ++frame) {
            Steer(-from);
            const Vector3 body = GroundUnderBody() - pad;
            // The loop ends on the first frame with the body over the pad, and building must have
            // begun by that very frame.
            over = std::abs(body.x) <= half && std::abs(body.z) <= half;
        }
        ASSERT_TRUE(over);
        EXPECT_TRUE(Plot("Beehives").IsBuilding());
        Halt();
        // Ends this attempt, so that the next direction can't find the plot still building.
        StepOff();
    }
}

TEST_F(BuildingsTest, TooFewHammersCostNothing) {
    // One short of the Well's price of 10.
    StartWith(9);
    const Engine::Color ink = PriceColor("Well");
    Stay("Well");
    EXPECT_EQ(PriceColor("Well"), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(ArcOf("Well/Fill"), 360);
    StepOff();
    EXPECT_EQ(PriceColor("Well"), ink);

    // Enough on arrival, but not when the time is up.
    Hammers().Add(1);
    StandOn("Well");
    // The tenth hammer goes while the time runs, so the price has to be checked again at the end
    // and not only on arrival.
    Hammers().TakeAway(1);
    Advance(kStay);
    EXPECT_FALSE(Plot("Well").IsBuilt());
    EXPECT_EQ(ArcOf("Well/Fill"), 360);
    EXPECT_EQ(Hammers().Amount(), 9);
    EXPECT_EQ(SavedIndexes(), "");
}

TEST_F(BuildingsTest, OnlyAnAdWatchedToItsEndBuys) {
    StartWith(5, "1;");
    Stay("Beehives");
    // Closing the card early cancels the ad: the plot stays unbuilt and its arc returns to 360.
    Tap("AdCard/Close");
    Advance(kAd);
    EXPECT_FALSE(Plot("Beehives").IsBuilt());
    EXPECT_EQ(ArcOf("Beehives/Fill"), 360);

    StepOff();
    // The stay ends with the second ad still running, so nothing is bought yet.
    Stay("Beehives");
    EXPECT_FALSE(Plot("Beehives").IsBuilt());
    // Leaving the plot doesn't forfeit the ad.
    StepOff();
    Advance(kAd);

    EXPECT_TRUE(IsShown("Beehives/Building"));
    // Both ads are reported in order, and only the second one buys. The 5 hammers aren't touched,
    // as the ad replaces the whole price.
    EXPECT_EQ(EventValues("video_ads_watch", "result"), (Texts{"canceled", "watched"}));
    EXPECT_EQ(AdsWatched("buy_building"), 2);
    EXPECT_EQ(Hammers().Amount(), 5);
    Restart();
    EXPECT_TRUE(Plot("Beehives").IsBuilt());
}

TEST_F(BuildingsTest, ABuildingBoughtThroughAnAdIsCelebratedOnceTheAdIsGone) {
    StartWith(0, "1;");
    StandOn("Beehives");
    ASSERT_TRUE(StepUntil([&] { return IsShown("AdCard"); }));
    ASSERT_TRUE(StepUntil([&] { return !IsShown("AdCard"); }));
    // Allows two frames after the card goes for the purchase and its celebration to appear.
    Step(2);

    EXPECT_TRUE(Plot("Beehives").IsBuilt());
    EXPECT_TRUE(IsPlaying("BuildingBuilt"));
    EXPECT_TRUE(IsShown("BuildingProgress/Toast"));
    EXPECT_EQ(TextAt("BuildingProgress/Name"), "Beehives");
    Advance(1500ms);
    EXPECT_TRUE(IsShown("BuildingProgress/Toast")) << "for long enough to be read";
}

TEST_F(BuildingsTest, ABuildingThatCompletesAZoneIsCelebratedUnderTheZonesAd) {
    // The Beehives have index 3, the one that the first zone still lacks.
    ExpectCelebratedUnderTheZonesAd("1;2;4;", "Beehives");
}

TEST_F(BuildingsTest, ABuildingBoughtOnceAZoneIsOpenIsCelebratedUnderTheZonesAd) {
    // The first zone is complete from the start, and the Barn belongs to the next one, so the ad
    // doesn't depend on this purchase finishing a zone.
    ExpectCelebratedUnderTheZonesAd("1;2;3;4;", "Barn");
}

TEST_F(BuildingsTest, AdThatOutlastsTheFarmBuysNothing) {
    StartWith(0, "1;");
    Stay("Beehives");
    // The ad must be up before the farm is left, or the case would prove nothing.
    ASSERT_TRUE(IsShown("AdCard"));

    StartSingleBattle();
    Advance(kAd);

    // The ad still ends and is counted, though the farm that asked for it is gone and the save
    // stays as it was.
    EXPECT_EQ(AdsWatched("buy_building"), 1);
    EXPECT_EQ(SavedIndexes(), "1;");
}

TEST_F(BuildingsTest, PlotIsLockedUntilAllThatItNeedsStands) {
    // With 500 hammers, a refusal can't be for want of money.
    StartWith(500, "9;10;");
    Stay("Carousel");
    EXPECT_TRUE(IsShown("Carousel/Locked"));
    EXPECT_FALSE(IsShown("Carousel/ForSale"));
    EXPECT_EQ(Hammers().Amount(), 500);

    // The Bakery, index 11, is the last thing that the Carousel waits for, and its lock goes
    // without a restart.
    Stay("Bakery");
    EXPECT_FALSE(IsShown("Carousel/Locked"));
    Stay("Carousel");
    EXPECT_EQ(SavedIndexes(), "9;10;11;12;");
}

TEST_F(BuildingsTest, SaveKeepsItsOrderAndUnknownIndexesButNotItsLitter) {
    // The text, the empty entry, the second 5 and the number too large for an int are dropped. The
    // 77 belongs to no building but is kept, and the new 2 goes to the end.
    StartWith(100, "5;x;;77;1;5;99999999999;4");
    Stay("HenCoop");

    EXPECT_EQ(SavedIndexes(), "5;77;1;4;2;");
    // 5, 1, 4 and 2 count as built; the unknown 77 doesn't.
    EXPECT_EQ(TextAt("BuildingProgress/Built"), "4");
}

TEST_F(BuildingsTest, ProgressShowsForTwoSecondsAndFillsInOne) {
    StartWith(100, "1;3;5;");
    const Engine::Image& fill = *NodeAt("BuildingProgress/Fill").GetComponent<Engine::Image>();
    StandOn("HenCoop");
    ASSERT_TRUE(StepUntil([&] { return IsShown("BuildingProgress/Toast"); }));

    EXPECT_TRUE(Plot("HenCoop").IsBuilt());
    EXPECT_EQ(TextAt("BuildingProgress/Name"), "Hen Coop");
    EXPECT_EQ(TextAt("BuildingProgress/Total"), "12");
    Advance(500ms);
    // The bar goes from 3/12 to 4/12 in one second, so it is at 3.5/12 halfway.
    EXPECT_NEAR(fill.FillAmount(), 3.5f / 12, 0.003f);
    // 1.9 seconds in, the bar is full and the toast still up; 200 ms later, at 2.1, it must be
    // gone.
    Advance(1400ms);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 4.0f / 12);
    EXPECT_TRUE(IsShown("BuildingProgress/Toast"));
    Advance(200ms);
    EXPECT_FALSE(IsShown("BuildingProgress/Toast"));
}

TEST_F(BuildingsTest, WholeFarmIsBuiltOnFootZoneByZone) {
    const Vector3 beyondNorthGate(0, 0, -16);
    const Vector3 beyondSouthGate(0, 0, 18);
    // Exactly the price of all twelve buildings, as the last check finds none left over.
    StartWith(530);

    for (const char* name : {"Well", "Beehives", "HenCoop"}) WalkAndBuy(name);
    // Three of the zone's four buildings aren't enough: the walk fails until the Farmhouse stands.
    EXPECT_FALSE(Walk(beyondNorthGate));
    EXPECT_EQ(AdsWatched("open_new_zone"), 0);
    WalkAndBuy("Farmhouse");
    EXPECT_EQ(AdsWatched("open_new_zone"), 1);

    for (const char* name : {"Barn", "Silo", "Windmill"}) WalkAndBuy(name);
    EXPECT_FALSE(Walk(beyondSouthGate));
    WalkAndBuy("Watermill");

    // Zones that are complete at the start are open, and show no ad.
    const auto adsBefore = AdsWatched("open_new_zone");
    Restart();
    Advance(kAd);
    EXPECT_EQ(AdsWatched("open_new_zone"), adsBefore);
    EXPECT_TRUE(Walk(beyondNorthGate));
    WalkAndBuy("Greenhouse");
    EXPECT_EQ(AdsWatched("open_new_zone"), adsBefore + 1) << "Two complete zones ask, and one ad is seen";
    for (const char* name : {"MarketStall", "Bakery", "Carousel"}) WalkAndBuy(name);

    EXPECT_TRUE(std::ranges::all_of(Service<IBuildingProvider>().Buildings(),
                                    [](const auto& plot) { return plot->IsBuilt(); }));
    EXPECT_EQ(Hammers().Amount(), 0);
}

TEST_F(BuildingsTest, RepeatedIndexIsReportedAndItsFirstUseHolds) {
    // The first entry has no dependencies and the second needs building 2, which is never built.
    // The Well can be bought only if the first one holds.
    Options.AssetOverrides.Set("config/buildings.json", R"({"_builtParticleId": 15, "_buildingInfos": [
        {"_buildingIndex": 1}, {"_buildingIndex": 1, "_dependencies": [2]}]})");
    Options.AssetOverrides.Set("templates/farm/fairground.json",
                               R"({"name": "Fairground", "BuildingZoneController": {}, "children": [
        {"name": "Twin", "template": "templates/farm/plot.json", "position": [0, 0, 8], "BuildingItem": {"_index": 1, "_name": "Twin"}}]})");
    // Set before the start, as the duplicates are reported while the farm loads.
    ExpectedErrors = {"Duplicate building"};
    Start();
    // Pays for one building only, and the save must hold the shared index once.
    Hammers().Add(10);
    Stay("Well");
    Stay("Twin");

    // The lookup by index gives the Well, not the Twin added by the overridden template.
    EXPECT_EQ(Service<IBuildingProvider>().TryGet(1), &Plot("Well"));
    EXPECT_EQ(SavedIndexes(), "1;");
    EXPECT_EQ(Errors(), (Texts{"[Code::Meta::BuildingInfoProvider] Duplicate building info! [Index: 1]",
                               "[BuildingProvider] Duplicate building index! [Name: Twin] [Index: 1]",
                               "[BuildingService] Duplicate building index! [Building name - Twin] [Index - 1]"}));
}

}  // namespace
}  // namespace Code::Meta
