/*
 * Lets a `BattlePlayer` seeded with 1 play a single battle to its end, expecting a win and no
 * battle errors.
 */
#include "tools/tour/battle_player.h"

#include <gtest/gtest.h>

namespace Tour {
namespace {

using Code::Services::GameEndResult;

TEST(BattlePlayerTest, WinsTheFirstStage) {
    Driver driver;
    BattleDriver battle(driver);
    battle.StartSingleBattle();

    EXPECT_EQ(BattlePlayer(driver, 1).PlayToTheEnd(), GameEndResult::Win);
    EXPECT_EQ(battle.BattleErrors(), Driver::Texts{});
}

}  // namespace
}  // namespace Tour
