/*
 * Checks how the player's stats follow from a character's base values and the modifiers set on
 * top, and which of these survive a hard reset. The fixture injects a storage that has no
 * characters; AddRam puts one in, and HardReset throws without it.
 */
#include "client/battle/stats/player_character_stats_provider.h"

#include <gtest/gtest.h>

#include "shared/model/storage/storage_container.h"
#include "tests/support/test_world.h"

namespace Code::Battle {
namespace {

class StatsTest : public testing::Test, public Testing::TestWorld {
protected:
    StatsTest() {
        Services().Bind<Shared::Data::IStorageContainer>().ToInstance(Storage);
        Services().Inject(Stats);
    }

    void AddRam() {
        Shared::Data::Characters::Character ram;
        ram.Id = 1;
        ram.MoveSpeed = 5;
        ram.MaxMoveSpeed = 6;
        ram.MaxAttackRateHitsMinute = 40;
        Storage.GetStorage()->Characters.Add(ram.Id, ram);
    }

    Shared::Data::FixedStorageContainer Storage{Shared::Data::DataStorage()};
    PlayerCharacterStatsProvider Stats;
};

TEST_F(StatsTest, SpeedIsCappedBeforeTheDeceleratorMultipliesIt) {
    AddRam();
    Stats.HardReset();
    // The modifiers add up over the steps. Cargo leaves the speed at 5, Perk adds 0.5, and Booster
    // would bring 8.5 but is capped at 6. The decelerator multiplies the capped value, so 1.2
    // gives 7.2, above the cap, and it replaces the earlier 0.5.
    const struct {
        MoveModifierType Modifier;
        float Value, Speed;
    } steps[] = {{MoveModifierType::Cargo, 2, 5},
                 {MoveModifierType::Perk, 0.5f, 5.5f},
                 {MoveModifierType::Booster, 3, 6},
                 {MoveModifierType::Decelerator, 0.5f, 3},
                 {MoveModifierType::Decelerator, 1.2f, 7.2f}};

    for (const auto& step : steps) {
        Stats.SetModifierValue(step.Modifier, step.Value);
        EXPECT_FLOAT_EQ(Stats.MoveSpeed(), step.Speed);
    }
}

TEST_F(StatsTest, ANewLifeKeepsOnlyWhatOutlastsADeath) {
    EXPECT_THROW(Stats.HardReset(), Base::Error);
    AddRam();
    Stats.SetModifierValue(MoveModifierType::Perk, 0.25f);
    Stats.SetModifierValue(MoveModifierType::Booster, 0.5f);
    Stats.SetAttackCooldownModificator(9);
    Stats.SetIsTired(true);
    Stats.SetLastOwner(4);

    Stats.HardReset();

    // Base speed 5 plus the Booster's 0.5; the Perk's 0.25 is gone.
    EXPECT_EQ(Stats.MoveSpeed(), 5.5f);
    // The character's 40 hits a minute give 60 / 40 = 1.5 seconds, so the 9 set before is gone
    // too.
    EXPECT_EQ(Stats.AttackCooldown(), 1.5f);
    EXPECT_FALSE(Stats.IsTired());
    EXPECT_EQ(Stats.LastOwner(), 4);
}

}  // namespace
}  // namespace Code::Battle
