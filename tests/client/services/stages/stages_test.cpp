/*
 * Follows stage progress from the configuration to the settings on disk: which stage of a family
 * is active, how its quest and boss are chosen, and which animals it unlocks. Tests start the
 * services from short JSON, win stages and compare the live state with what a new run would read.
 * The last one plays through the shipped configuration. A win only raises a family's stage number,
 * and the active stage, quest and stored ids follow from that.
 */
#include <gtest/gtest.h>

#include "client/services/images/character_image_provider.h"
#include "client/services/stages/active_stage_service.h"
#include "client/services/stages/available_npc_service.h"
#include "client/services/stages/boss_info_provider.h"
#include "client/services/stages/npc_info_provider.h"
#include "client/services/stages/stage_info_provider.h"
#include "tests/client/services/services_world.h"

namespace Code::Services {
namespace {

using enum StageType;

class StagesTest : public testing::Test, public Testing::ServicesWorld {
protected:
    StagesTest() {
        Services().Bind<IStageInfoProvider>().To<StageInfoProvider>();
        Services().Bind<ICurrentStageProvider>().To<CurrentStageProvider>();
        Services().Bind<IActiveStageService>().To<ActiveStageService>();
        Services().Bind<ICurrentStageHandler>().To<CurrentStageHandler>();
        Services().Bind<IBossInfoProvider>().To<BossInfoProvider, IBossConfiguration>();
        Services().Bind<INpcInfoProvider>().To<NpcInfoProvider, INpsProgressConfiguration>();
        Services().Bind<IAvailableNpcService>().To<AvailableNpcService>();
    }

    void Start(std::string stages) {
        // The configuration has to be bound before the providers are resolved. Stage information
        // is then initialized first, the current stage numbers second, and the active stages are
        // loaded last.
        Configure<IStagesConfiguration, StagesConfiguration>(std::move(stages));
        Get<IStageInfoProvider>().Initialize().Result();
        Get<ICurrentStageProvider>().Initialize().Result();
        Active().LoadStages();
    }
    /// The other families have one default stage each, with ids from 101.
    void StartWithRaw(const std::string& rawStages) {
        std::string json = R"({"_rawStages": [)" + rawStages + "]";
        // Raised before each use, so sheep gets 101, hog 102, pig 103, dog 104 and wolf 105.
        // Several tests rely on these ids. The doubled braces below are fmt's escape for single
        // ones.
        int id = 100;
        for (const char* family : {"sheep", "hog", "pig", "dog", "wolf"}) {
            json += fmt::format(R"(, "_{}Stages": [{{"_id": {}, "_isDefault": true}}])", family, ++id);
        }
        Start(json + "}");
    }

