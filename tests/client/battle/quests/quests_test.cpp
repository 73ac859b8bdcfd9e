/*
 * Runs the quest tracker and the quest giver on the game's quest configuration, with the fixture
 * serving as the quest handler and game timer that they call. Tests add quests or ask the giver
 * for them, feed progress into the tracker and read what the fixture recorded. The last two tests
 * check the configuration data itself, comparing the quests of the giver with those of the stages.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "client/battle/quests/quest_giver.h"
#include "client/battle/quests/quest_handler.h"
#include "client/battle/quests/quest_icon_provider.h"
#include "client/battle/quests/quest_tracker.h"
#include "client/battle/timer/game_timer_service.h"
#include "client/services/stages/stages_configuration.h"
#include "tests/client/battle/service_world.h"

namespace Code::Battle {
namespace {

using Services::Quest;
using Services::QuestType;

class QuestsTest : public testing::Test, public Testing::ServiceWorld, public IQuestHandler, public IGameTimerService {
protected:
    QuestsTest() {
        // The bindings must stand before the first Resolve, which Tracker and Giver make on
        // demand. Repeated calls have to yield the same object, since the tests rely on state kept
        // between them.
        Services().Bind<IQuestHandler, IGameTimerService>().ToInstance(*this);
        Services().Bind<IQuestsConfiguration>().ToInstance(
            World.Assets().Load<QuestsConfiguration>("config/battle/quests.json"));
        Services().Bind<IQuestTracker>().To<QuestTracker>();
        Services().Bind<IQuestGiver>().To<QuestGiver>();
    }

    IQuestTracker& Tracker() { return Services().Resolve<IQuestTracker>(); }
    IQuestGiver& Giver() { return Services().Resolve<IQuestGiver>(); }

    static std::shared_ptr<Quest> Make(int id, QuestType type, int goal) {
        // Quests made here share one Timer value, so 45 in Seconds shows that the tracker has set
        // the game timer from a quest.
        return std::make_shared<Quest>(
            Code::Services::QuestInfo{.Id = id, .Type = type, .GoalValue = goal, .Timer = 45});
    }

    void OnQuestAdded(const Quest& quest) override { Added.push_back(quest.QuestId()); }
    void OnQuestComplete(const Quest& quest) override { Completed.push_back(quest.QuestId()); }
    void OnQuestProgressChanged(const Quest& /*quest*/) override {}
    void OnStageQuestComplete(const Quest* /*quest*/) override { ++StagesWon; }

    float TimerTime() const override { return Seconds; }
    void SetTime(float seconds) override { Seconds = seconds; }
    void Stop() override {}

    std::vector<int> Added;
    std::vector<int> Completed;
    int StagesWon = 0;
    float Seconds = 0;
};

TEST_F(QuestsTest, OneActionAdvancesEveryQuestOfItsType) {
    Tracker().SetStageQuest(Make(1000, QuestType::SheepSex, 2));
    for (const int id : {1, 2}) Tracker().AddQuest(Make(id, QuestType::SheepSex, 1));
    Tracker().AddQuest(Make(3, QuestType::Score, 100));
    EXPECT_EQ(Seconds, 45);

    Tracker().IncreaseValue(QuestType::SheepSex, 1);
    // SetValue replaces the progress instead of adding to it: summed, 60 and 99 would already pass
    // the goal of 100.
    for (const int score : {60, 99}) Tracker().SetValue(QuestType::Score, score);
    EXPECT_EQ(Completed, (std::vector{1, 2}));
    EXPECT_EQ(StagesWon, 0);

    // The first round brings the stage quest from 1 to its goal of 2 and the second goes beyond
    // it, yet the win is counted once.
    for (int i = 0; i < 2; ++i) Tracker().IncreaseValue(QuestType::SheepSex, 1);
    Tracker().SetValue(QuestType::Score, 100);
    EXPECT_EQ(Completed, (std::vector{1, 2, 3}));
    EXPECT_EQ(StagesWon, 1);
    EXPECT_EQ(Tracker().ActiveQuestCount(), 0);
}

TEST_F(QuestsTest, QuestsAreGivenUpToOneOverTheCap) {
    ASSERT_TRUE(Giver().Initialize().Result());
    Tracker().SetStageQuest(Make(1000, QuestType::SheepSex, 2));
    // The number of calls has to exceed the cap plus one, otherwise the giver's refusal is never
    // reached.
    for (int i = 0; i < 20; ++i) Giver().GiveRandomQuest();

    EXPECT_EQ(Tracker().ActiveQuestCount(), Parameter<int>("MaxQuestCount") + 1);
}

TEST_F(QuestsTest, AQuestIsDrawnAgainOnlyOnceItIsFree) {
    ASSERT_TRUE(Giver().Initialize().Result());
    // Reset empties the tracker so that the cap does not stop the giver, but it does not hand ids
    // back. Once each configured quest has been drawn, the remaining calls add nothing. The 100
    // rounds must therefore be no fewer than the configured quests.
    for (int i = 0; i < 100; ++i) {
        Tracker().Reset();
        Giver().GiveRandomQuest();
    }
    std::vector<int> configured;
    for (const auto& info : Services().Resolve<IQuestsConfiguration>().GetInfos()) configured.push_back(info.Id);
    EXPECT_TRUE(std::ranges::is_permutation(std::exchange(Added, {}), configured));

    // With the other ids still used up, the freed one is the only possible draw, so the random
    // choice is certain here.
    Giver().AddFreeQuestId(configured.back());
    Giver().GiveRandomQuest();
    EXPECT_EQ(Added, std::vector{configured.back()});
}

TEST_F(QuestsTest, EveryQuestHasAnIconAndAnIdOfItsOwn) {
    const auto icons = World.Assets().Load<QuestIconsConfiguration>("config/battle/quest_icons.json")->Get();
    const auto stages = World.Assets().Load<Code::Services::StagesConfiguration>("config/stages.json");
    // A copy, because the stage quests are appended to it so that one set of ids covers both
    // sources.
    auto quests = Services().Resolve<IQuestsConfiguration>().GetInfos();
    for (const auto& stage : stages->RawStages()) quests.push_back(stage.QuestInfo());

    Base::OrderedSet<int> ids;
    for (const auto& quest : quests) {
        EXPECT_TRUE(ids.Add(quest.Id)) << quest.Id;
        EXPECT_TRUE(icons.Contains(quest.Type)) << quest.Id;
    }
}

TEST_F(QuestsTest, AMushroomsQuestIsNamedUnlikeAnyStagesSoThatItsAlertSaysWhichEnded) {
    const auto stages = World.Assets().Load<Code::Services::StagesConfiguration>("config/stages.json");
    for (const auto& quest : Services().Resolve<IQuestsConfiguration>().GetInfos()) {
        // Names are compared only between a quest and a stage; two quests of the giver with the
        // same name would pass.
        for (const auto& stage : stages->RawStages()) EXPECT_NE(quest.Name, stage.QuestInfo().Name) << quest.Id;
    }
}

}  // namespace
}  // namespace Code::Battle
