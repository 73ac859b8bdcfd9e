/*
 * Plays one battle from two clients, the fixture and Bob, against a development server in the same
 * process, and checks that both see the same rams, animals, fights and loot, also after one of
 * them leaves. Serve has to come first, because it builds the server that the clients then start
 * on; the first to start creates the room and the second joins it. Stepping the fixture carries
 * Bob along, so tests advance time in one place. A character is matched between clients by its
 * index, since each client holds its own object for it.
 */
#include <gtest/gtest.h>

#include "client/battle/disconnect/disconnect_manager.h"
#include "client/battle/npc/s_target_component.h"
#include "client/network/backend/player_storage.h"
#include "client/services/stats/project_stats_provider.h"
#include "engine/graphics/world_text.h"
#include "shared/model/profile/player.h"
#include "tests/client/app/battle_harness.h"
#include "tools/dev-server/server.h"

namespace Code::Battle {
namespace {

using namespace std::chrono_literals;

/// Ann, the fixture itself, and Bob play on a development server, over real sockets and on the manual clock.
class OnlineBattleTest : public testing::Test, public Testing::BattleHarness {
protected:
    /// A map with these animals only, far from the players, and whatever `furnish` adds.
    void Serve(std::vector<int> characterIds, const std::function<void(BattleHarness&)>& furnish = {}) {
        // The designer is a third harness that lives only for this call. Its storage is copied
        // into the server's options, so `furnish` must make its changes here, and must not keep
        // references into the map it is given.
        const auto designer = AddPlayer();
        designer->ClearMap();
        if (furnish) furnish(*designer);
        float x = -18;
        // The position moves on before it is used: three ids land at x -12, -6 and 0, all at z
        // -18.
        for (const int id : characterIds) designer->PlaceCharacter(id, {x += 6, 0, -18});
        Server.emplace(
            DevServer::ServerOptions{.Storage = std::make_shared<Shared::Data::DataStorage>(designer->Storage())});
    }

    // Reads the name as drawn over the ram's head, to be compared with the profile that the other
    // client holds.
    static std::string NicknameOver(const Character& ram) {
        const Engine::Node& over = Base::Required(ram.Transform().Find("Nickname"), "A nickname");
        return Base::Required(over.GetComponent<Engine::WorldText>(), "Its text").GetText();
    }
    static std::string NicknameOf(BattleHarness& player) {
        return player.Service<Network::IClientPlayerStorage>().Get()->NickName;
    }

