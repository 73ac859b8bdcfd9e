/*
 * Plays scoring actions through the score and combo services and compares the totals and levels
 * reported to the fixture. Start configures a single action worth 10 points, binds the services
 * and resets the score, which accounts for the leading 0 in the recorded totals. Pauses are made
 * of physics steps, and the combo length comes from the static data.
 */
#include "client/battle/score/score_service.h"

#include <gtest/gtest.h>

#include "client/battle/score/combo_service.h"
#include "tests/client/battle/service_world.h"

namespace Code::Battle {
namespace {

using namespace std::chrono_literals;

class ScoreServiceTest : public testing::Test, public Testing::ServiceWorld, public IScoreHandler {
protected:
    IScoreService& Start(std::string_view levels) {
        Configure<IScoreConfiguration, ScoreConfiguration>(
            fmt::format(R"({{"_actions": [{{"actionType": "SheepSex", "points": 10}}], "_levels": {}}})", levels));
        Services().Bind<IScoreHandler>().ToInstance(*this);
        Services().Bind<IComboService>().To<ComboService>();
        Services().Bind<IScoreService>().To<ScoreService>();
        auto& score = Services().Resolve<IScoreService>();
        score.Reset();
        return score;
    }

    float ComboSeconds() { return Parameter<float>("ComboDuration"); }
    // The cast drops a partial step, so the tests stay 0.1 seconds away from the exact combo
    // limit.
    void Wait(float seconds) { Step(static_cast<int>(seconds / Engine::Clock::kPhysicsStep)); }

    void OnScoreChanged(int score) override { Scores.push_back(score); }
    void OnLevelChanged(int level) override { Levels.push_back(level); }

    std::vector<int> Scores;
    std::vector<int> Levels;
};

TEST_F(ScoreServiceTest, AChainMultipliesUntilThePauseIsTooLong) {
    IScoreService& score = Start("[]");
    score.AddPoints(ScoreActionType::SheepSex);
    Wait(ComboSeconds() - 0.1f);
    score.AddPoints(ScoreActionType::SheepSex);
    score.AddPoints(ScoreActionType::WolfSex);
    score.AddPoints(ScoreActionType::SheepSex);
    Wait(ComboSeconds() + 0.1f);
    score.AddPoints(ScoreActionType::SheepSex);

    // Within the chain the 10 points count once, twice and three times, giving 10, 30 and 60.
    // After the long pause the multiplier is back at one, hence 70.
    EXPECT_EQ(Scores, (std::vector{0, 10, 30, 60, 70})) << "the wolf has no points here, and counts for nothing";
}

TEST_F(ScoreServiceTest, LevelsArePassedInOrderAndNoneIsSkipped) {
    IScoreService& score = Start(R"([{"lvl": 4, "score": 40}, {"lvl": 1, "score": 0}, {"lvl": 2, "score": 30},
                                     {"lvl": 3, "score": 100}])");
    std::vector<int> levelAfterEach;
    for (int i = 0; i < 4; ++i) {
        score.AddPoints(ScoreActionType::SheepSex);
        levelAfterEach.push_back(score.Level());
    }

    EXPECT_EQ(Scores, (std::vector{0, 10, 30, 60, 100}));
    // At 60 points level 4 has its 40, but level 3 still needs 100 and holds it back. At 100 both
    // are passed in one call, and only level 4 is reported.
    EXPECT_EQ(levelAfterEach, (std::vector{1, 2, 2, 4}));
    EXPECT_EQ(Levels, (std::vector{1, 2, 4}));
}

}  // namespace
}  // namespace Code::Battle