    IActiveStageService& Active() { return Get<IActiveStageService>(); }
    void Win() { Get<ICurrentStageProvider>().IncreaseStage(Raw); }
    int Goal() { return Active().GetQuest(Raw)->GoalValue(); }
};

TEST_F(StagesTest, AWinMovesOneFamilyOnAndIsOnDiskAtOnce) {
    StartWithRaw(R"({"_id": 7, "_stageNumber": 1, "_increaseGoalStep": 5, "_quest": {"goalValue": 10}},
                    {"_id": 8, "_stageNumber": 2, "_bossId": 3})");
    EXPECT_EQ(Goal(), 10) << "only a default stage grows";
    // Loading alone already stores the chosen stage, before any win.
    EXPECT_EQ(OnDisk().GetInt("Wolf_active_stage_id"), 105);
    // Held across the next steps to tell a reset from a replacement: ResetQuest clears this very
    // object, while a win puts another in its place.
    const auto played = Active().GetQuest(Raw);
    played->IncreaseValue(4);
    Active().ResetQuest(Raw);
    EXPECT_EQ(played->CurrentValue(), 0);

    Win();

    EXPECT_NE(Active().GetQuest(Raw), played);
    EXPECT_EQ(Active().GetBossId(Raw), 3);
    // OnDisk opens a second store on the same folder, so a value that was set but not yet saved
    // would not be seen.
    EXPECT_EQ(OnDisk().GetInt("stage_Raw_number"), 2);
    EXPECT_EQ(OnDisk().GetInt("Raw_active_stage_id"), 8);
    EXPECT_EQ(Get<ICurrentStageProvider>().Get(Sheep), 1);
}

TEST_F(StagesTest, ADefaultStagesGoalGrowsWithHalvesRoundedToEven) {
    StartWithRaw(R"({"_id": 1, "_isDefault": true, "_increaseGoalStep": 2.5, "_quest": {"goalValue": 10}})");
    // The first stage already adds one step: 10 + 2.5 = 12.5 becomes 12, then comes 15, and 17.5
    // becomes 18. Rounding halves up would start with 13.
    for (const int goal : {12, 15, 18}) {
        EXPECT_EQ(Goal(), goal);
        Win();
    }
}

TEST_F(StagesTest, AStoredStageHoldsUnlessItIsNoLongerConfigured) {
    // Stage 1 fits the starting number, but the stored id 2 wins, as the boss below shows. The
    // pig's 999 matches no stage, so the default 103 is chosen and written over it.
    Store.SetInt("Raw_active_stage_id", 2);
    Store.SetInt("Pig_active_stage_id", 999);

    StartWithRaw(R"({"_id": 1, "_stageNumber": 1}, {"_id": 2, "_bossId": 9})");

    EXPECT_EQ(Active().GetBossId(Raw), 9);
    EXPECT_EQ(Store.GetInt("Pig_active_stage_id"), 103);
}

TEST_F(StagesTest, PastTheLastStageWithoutADefaultTheLastOneStays) {
    StartWithRaw(R"({"_id": 1, "_stageNumber": 1, "_quest": {"goalValue": 10}})");
    // The number rises to 2 although no stage has it. With no default to fall back on, the stage
    // with id 1 stays active and an error is logged.
    Win();

    EXPECT_EQ(Goal(), 10);
    EXPECT_EQ(OnDisk().GetInt("stage_Raw_number"), 2);
    EXPECT_EQ(Log.Errors(), Lines{"[StageInfoProvider] not founded stages for Raw"});
}

TEST_F(StagesTest, AFamilyWithNoStageStopsTheStart) {
    EXPECT_THROW(StartWithRaw(""), Base::InvalidOperationError);
}

TEST_F(StagesTest, AnIdUsedInTwoFamiliesStopsTheStart) {
    // Id 103 is already taken by the pig's default stage, so ids must be unique across families
    // and not just within one.
    EXPECT_THROW(StartWithRaw(R"({"_id": 103, "_stageNumber": 1})"), Base::DuplicateKeyError);
}

TEST_F(StagesTest, AnAnimalIsUnlockedByTheFirstRefreshOnItsStage) {
    Configure<INpsProgressConfiguration, NpsProgressConfiguration>(
        R"({"_npcInfos": [{"_characterId": 5, "_unlockStage": 2}, {"_characterId": 6, "_unlockStage": 2}]})");
    StartWithRaw(R"({"_id": 1, "_isDefault": true})");
    IAvailableNpcService& animals = Get<IAvailableNpcService>();
    // Refreshed on stage 1, where animal 5 is still locked. The win alone does not unlock it; the
    // second refresh does.
    animals.RefreshAvailable();
    Win();
    EXPECT_FALSE(animals.CheckCharacterAvailability(5));
    // Animal 2 is not in the configuration above and is available nevertheless.
    EXPECT_TRUE(animals.CheckCharacterAvailability(2));

    animals.RefreshAvailable();
    EXPECT_TRUE(animals.CheckCharacterAvailability(5));
    // Two animals share stage 2, and the later entry is the one returned.
    EXPECT_EQ(Get<INpcInfoProvider>().TryGetByUnlockStage(2)->CharacterId(), 6);
}

TEST_F(StagesTest, EveryShippedStageCanBePlayedWithTheAnimalsUnlockedByThen) {
    // The character that must be unlocked before a quest of each type can be played. Types that
    // are not listed need no animal.
    const std::map<QuestType, int> animalOf{{QuestType::SheepSex, 2}, {QuestType::WolfSex, 3}, {QuestType::DogSex, 4},
                                            {QuestType::PigSex, 5},   {QuestType::BoarSex, 6}, {QuestType::RamSex, 8}};
    // Configure takes text that starts with a brace as JSON and anything else as a path, so these
    // load the shipped assets.
    Configure<IBossConfiguration, BossConfiguration>("config/bosses.json");
    Configure<INpsProgressConfiguration, NpsProgressConfiguration>("config/npc_progress.json");
    const auto portraits = World.Assets().Load<CharacterImageProvider>("config/character_images.json");
    portraits->Initialize();
    Start("config/stages.json");

    // Win stands in the loop's header so that it also runs after the continue of a boss stage.
    for (int number = 1; number <= 120; ++number, Win()) {
        SCOPED_TRACE(number);
        // Must come first in each round, since animals of this stage only become available by a
        // refresh made on it.
        Get<IAvailableNpcService>().RefreshAvailable();
        if (const NpcInfo* newcomer = Get<INpcInfoProvider>().TryGetByUnlockStage(number)) {
            EXPECT_TRUE(portraits->GetSmall(newcomer->CharacterId()));
        }
        // A stage with a boss is judged by the boss alone, and its quest is not looked at.
        if (const int bossId = Active().GetBossId(Raw); bossId > 0) {
            const IBossInfo& boss = Base::Required(Get<IBossInfoProvider>().Get(bossId), "The stage's boss");
            EXPECT_TRUE(boss.ScoreGoal() > 0 && boss.Timer() > 0 && boss.Icon());
            continue;
        }
        const auto quest = Active().GetQuest(Raw);
        EXPECT_TRUE(quest->Type() != QuestType::None && quest->GoalValue() > 0 && quest->Timer() > 0);
        if (animalOf.contains(quest->Type())) {
            EXPECT_TRUE(Get<IAvailableNpcService>().CheckCharacterAvailability(animalOf.at(quest->Type())));
        }
    }
    // A stage number with neither a stage nor a default would have logged an error, so an empty
    // log also means that the raw family has no gap up to 120.
    EXPECT_EQ(Log.Errors(), Lines{});
}

}  // namespace
}  // namespace Code::Services