    // Empty until Serve fills it. Members are destroyed in reverse order, so Bob goes while the
    // server still stands; the fixture's own harness is a base class and goes after both.
    std::optional<DevServer::Server> Server;
    const std::unique_ptr<BattleHarness> Bob = AddPlayer();
};

TEST_F(OnlineBattleTest, BobSeesAnnWalkSmoothlyAndStopWhereSheStopped) {
    Serve({});
    StartOnlineBattle(*Server);
    Bob->StartOnlineBattle(*Server);
    Advance(500ms);
    EXPECT_EQ(EventValues("matchmaking", "room").back(), "create");
    EXPECT_EQ(Bob->EventValues("matchmaking", "room").back(), "join");
    // Nearest leaves out a client's own ram, so the one Ann finds is Bob's.
    EXPECT_EQ(Nearest(CharacterType::Raw).CharacterIndex(), Bob->Me().CharacterIndex());
    const Character& seen = Bob->Nearest(CharacterType::Raw);
    EXPECT_EQ(NicknameOver(seen), NicknameOf(*this));
    EXPECT_EQ(NicknameOver(Nearest(CharacterType::Raw)), NicknameOf(*Bob));

    Steer({0, 0, -1});
    Advance(600ms);
    // The distance a ram covers in one physics step. With the tolerance of 0.75, a frame may show
    // between a quarter and one and three quarters of it, so standing still or moving twice as far
    // fails.
    const float stride = Storage().Characters.At(Testing::CharacterIds::kRam).MoveSpeed * Engine::Clock::kPhysicsStep;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = PositionOf(seen).z;
        Step();
        // Never a stall or a jump, though samples come only every 50 ms.
        EXPECT_NEAR(before - PositionOf(seen).z, stride, stride * 0.75f) << "frame " << frame;
    }
    Halt();
    Advance(1s);
    EXPECT_LT(DistanceTo(PositionOf(seen)), 0.3f);
    EXPECT_EQ(Errors(), Texts{});
}

TEST_F(OnlineBattleTest, BobTakesOverTheAnimalsWhenAnnLeaves) {
    using namespace Testing::CharacterIds;
    Serve({kSheep, kSheep, kPig, kWolf, kQueen});
    StartOnlineBattle(*Server);
    // Ann plays alone for 6 s, which gives the animals time to leave their starting places before
    // Bob joins and has to be told where they are.
    Advance(6s);
    Bob->StartOnlineBattle(*Server);
    Advance(4s);

    // Her index is read before she quits, to look her up in Bob's battle afterwards.
    const int ann = Me().CharacterIndex();
    std::vector<Character*> herd = Bob->Characters(CharacterType::Sheep);
    herd.push_back(&Bob->Nearest(CharacterType::Pig));
    herd.push_back(&Bob->Nearest(CharacterType::Wolf));
    // The queen is only counted. The herd that is followed below is the two sheep, the pig and the
    // wolf.
    EXPECT_EQ(Bob->Characters(CharacterType::Queen).size(), 1);
    for (const Character* animal : herd) {
        EXPECT_EQ(animal->OwningPlayerIndex(), Me().PlayerIndex());
        EXPECT_LT(glm::distance(PositionOf(*animal), PositionOf(*FindCharacter(animal->CharacterIndex()))), 1);
    }

    Quit();
    ASSERT_TRUE(StepUntil([&] { return herd[0]->OwningPlayerIndex() == Bob->Me().PlayerIndex(); }));
    EXPECT_FALSE(Bob->FindCharacter(ann));
    // Two checks work together over 400 frames: no animal may move 0.2 or more in a single frame,
    // yet even the one that moved least must have covered more than 1 in total. The first catches
    // a jump, the second a herd that stands still under its new owner.
    std::vector<float> walked(herd.size());
    for (int frame = 0; frame < 400; ++frame) {
        std::vector<Vector3> before;
        for (const Character* animal : herd) before.push_back(PositionOf(*animal));
        Step();
        for (std::size_t i = 0; i < herd.size(); ++i) {
            const float step = glm::distance(before[i], PositionOf(*herd[i]));
            ASSERT_LT(step, 0.2f) << "no jump back to where it stood before";
            walked[i] += step;
        }
    }
    EXPECT_GT(std::ranges::min(walked), 1);
    EXPECT_EQ(Errors(), Texts{});
}

TEST_F(OnlineBattleTest, BothSeeTheSameFightAndAnnCanLeaveAndComeBack) {
    using Testing::CharacterIds::kSheep;
    Serve({kSheep}, [](BattleHarness& map) { map.Storage().Characters.At(kSheep).RespawnTimeMs = 4000; });
    StartOnlineBattle(*Server);
    Bob->StartOnlineBattle(*Server);
    // The index is kept rather than the character, because it has to be looked up in both clients
    // after the sheep is gone.
    const int sheep = Bob->Nearest(CharacterType::Sheep).CharacterIndex();
    Bob->Attack(*Bob->FindCharacter(sheep));
    ASSERT_TRUE(StepUntil([&] { return !FindCharacter(sheep) && !Bob->FindCharacter(sheep); }));
    // Bob made the attack, but the experience is read from the record in Ann's client.
    ASSERT_TRUE(StepUntil([&] { return RecordOf(Nearest(CharacterType::Raw)).Experience > 0; }));

    // The status goes on saying "in a room", so the heartbeat and the transforms meet a peer that has left.
    Await(Service<IDisconnectManager>().Disconnect());
    // A disconnect that was asked for must not bring up the panel, even 8 s later.
    Advance(8s);
    EXPECT_FALSE(IsShown("DisconnectPanel"));
    EXPECT_TRUE(Bob->Characters(CharacterType::Raw).empty());
    UnloadBattle();
    StartOnlineBattle(*Server);
    ASSERT_TRUE(StepUntil([&] { return Bob->Characters(CharacterType::Raw).size() == 1; }));
    EXPECT_EQ(Characters(CharacterType::Sheep).size(), 1);
    EXPECT_EQ(Errors(), Texts{});
}

TEST_F(OnlineBattleTest, BobCanAttackAnnOnlyWhileSheAttacks) {
    using Testing::CharacterIds::kSheep;
    Serve({}, [](BattleHarness& map) {
        // With no speed the sheep stays 8 to the right of the spawn point, so Ann attacks when she
        // walks there and not earlier.
        map.Storage().Characters.At(kSheep).MoveSpeed = 0;
        map.PlaceCharacter(kSheep, kSpawnPoint + Vector3(8, 0, 0));
    });
    StartOnlineBattle(*Server);
    Bob->StartOnlineBattle(*Server);
    // One reference serves the whole test: InAttack tells that Ann is attacking, IsBusy that
    // somebody is attacking her.
    const ISTarget& ann = STargetComponent::Of(Me());
    const int health = RecordOf(Me()).CurrentHealth;
    EXPECT_FALSE(StepUntil([&] { return ann.IsBusy(); }, 2s)) << "they spawn side by side";

    ASSERT_TRUE(Pursue([&] { return PositionOf(Nearest(CharacterType::Sheep)); }, [&] { return ann.InAttack(); }));
    ASSERT_TRUE(Bob->Pursue([&] { return PositionOf(Me()); }, [&] { return ann.IsBusy(); }, 2s));
    EXPECT_EQ(ann.OwnerCharacterIndex(), Bob->Me().CharacterIndex());

    // Her own attack ends first, and doesn't free her.
    ASSERT_TRUE(StepUntil([&] { return !ann.InAttack(); }));
    // Her own attack is over but Bob's still holds her, so she must not have her input back yet.
    // The walk at the end shows that it returns.
    EXPECT_FALSE(Me().CheckCharacterComponent(CharacterComponentType::PlayerInputMovement));
    ASSERT_TRUE(StepUntil([&] { return RecordOf(Me()).CurrentHealth == health - 1; }));
    WalkTo(kSpawnPoint);
    EXPECT_EQ(Errors(), Texts{});
}

TEST_F(OnlineBattleTest, AChestThatBothStandAtIsBobsOnceAnnHasLeft) {
    constexpr Vector3 kSpot = kSpawnPoint + Vector3(5, 0, 0);
    Serve({}, [&](BattleHarness& map) { map.PlaceLoot(Shared::Data::GameItemType::LootBox, 1, kSpot); });
    StartOnlineBattle(*Server);
    Bob->StartOnlineBattle(*Server);

    HoldStick({1, 0, 0});
    Bob->HoldStick({1, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return DistanceTo(kSpot) < 1; }));
    Bob->ReleaseStick();
    Halt();
    // With both rams at the chest it must still be lying there after 4 s, or there would be
    // nothing left to show once Ann quits.
    Advance(4s);
    ASSERT_EQ(Bob->Items().size(), 1);

