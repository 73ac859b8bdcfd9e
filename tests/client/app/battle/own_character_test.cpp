/*
 * Steers the player's ram through movement, attacks, death, speed changes and levels, and compares
 * its position, facing, animation, sound and score with what should follow. Placing characters or
 * loot and editing the catalogue come before Begin, which starts the battle. After that a test
 * pushes the stick, steps time and reads the result from the ram or from the services behind Stats
 * and Score. The stick stays pushed until Halt, so an attack can begin and run with it still held.
 */
#include <set>

#include "client/battle/attack/attack_event_emulator.h"
#include "client/battle/attack/player_target_finder.h"
#include "client/battle/presentation/decelerator.h"
#include "client/battle/quests/quest_tracker.h"
#include "client/battle/score/score_service.h"
#include "client/battle/spawning/character_manager.h"
#include "client/battle/spawning/character_scene_nodes_manager.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "engine/audio/audio_source.h"
#include "tests/client/app/battle/character_scene.h"

namespace Code::Battle {
namespace {

using namespace std::chrono_literals;
using namespace Testing::CharacterIds;

class OwnCharacterTest : public Testing::CharacterScene {
protected:
    IPlayerCharacterStatsProvider& Stats() { return Service<IPlayerCharacterStatsProvider>(); }
    int Score() { return Service<IScoreService>().Score(); }

    std::string Sound() {
        const auto& source = Me().RequireComponent<Engine::AudioSource>();
        // A clip counts only while it is being played, as a stopped source may still hold the last
        // one.
        return source.IsPlaying() ? source.Clip().Name() : "";
    }

