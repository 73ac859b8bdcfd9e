/*
 * Checks how experience turns into levels, how levels add health, and how many perks a character
 * may claim. Each test spawns one ram, sends it experience or claims perks, and reads back its
 * values or the refusal. Most expected numbers build on the steps before them, so the order of the
 * calls within a test matters.
 */
#include <limits>

#include "tests/shared/rules/room_fixture.h"

namespace Shared::Gameplay {
namespace {

class ProgressionTest : public RoomTest {
protected:
    // Claims are sent by the same client each time, and an empty string means that the perk was
    // granted.
    std::string Claim(int character, int perk) {
        return Refusal(Ask<ClaimPerkResponse>(kAnn, ClaimPerkRequest(perk, character)));
    }
};

TEST_F(ProgressionTest, EachLevelGainedAddsHealthAndExperienceStopsAtTheHighest) {
    const int ram = StartAndSpawn();
    // Experience 99 gains no level. Adding 201 would give 300, is capped at 250 and brings two
    // levels with 2 health each, 3 + 4 = 7. The largest int must not overflow. Losing 200 takes no
    // health back, yet reaching 100 again pays 2 more.
    const struct {
        int Amount, Experience, Health;
    } steps[] = {{99, 99, 3}, {201, 250, 7}, {std::numeric_limits<int>::max(), 250, 7}, {-200, 50, 7}, {50, 100, 9}};

    for (const auto& step : steps) {
        Send(kAnn, AddExperienceEvent(ram, step.Amount));
        EXPECT_EQ(Live(ram).Experience, step.Experience) << step.Amount;
        EXPECT_EQ(Live(ram).CurrentHealth, step.Health) << step.Amount;
    }

    // The sum 100 - 101 = -1 has no level, so the change is refused and the old value stays.
    Send(kAnn, AddExperienceEvent(ram, -101));
    EXPECT_EQ(Errors(), "Error processing with code 48: Error getting player's level. Experience = -1");
    EXPECT_EQ(Live(ram).Experience, 100);
    Send(kAnn, AddExperienceEvent(99, 1));
    EXPECT_EQ(Errors(), "Error processing with code 48: Can not find character 99");
}

TEST_F(ProgressionTest, LevelsBringNoHealthUnlessTheModeSaysSo) {
    const int ram = StartAndSpawn(kSingle);

    Send(kAnn, AddExperienceEvent(ram, 300));

    EXPECT_EQ(Live(ram).Experience, 250);
    EXPECT_EQ(Live(ram).CurrentHealth, 3);
}

TEST_F(ProgressionTest, CharacterHoldsOnePerkMoreThanItsLevel) {
    const int ram = StartAndSpawn(kSingle);

    EXPECT_EQ(Claim(ram, 1), "");
    EXPECT_EQ(Claim(ram, 2), "");
    // The two perks already held are compared with the limit, and 2 > 1 refuses the third claim.
    // At 100 experience the limit is 2, so the same count passes.
    EXPECT_EQ(Claim(ram, 1), "Claiming perk error: Perks count is greater than allowed (1)");
    // Both values are 2.9, and are truncated.
    EXPECT_EQ(Live(ram).CurrentHealth, 3 + 2);
    EXPECT_EQ(Live(ram).Damage, 10 + 2 * 3);

    Send(kAnn, AddExperienceEvent(ram, 100));
    EXPECT_EQ(Claim(ram, 4), "");
}

TEST_F(ProgressionTest, FaultyPerkIsRefusedYetCounts) {
    const int ram = StartAndSpawn();
    Send(kAnn, AddExperienceEvent(ram, 100));

    // A perk that does not exist is not counted, but 5, 3 and 6 are recorded before they fail.
    // That makes three held against a limit of two, and even the sound perk 1 is refused at the
    // end.
    EXPECT_EQ(Claim(ram, 99), "Claiming perk error: No perk 99 in storage");
    EXPECT_EQ(Claim(99, 1), "Claiming perk error: Can not find character 99");
    EXPECT_EQ(Claim(ram, 5), "Claiming perk error: Value1 is not set for perk 5");
    EXPECT_EQ(Claim(ram, 3), "Claiming perk error: Value2 is not set for perk 3");
    EXPECT_EQ(Claim(ram, 6), "Claiming perk error: Perk 6 is of an unknown type");
    EXPECT_EQ(Claim(ram, 1), "Claiming perk error: Perks count is greater than allowed (2)");
}

}  // namespace
}  // namespace Shared::Gameplay