    Quit();
    EXPECT_TRUE(StepUntil([&] { return Bob->Items().empty(); }));
    EXPECT_EQ(Errors(), Texts{});
}

TEST_F(OnlineBattleTest, AServerThatGoesAwayEndsTheBattleInTheDisconnectPanel) {
    Serve({});
    StartOnlineBattle(*Server);
    // Destroys the server while the client is still connected to it.
    Server.reset();

    ASSERT_TRUE(StepUntil([this] { return IsShown("DisconnectPanel"); }));
    Advance(2s);
    // Exactly one finish event is expected, also 2 s after the panel came up.
    EXPECT_EQ(EventValues("Level_Finish", "finish_reason"), Texts{"Disconnected"});
    UnloadBattle();
    EXPECT_EQ(Errors({"Connection lost on "}), Texts{});
}

TEST_F(OnlineBattleTest, TheSceneMayGoAtAnyMomentOfJoining) {
    Serve({Testing::CharacterIds::kSheep});
    UseServer(*Server);
    bool wasLoading = true;
    // Each round joins afresh and unloads the scene 3 frames later than the round before: after 0,
    // 3, 6 and so on. The loader is looked at before unloading, and the first round in which it
    // has gone is the last.
    for (int frames = 0; wasLoading; frames += 3) {
        LoadBattle(Services::Project::GameParameters::MULTIPLAYER);
        Step(frames);
        wasLoading = IsShown("Game/Loader");
        UnloadBattle();
        // Ten more frames give whatever was still under way a chance to meet the unloaded scene.
        Step(10);
        ASSERT_EQ(Errors(), Texts{}) << "after " << frames << " frames";
    }
}

}  // namespace
}  // namespace Code::Battle