    /// How far holding the stick takes the ram.
    Vector3 Walk(Vector3 direction, Base::TimeSpan span) {
        // The result is the displacement from start to end, not the length of the path. The stick
        // is still pushed on return, so two calls in a row make one unbroken run.
        Steer(direction);
        const Vector3 start = PositionOf(Me());
        Advance(span);
        return PositionOf(Me()) - start;
    }
};

TEST_F(OwnCharacterTest, RunsWhereTheStickPointsAndStopsWhenItIsLetGo) {
    Begin();
    const auto quest = std::make_shared<Services::Quest>(
        Services::QuestInfo{.Id = 900, .Type = Services::QuestType::Walking, .GoalValue = 100});
    Service<IQuestTracker>().AddQuest(quest);

    // This first half second isn't measured. The next call then covers exactly 1 s of running, so
    // its length equals the move speed.
    Walk({-1, 0, 0}, 500ms);
    const Vector3 stride = Walk({-1, 0, 0}, 1s);
    EXPECT_LT(glm::distance(stride, Vector3(-Catalogue(kRam).MoveSpeed, 0, 0)), 0.01f);
    EXPECT_EQ(Me().Direction(), SheepDirection::Right);
    EXPECT_EQ(AnimationOf(Me()), "run");
    EXPECT_EQ(Sound(), "sound/run.ogg");

    Halt();
    // The ram ran in one straight line, so its distance from the spawn point is also the distance
    // walked. The quest counts whole units: 7.8 would give 7.
    EXPECT_EQ(quest->CurrentValue(), static_cast<int>(DistanceTo(kSpawnPoint)));
    const Vector3 stop = PositionOf(Me());
    Advance(1s);
    EXPECT_EQ(PositionOf(Me()), stop);
    EXPECT_EQ(AnimationOf(Me()), "idle");
    EXPECT_EQ(Sound(), "");

    // Moving along z alone doesn't turn the ram, which keeps the facing of its last sideways run.
    EXPECT_LT(Walk({0, 0, -1}, 500ms).z, -1);
    EXPECT_EQ(Me().Direction(), SheepDirection::Right);
}

TEST_F(OwnCharacterTest, IsStoppedByTheBarnAndTheFenceAndGetsRoundATree) {
    Begin();
    const Vector3 barn = NodeAt("Map/Barn").Position();
    WalkTo({barn.x, 0, barn.z - 6});
    Walk({0, 0, 1}, 2s);
    EXPECT_LT(PositionOf(Me()).z, barn.z - 3);

    WalkTo({-24, 0, 0});
    Walk({-1, 0, 0}, 3s);
    // From x -24 the ram is pushed left for 3 s, and the fence must hold it near -29.3.
    EXPECT_NEAR(PositionOf(Me()).x, -29.3f, 0.1f);

    const Vector3 trunk = NodeAt("Map/Apple").Position();
    // Starts 3 in front of the trunk and slightly to one side, so the ram doesn't meet it dead
    // centre. It must then end up behind the trunk without having come closer than 0.8.
    WalkTo(trunk + Vector3(0.2f, 0, 3), 0.1f);
    Steer({0, 0, -1});
    EXPECT_FALSE(StepUntil([&] { return DistanceTo(trunk) < 0.8f; }, 2s));
    EXPECT_LT(PositionOf(Me()).z, trunk.z);
}

TEST_F(OwnCharacterTest, AnAttackHoldsTheRamScoresAndTiresItUntilItRecovers) {
    PlaceStanding(kSheep, {4, 0, 6});
    PlaceStanding(kSheep, {8, 0, 6});
    Begin();
    Character& first = Nearest(CharacterType::Sheep);
    first.SetDirection(SheepDirection::Right);

    Steer({1, 0, 0});
    ASSERT_TRUE(StepUntilAttacks(Me(), first));
    Advance(1s);
    EXPECT_EQ(Me().Direction(), SheepDirection::Right);
    // The ram has glided to the place its target keeps for an attacker, and stays there although
    // the stick is still pushed.
    EXPECT_LT(DistanceTo(StateOf(first).SPoint().Position()), 0.001f);
    EXPECT_EQ(AnimationOf(Me()), "butt");
    EXPECT_EQ(AnimationOf(first), "butted");
    EXPECT_EQ(Sound(), "sound/tussle_sheep.ogg");
    EXPECT_EQ(Score(), 0);

    Halt();
    ASSERT_TRUE(StepUntil([&] { return !Stats().InAttack(); }));
    EXPECT_GT(Score(), 0);
    Advance(300ms);
    EXPECT_EQ(Characters(CharacterType::Sheep).size(), 1);
    EXPECT_EQ(AnimationOf(Me()), "tired");
    EXPECT_EQ(Sound(), "sound/tired.ogg");

    // The other sheep has been in reach since the glide.
    ASSERT_TRUE(StepUntil([&] { return !Stats().IsTired() || Stats().InAttack(); }));
    EXPECT_FALSE(Stats().InAttack());
    EXPECT_TRUE(StepUntil([&] { return Stats().InAttack(); }, 200ms));
}

TEST_F(OwnCharacterTest, AnAttackerThatGlidesRoundItsTargetKeepsTheFacingItEndsWith) {
    PlaceStanding(kSheep, {4, 0, 6});
    Begin();
    Character& sheep = Nearest(CharacterType::Sheep);
    // Its place is on the far side of the sheep, so the glide passes it.
    sheep.SetDirection(SheepDirection::Right);

    Steer({1, 0, 0});
    ASSERT_TRUE(StepUntilAttacks(Me(), sheep));
    Halt();
    // Collects the facing of 40 frames, so a turn that lasts a single frame would leave a second
    // entry in the set.
    std::set<SheepDirection> facings;
    for (int frame = 0; frame < 40; ++frame) {
        facings.insert(Me().Direction());
        Step(1);
    }

    EXPECT_LT(DistanceTo(StateOf(sheep).SPoint().Position()), 0.001f);
    EXPECT_EQ(facings, std::set{SheepDirection::Right});
}

TEST_F(OwnCharacterTest, AnAttackThatGlidesThroughTheFenceEndsInsideIt) {
    // The sheep stands right at the fence, which stops a ram at about -29.3, so the place for its
    // attacker lies beyond what can be walked on.
    PlaceStanding(kSheep, {-29.2f, 0, 0});
    Begin();
    Nearest(CharacterType::Sheep).SetDirection(SheepDirection::Left);

    Attack(Nearest(CharacterType::Sheep));
    Step(5);

    EXPECT_NEAR(PositionOf(Me()).x, -29.3f, 0.1f);
    EXPECT_NEAR(PositionOf(Me()).y, 0, 0.01f);
}

TEST_F(OwnCharacterTest, ATargetThatGoesMidAttackEarnsNothingAndFreesTheRam) {
    PlaceStanding(kSheep, {4, 0, 6});
    Begin();
    Steer({1, 0, 0});
    ASSERT_TRUE(StepUntilAttacks(Me(), Nearest(CharacterType::Sheep)));

    // Removes the sheep through the manager in the middle of the attack, so the attack has to end
    // without its target.
    Service<ICharacterManager>().OnCharacterDied(Nearest(CharacterType::Sheep).CharacterIndex());

    ASSERT_TRUE(StepUntil([&] { return !Stats().InAttack(); }));
    EXPECT_EQ(Score(), 0);
    EXPECT_GT(Walk({1, 0, 0}, 500ms).x, 1);
}

TEST_F(OwnCharacterTest, ARivalCanBeAttackedOnlyDuringItsOwnAttackWhichSettlesARevenge) {
    PlaceStanding(kBotRam, {2, 0, 6});
    PlaceStanding(kSheep, {2, 0, 16});
    Begin();
    Character& rival = Nearest(CharacterType::Raw);
    // Makes the rival the one who last attacked the player, which gives the player something to
    // avenge. The attack below must clear it.
    Stats().SetLastOwner(rival.CharacterIndex());
    EXPECT_FALSE(StepUntil([&] { return Stats().InAttack(); }, 2s));

    // The sheep waited 10 away along z. Now it is 1.9 from the rival, which attacks it and so
    // becomes a target itself.
    Nearest(CharacterType::Sheep).Transform().SetPosition({3.9f, 0, 6});

    ASSERT_TRUE(StepUntilAttacks(Me(), rival));
    ASSERT_TRUE(StepUntil([&] { return !Stats().InAttack(); }));
    EXPECT_EQ(Stats().LastOwner(), std::nullopt);
}

TEST_F(OwnCharacterTest, ADeadRamKeepsNoActiveComponent) {
    // With one point of health, the bomb lying near the ram is enough to kill it.
    Catalogue(kRam).Health = 1;
    PlaceLoot(Shared::Data::GameItemType::PickUp, Testing::PickUpIds::kBomb, {1, 0, 6});
    Begin();
    const Character& ram = Me();

    ASSERT_TRUE(StepUntil([&] { return !ram.GetNode().ActiveSelf(); }));

    for (const auto* component : ram.GetNode().GetComponents<CharacterComponent>()) {
        EXPECT_FALSE(component->IsActive()) << component->GetType().Name;
    }
}

TEST_F(OwnCharacterTest, ASpeedChangeRunsItsTimeWhateverHappensToOtherRams) {
    Begin();
    const float speed = Stats().MoveSpeed();
    auto& decelerator = Me().GetCharacterComponent<Decelerator>(Kind::Decelerator);
    Character& other = Service<ICharacterSceneNodesManager>().InstantiateOther({9, 0, 0}, 180, kRam, 5);
    other.Initialize(99, 5);
    // Nothing is known of a character 99, so initialising it logs this one error. It is expected,
    // and is cleared once checked.
    EXPECT_EQ(BattleErrors(), Texts{"[View] No live character with character index '99'"});
    Log().Clear();

    // The first change lasts 1 s and the second 3 s. A negative share speeds the ram up: after 2.9
    // s only the second is left, and 1 + 0.2 gives 1.2 times the speed. By 3.1 s it must be back
    // to exactly the old value.
    decelerator.SlowDown(0.5f, 1);
    decelerator.SlowDown(-0.2f, 3);
    other.OnDie();
    Advance(2900ms);
    EXPECT_FLOAT_EQ(Stats().MoveSpeed(), speed * 1.2f);

    Advance(200ms);
    EXPECT_EQ(Stats().MoveSpeed(), speed);
}

TEST_F(OwnCharacterTest, EachLevelHasItsOwnLook) {
    Begin();
    auto& score = Service<IScoreService>();

    for (int level = 1; level <= 5; ++level) {
        // The limit of 100 bites ends the loop if a level is never reached; the look checked next
        // would then be wrong.
        for (int bites = 0; score.Level() < level && bites < 100; ++bites)
            score.AddPoints(ScoreActionType::GrassEating);
        for (int look = 1; look <= 5; ++look) {
            EXPECT_EQ(IsShown(fmt::format("Me/Level{}", look)), look == level) << "at level " << level;
        }
    }
}

TEST_F(OwnCharacterTest, AnEmulatedAttackOnTheNearestTargetNeedsNoRoom) {
    PlaceStanding(kSheep, {7, 0, 6});
    PlaceStanding(kPig, {-9, 0, 6});
    Begin();
    PlayerTargetFinder finder;
    AttackEventEmulator emulator;
    // Both objects are made by hand, so the container has to fill in their dependencies before
    // they are used.
    Service<Engine::Container>().Inject(finder);
    Service<Engine::Container>().Inject(emulator);
    const Character& sheep = Nearest(CharacterType::Sheep);
    ASSERT_EQ(finder.FindNearestTarget(PositionOf(Me())), &sheep.Transform());

    // The sheep is already busy when this returns, and is freed by the time the attack has been
    // awaited.
    const auto attack = emulator.Emulate({Me().CharacterIndex(), sheep.CharacterIndex(), false, 7, 6, 2});
    EXPECT_TRUE(StateOf(sheep).IsBusy());
    Await(attack);
    EXPECT_FALSE(StateOf(sheep).IsBusy());
    EXPECT_TRUE(Stats().IsTired());
    EXPECT_TRUE(StepUntil([&] { return !Stats().IsTired(); }, 1100ms));
}

}  // namespace
}  // namespace Code::Battle
