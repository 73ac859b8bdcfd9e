/*
 * Lets computer-driven animals and rams act in a battle scene and checks whom they go for, how
 * they move and what they show. A test places its characters and edits their catalogue entries
 * before Begin, then lets time run frame by frame. StepUntil carries most of the checks: true
 * means the condition came about, while an expected false over a given span means it never held in
 * that time. Characters are fetched by type through Nearest or Characters, which leave out the
 * player's own ram; that one is Me().
 */
#include "client/battle/stats/player_character_stats_provider.h"
#include "engine/particles/particle_system.h"
#include "tests/client/app/battle/character_scene.h"

namespace Code::Battle {
namespace {

using namespace std::chrono_literals;
using namespace Testing::CharacterIds;

using NpcTest = Testing::CharacterScene;

TEST_F(NpcTest, AnimalsWanderAtTheirOwnPaceAndOnlyForTheirOwner) {
    PlaceCharacter(kSheep, {0, 0, -12});
    PlaceCharacter(kPig, {20, 0, 0});
    PlaceCharacter(kWolf, {-20, 0, 0});
    Begin();

    for (const CharacterType type : {CharacterType::Sheep, CharacterType::Pig, CharacterType::Wolf}) {
        SCOPED_TRACE(Base::EnumName(type));
        const Character& animal = Nearest(type);
        ASSERT_TRUE(StepUntil([&] { return AnimationOf(animal) == "idle"; }));
        ASSERT_TRUE(StepUntil([&] { return AnimationOf(animal) == "walk"; }));
        // Measuring starts 200 ms into the walk, not on its first frame.
        Advance(200ms);
        const Vector3 before = PositionOf(animal);
        Step();
        const Vector3 step = PositionOf(animal) - before;
        // One Step covers 0.02 s, so the distance of a single frame divided by that gives the
        // speed: 0.04 in a frame would be 2 per second.
        EXPECT_NEAR(glm::length(step) / 0.02f, Catalogue(animal.Id()).MoveSpeed, 0.1f);
        // Left goes with growing x here, and Right with falling x.
        EXPECT_EQ(animal.Direction(), step.x > 0 ? SheepDirection::Left : SheepDirection::Right);
    }

    Character& sheep = Nearest(CharacterType::Sheep);
    sheep.SetOwningPlayerIndex(42);
    // A walk already under way may still finish after the change of owner, so the resting place is
    // read only once the sheep is idle.
    ASSERT_TRUE(StepUntil([&] { return AnimationOf(sheep) == "idle"; }));
    const Vector3 rest = PositionOf(sheep);
    EXPECT_FALSE(StepUntil([&] { return PositionOf(sheep) != rest; }, 9s));
}

TEST_F(NpcTest, TheDogChargesHoldsAndHurtsTheRamAndThenLeavesItAlone) {
    PlaceCharacter(kDog, {0, 0, -6});
    Begin();
    const Character& dog = Nearest(CharacterType::Dog);
    // Taken before the charge, as the later check looks for exactly one point less than this.
    const int health = RecordOf(Me()).CurrentHealth;
    ASSERT_TRUE(StepUntil([&] { return AnimationOf(dog) == "run"; }));
    EXPECT_TRUE(IsShown("Dog/Alarm"));

    ASSERT_TRUE(StepUntilAttacks(dog, Me()));
    const Vector3 held = PositionOf(Me());
    // The stick is pushed for a whole second while the dog holds the ram. The comparison is exact,
    // so even a slight drift fails.
    Steer({1, 0, 0});
    Advance(1s);
    EXPECT_EQ(PositionOf(Me()), held);
    EXPECT_EQ(AnimationOf(Me()), "butted");
    Halt();

    ASSERT_TRUE(StepUntil([&] { return RecordOf(Me()).CurrentHealth == health - 1; }));
    EXPECT_EQ(Service<IPlayerCharacterStatsProvider>().LastOwner(), dog.CharacterIndex());
    EXPECT_TRUE(Me().CheckCharacterComponent(Kind::PlayerInputMovement));
    EXPECT_TRUE(IsPlaying("Damage"));
    // Either the alarm or a new hold in any frame of these 2.5 s would make this true. The attack
    // awaited after it shows that the pause ends.
    EXPECT_FALSE(StepUntil([&] { return IsShown("Dog/Alarm") || StateOf(Me()).IsBusy(); }, 2500ms));
    EXPECT_TRUE(StepUntilAttacks(dog, Me()));
}

TEST_F(NpcTest, TheDogGoesForTheNearestRamInItsRange) {
    PlaceCharacter(kDog, {0, 0, -7});
    PlaceStanding(kBotRam, {0, 0, -17});
    Begin();

    EXPECT_TRUE(StepUntilAttacks(Nearest(CharacterType::Dog), Nearest(CharacterType::Raw)));
    EXPECT_FALSE(StateOf(Me()).IsTired());
}

TEST_F(NpcTest, BotsAndBoarsHuntSheepBeforeWolvesAndNeverPigs) {
    // In both groups the wrong target is the nearer one: the bot has a wolf 3 away and a sheep 6
    // away, the boar a pig 3 away and a wolf 6.5 away. Choosing by distance alone would fail.
    PlaceCharacter(kBotRam, {20, 0, 0});
    PlaceStanding(kWolf, {23, 0, 0});
    PlaceStanding(kSheep, {14, 0, 0});
    PlaceCharacter(kBoar, {-20, 0, 0});
    PlaceStanding(kPig, {-23, 0, 0});
    PlaceStanding(kWolf, {-13.5f, 0, 0});
    Begin();
    const Character& bot = Nearest(CharacterType::Raw);
    const Character& wolf = Nearest(CharacterType::Wolf);

    ASSERT_TRUE(StepUntilAttacks(bot, Nearest(CharacterType::Sheep)));
    ASSERT_TRUE(StepUntilAttacks(Nearest(CharacterType::Boar), wolf));

    ASSERT_TRUE(StepUntil([&] { return Characters(CharacterType::Sheep).empty(); }));
    EXPECT_TRUE(StepUntil([&] { return AnimationOf(bot) == "trudge"; }));
}

TEST_F(NpcTest, ABotDropsASheepForARamThatIsAttacking) {
    PlaceCharacter(kBotRam, {-5, 0, 6});
    PlaceStanding(kSheep, {-11.5f, 0, 6});
    PlaceStanding(kPig, {2, 0, 18});
    Begin();
    const Character& bot = Nearest(CharacterType::Raw);
    // The bot starts at x -5, so passing -5.2 shows that it has already set off for the sheep at
    // -11.5 before anything distracts it.
    ASSERT_TRUE(StepUntil([&] { return PositionOf(bot).x < -5.2f; }));

    // Until now the pig stood 12 further along z. Moving it next to the player's ram brings on
    // that ram's attack without touching the stick.
    Nearest(CharacterType::Pig).Transform().SetPosition({2, 0, 6});

    EXPECT_TRUE(StepUntilAttacks(bot, Me()));
}

TEST_F(NpcTest, ABotWhoseAttackIsRefusedGoesOn) {
    PlaceStanding(kSheep, {0, 0, -12});
    PlaceCharacter(kBoar, {-1, 0, -12});
    PlaceCharacter(kBoar, {1, 0, -12});
    // Five seconds outlast the 2.1 s wait below, so the winner must still be attacking when the
    // loser has given up.
    Catalogue(kSheep).FuckedTimeMs = 5000;
    Begin();
    const std::vector<Character*> bots = Characters(CharacterType::Boar);
    const ISTarget& sheep = StateOf(Nearest(CharacterType::Sheep));
    ASSERT_TRUE(StepUntil([&] { return sheep.IsBusy(); }));
    // The boars stand one unit to either side of the sheep, so the test doesn't assume which gets
    // it but reads that from the sheep's owner.
    const bool firstWon = sheep.OwnerCharacterIndex() == bots[0]->CharacterIndex();
    const Character& winner = *bots[firstWon ? 0 : 1];
    const Character& loser = *bots[firstWon ? 1 : 0];
    ASSERT_TRUE(StateOf(loser).InAttack());
    ASSERT_TRUE(Log().Contains("Target is under attack"));
    Log().Clear();

    Advance(2100ms);

    EXPECT_TRUE(StateOf(winner).InAttack());
    EXPECT_FALSE(StateOf(loser).InAttack());
    EXPECT_TRUE(StepUntil([&] { return AnimationOf(loser) == "run"; }));
}

TEST_F(NpcTest, TheWolfShowsItselfNowAndThenAndWhenAttacked) {
    PlaceStanding(kWolf, {0, 0, -3});
    Catalogue(kWolf).RespawnTimeMs = 500;
    Begin();
    // Both visuals are checked, so a frame that shows both or neither counts as neither state.
    const auto showsWolf = [&] { return IsShown("Visual/Wolf") && !IsShown("Visual/Disguise"); };
    const auto showsSheep = [&] { return IsShown("Visual/Disguise") && !IsShown("Visual/Wolf"); };

    // The limits add up to a window: the wolf appears between 7 and 8.1 s after the start, and is
    // disguised again 1.9 to 2.1 s after that.
    EXPECT_FALSE(StepUntil(showsWolf, 7s));
    ASSERT_TRUE(StepUntil(showsWolf, 1100ms));
    EXPECT_FALSE(StepUntil(showsSheep, 1900ms));
    ASSERT_TRUE(StepUntil(showsSheep, 200ms));

    const Character& wolf = Nearest(CharacterType::Wolf);
    ASSERT_TRUE(Pursue([&] { return PositionOf(wolf); }, [&] { return StateOf(wolf).IsBusy(); }));
    EXPECT_TRUE(showsWolf());
    WalkTo(kSpawnPoint);

    // The next wolf is the same object, and starts its own count.
    EXPECT_EQ(&Nearest(CharacterType::Wolf), &wolf);
    EXPECT_TRUE(showsSheep());
    EXPECT_FALSE(StepUntil(showsWolf, 6s));
}

TEST_F(NpcTest, OnlyAnAnimalThatArrivesDuringTheBattleComesInAPuff) {
    PlaceStanding(kSheep, kSpawnPoint + Vector3(0, 0, -3));
    // A short respawn time brings the second sheep soon after the first is gone.
    Catalogue(kSheep).RespawnTimeMs = 500;
    Begin();
    const auto puffs = [](const Character& sheep) {
        return Base::Required(sheep.GetNode().Find("Arrival"), "Arrival")
            .GetComponent<Engine::ParticleSystem>()
            ->IsPlaying();
    };
    // It was there before the ram: the puff would hide it as the loading screen lifts.
    EXPECT_FALSE(puffs(Nearest(CharacterType::Sheep)));

    Attack(Nearest(CharacterType::Sheep));
    ASSERT_TRUE(StepUntil([&] { return !Characters(CharacterType::Sheep).empty(); }));
    EXPECT_TRUE(puffs(Nearest(CharacterType::Sheep)));
}

}  // namespace
}  // namespace Code::Battle
