/*
 * Checks how scene objects are taken and how their points fill again. Take returns an empty string
 * on success and the refusal otherwise, and the tests then compare the character, the
 * announcements and the objects left in the room. Faulty loot tables are set up before the room
 * starts, since the points are filled at the start.
 */
#include "tests/shared/rules/room_fixture.h"

namespace Shared::Gameplay {
namespace {

using LootTest = RoomTest;

// This must equal the delay of the heart's point in the test tables, as the tests step to 1 ms
// before it and then onto it.
constexpr auto kRefillDelay = 6s;

TEST_F(LootTest, HeartHealsOnceAndComesBackAfterItsDelay) {
    const int anns = StartAndSpawn();
    const int bobs = JoinAndSpawn(kBob);

    EXPECT_EQ(Take(kAnn, anns, kHeart), "");
    // The first take removes the object at once, so the second player finds nothing.
    EXPECT_EQ(Take(kBob, bobs, kHeart), "TakeEquipmentRequest process error: No scene object with index 0");

    const auto taken = SentOnce<ItemPickedUpEvent>(kBob);
    EXPECT_EQ(taken.CharacterIndex, anns);
    EXPECT_EQ(taken.SceneObjectIndex, kHeart);
    EXPECT_EQ(Live(anns).CurrentHealth, 3 + 2);
    EXPECT_EQ(Live(anns).Experience, 2);

    Advance(kRefillDelay - 1ms);
    // One of the six objects is gone. The first six have indices 0 to 5, and the refill gets the
    // new index 6 instead of the old one.
    EXPECT_EQ(State().Objects.size(), 5);
    Advance(1ms);
    const SceneObjectDataLight refill = State().Objects.at(6);
    EXPECT_EQ(refill.RelatedItemId, 1);
    EXPECT_EQ(refill.Position.value().X, 5);
}

TEST_F(LootTest, ChestGivesExperienceAndAPointWithoutADelayStaysEmpty) {
    const int ram = StartAndSpawn();

    EXPECT_EQ(Take(kAnn, ram, kChest), "");
    // A minute is ten times the delay of the heart's point, yet five of the six objects remain.
    Advance(1min);

    EXPECT_EQ(Live(ram).Experience, 4);
    EXPECT_EQ(State().Objects.size(), 5);
}

TEST_F(LootTest, RefusedTakeIsNotAnnouncedAndNeitherLosesNorDoublesTheItem) {
    Tables().PickUps.At(2).Value3.reset();
    const int ram = StartAndSpawn();
    Advance(1s);
    _outbox.clear();
    // The first two refusals below come without this prefix.
    const std::string failure = "TakeEquipmentRequest process error: ";

    EXPECT_EQ(Take(kAnn, ram, kHeartWithoutValue), "Value1 is not set for pickup 4");
    EXPECT_EQ(Take(kAnn, ram, kUnknownPickUp), "Can not find pickUp 99");
    EXPECT_EQ(Take(kAnn, ram, kHealthRecovery), failure + "Pickup 3 is of a type that can not be taken");
    EXPECT_EQ(Take(kAnn, ram, kBomb), failure + "AddBomb: pickup 2 has null value3");
    EXPECT_EQ(Take(kAnn, 99, kChest), failure + "Can not find character 99");
    EXPECT_EQ(Take(kAnn, 99, 99), failure + "No scene object with index 99") << "the scene object comes first";

    // Twice the delay passes without a message, so a refused take has not started a refill that
    // would double the item.
    Advance(2 * kRefillDelay);
    EXPECT_TRUE(_outbox.empty());
}

TEST_F(LootTest, FaultyPointsAreLoggedAndStayEmpty) {
    auto& rows = Tables().LootSpawnParameters;
    rows.At(1).ItemType = GameItemType::Currency;
    rows.At(2).ItemId.reset();
    rows.At(3).SpawnWeight = -1;
    // A point whose row is gone stays empty without a log line: three errors, but four empty
    // points, hence 6 - 4 = 2 objects.
    rows.Remove(4);

    StartAndSpawn();

    EXPECT_EQ(Errors(),
              "Can not spawn loot Currency\n"
              "Can not spawn loot with param 2 - itemId == null\n"
              "Error getting equipment for spawn point 3");
    EXPECT_EQ(State().Objects.size(), 2);
}

TEST_F(LootTest, RefillsAreDrawnByWeight) {
    // A copy of the chest row is attached to the heart's point with weight 3, so that point now
    // draws between two items.
    LootSpawnParameters chest = Tables().LootSpawnParameters.At(3);
    chest.Id = 20;
    chest.LootSpawnPointId = 1;
    chest.SpawnWeight = 3;
    Tables().LootSpawnParameters.Add(chest);
    Tables().LootSpawnPoints.At(1).RespawnDelayMs = 1;
    const int ram = StartAndSpawn();

    int chests = 0;
    // The starting value is just the index of the object on that point, which may be a chest from
    // the first fill on.
    for (int object = kHeart, draw = 0; draw < 400; ++draw) {
        Take(kAnn, ram, object);
        Advance(1ms);
        // Objects are ordered by index and a refill gets the highest one, so the last entry is the
        // newest.
        const SceneObjectDataLight refill = State().Objects.rbegin()->second;
        object = refill.Index;
        chests += refill.RelatedObjectType == RelatedObjectType::LootBox;
    }

    // Three draws in four should give a chest, 400 * 3 / 4 = 300. The standard deviation is about
    // 8.7, so a margin of 30 rarely fails by chance.
    EXPECT_NEAR(chests, 300, 30);
}

}  // namespace
}  // namespace Shared::Gameplay
