/*
 * Starts battles against rooms that work, refuse, stall, lie or drop the connection, and checks
 * that the start-up ends either in a playable battle or at the disconnect panel. Faults are
 * arranged before the battle loads, because the responses they touch are used while it starts. Two
 * tables feed parameterised tests, one for failures that the client notices and one for rooms that
 * leave it waiting. The remaining tests end or unload a battle at various moments and look for
 * handlers, messages or errors that outlive it.
 */
#include <limits>

#include <gtest/gtest.h>

#include "client/battle/boss/active_boss_provider.h"
#include "client/battle/disconnect/disconnect_manager.h"
#include "client/battle/quests/quest_tracker.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "client/battle/timer/game_timer_service.h"
#include "client/services/stats/project_stats_provider.h"
#include "shared/model/room/events.h"
#include "shared/model/room/requests.h"
#include "tests/client/app/battle/tapped_battle.h"

namespace Code::Battle {
namespace {

using namespace Shared::Data;
using namespace std::chrono_literals;
using Services::Project::GameParameters::MULTIPLAYER;
using Services::Project::GameParameters::SINGLE;
using Testing::TappedBattle;

// The default line for a useless room: nothing more specific failed before the limit on the whole
// start ran out.
constexpr const char* kTooLate = "Start-up error: Not started 30 s after joining";

class BattleStartUpTest : public testing::Test, public TappedBattle {};

TEST_F(BattleStartUpTest, ASingleBattleStartsWithoutAServerAndReportsEveryStep) {
    auto& stats = Service<IPlayerCharacterStatsProvider>();
    // Values left over from before the battle. The start-up must reset both, as the checks further
    // down show.
    stats.SetInAttack(true);
    stats.SetLastOwner(3);
    ClearMap();
    StartSingleBattle();

    EXPECT_EQ(EventValues("battle_loading_steps", "step_name"),
              (Texts{"2_matchmaking_start", "3_refresh_route", "5_repository_container_initialization",
                     "6_room_flow_initialization", "7_matchmaking_finish"}));
    // With no router to answer, refreshing the route is reported as an error, yet the start goes
    // on to the next step.
    EXPECT_EQ(EventValues("battle_loading_error", "step_name"), Texts{"3_refresh_route"});
    EXPECT_EQ(EventValues("room_flow_initialization_steps", "step_name"),
              (Texts{"1_services_initialization_start", "2_get_server_time", "3_server_time_manager_initialization",
                     "4_character_update_manager_start", "5_player_manager_initialization",
                     "6_update_receiver_initialization", "7_disconnect_manager_initialization",
                     "8_spawn_manager_initialization", "9_services_initialization_finish", "10_send_spawn_event"}));
    EXPECT_EQ(EventValues("matchmaking", "result"), (Texts{"Start", "Success"}));
    EXPECT_EQ(EventValues("matchmaking", "room"), (Texts{"unknown", "create"}));
    EXPECT_EQ(Sent<PlayerIsReadyToSpawnEvent>().size(), 1);

    EXPECT_EQ(Me().Transform().Name(), "Me");
    EXPECT_LT(DistanceTo(kSpawnPoint), 0.01f);
    EXPECT_TRUE(IsShown("ControlsPanel"));
    EXPECT_FALSE(stats.InAttack());
    EXPECT_EQ(stats.LastOwner(), std::nullopt);

    ForgetSent();
    Advance(5500ms);
    // About one heartbeat a second: 5.5 s may hold five or six, depending on where the span
    // begins.
    EXPECT_NEAR(Sent<HeatBeatEvent>().size(), 5.5, 0.5);
    EXPECT_EQ(BattleErrors(), Texts{});
}

TEST_F(BattleStartUpTest, TheNextBattleSendsNoHeartbeatBeforeItHasJoinedItsOwnRoom) {
    StartSingleBattle();
    UnloadBattle();
    Advance(1s);
    ForgetSent();
    // The farm still counts as in the last battle's room, and the next start-up asks the router before it joins.

    StartSingleBattle();
    Advance(1500ms);
    // Comparing sessions, not counts, shows where the heartbeats went: a single one to the earlier
    // room would add a second element to the set.
    EXPECT_EQ(SessionsThatSent<HeatBeatEvent>(), std::set{Sessions.back()}) << "the last battle's room heard it";
}

TEST_F(BattleStartUpTest, AStageHasEitherItsQuestOrItsBoss) {
    StartSingleBattle(1);
    EXPECT_TRUE(Service<IQuestTracker>().StageQuest());
    EXPECT_FALSE(Service<IActiveBossProvider>().HasBoss());
    UnloadBattle();

    StartSingleBattle(kFirstBossStage);
    EXPECT_FALSE(Service<IQuestTracker>().StageQuest());
    EXPECT_TRUE(Service<IActiveBossProvider>().HasBoss());
}

// Two refusals are followed by a third attempt that succeeds. Three different sessions show that
// no attempt reuses the one that was refused.
TEST_F(BattleStartUpTest, TheThirdAttemptMayStillSucceedAndEachHasItsOwnSession) {
    JoinsToRefuse = 2;
    StartSingleBattle();

    EXPECT_EQ(Log().Count("Connect error: The room is full"), 2);
    EXPECT_EQ(std::set(Sessions.begin(), Sessions.end()).size(), 3);
    EXPECT_EQ(EventValues("matchmaking", "wait_time"), (Texts{"0", "2"}));
}

TEST_F(BattleStartUpTest, WithoutAServerAnOnlineBattleEndsInTheDisconnectPanelAfterThreeAttempts) {
    LoadBattle(MULTIPLAYER);
    FinishLoading();
    Advance(3s);

    EXPECT_EQ(Log().Count("Connect error: "), 3);
    EXPECT_EQ(EventValues("matchmaking", "result"), (Texts{"Start", "Failed"}));
    // A battle that never began has no result, so only the matchmaking reports the failure.
    EXPECT_TRUE(Events("Level_Finish").empty());

    Tap("DisconnectPanel/FarmButton");
    ASSERT_TRUE(StepUntil([this] { return IsLoaded("Farm"); }));
    // The texts passed to BattleErrors are the expected ones and are left out, so any other error
    // still fails the test.
    EXPECT_EQ(BattleErrors({"Connect error: "}), Texts{});
}

TEST_F(BattleStartUpTest, NothingOfTheBattleComesAboveItsCoverUntilItLifts) {
    LoadBattle(SINGLE);
    int coveredFrames = 0;
    // The condition runs on every frame and does the checking itself. It ends the wait when the
    // cover has gone.
    ASSERT_TRUE(StepUntil([&] {
        if (!IsShown("Game/Loader")) return true;
        if (IsShown("SettingsButton")) {
            ++coveredFrames;
            EXPECT_FALSE(CanTap("SettingsButton"));
            EXPECT_FALSE(CanTap("ControlsPanel/JoystickZone"));
        }
        return false;
    }));
    // Without this count the test would also pass if the button never appeared under the cover,
    // and nothing had been checked.
    EXPECT_GT(coveredFrames, 0) << "the heads-up display opens while the cover is still up";
    EXPECT_TRUE(CanTap("SettingsButton"));
}

// One snapshot never comes and another comes as an error. Each logs a refresh error, hence two,
// and the sheep, the loot box and the player's ram must work all the same.
TEST_F(BattleStartUpTest, ARoomThatWithholdsItsSnapshotsStillGivesAPlayableBattle) {
    ClearMap();
    PlaceCharacter(Testing::CharacterIds::kSheep, {-20, 0, 0});
    PlaceLoot(GameItemType::LootBox, 1, {20, 0, 0});
    TimeOut<GetAllLiveCharactersResponse>();
    Tamper<GetAllPlayersResponse>([](auto& response) { response = GetAllPlayersResponse("Not now"); });
    StartSingleBattle();

    EXPECT_EQ(Log().Count("Equipments repository refresh error: "), 2);
    EXPECT_EQ(Characters(CharacterType::Sheep).size(), 1);
    EXPECT_EQ(Items().size(), 1);
    WalkTo(kSpawnPoint + Vector3(3, 0, 0));
}

// One way for a start to fail, with the log line that must tell of it. Arrange is a plain function
// pointer, so its lambdas capture nothing and get the battle as their argument.
struct Failure {
    const char* Name;
    void (*Arrange)(TappedBattle&);
    const char* Logged;
    /// The room flow's step that reports an error, if one does.
    const char* Step = nullptr;
};

class FailedStartTest : public testing::TestWithParam<Failure>, public TappedBattle {};

TEST_P(FailedStartTest, LeavesTheRoomAndOffersTheWayBack) {
    // Has to come before the load, as the altered responses are asked for during start-up.
    GetParam().Arrange(*this);
    LoadBattle(SINGLE);
    FinishLoading();

    EXPECT_TRUE(Log().Contains(GetParam().Logged)) << testing::PrintToString(Errors());
    EXPECT_EQ(EventValues("room_flow_initialization_error", "step_name"),
              GetParam().Step ? Texts{GetParam().Step} : Texts{});
    // Both sides are true or both false. If the connection held, the room is left exactly once,
    // and the status still reads connected afterwards. If it was dropped, there is no room to
    // leave.
    EXPECT_EQ(TimesLeft == 1, Service<Network::IConnectionStatusProvider>().IsConnectedToRoom());
    EXPECT_EQ(HandlerCount(), 0);

    // Forgets the start-up, so that the checks after the next second catch only what a failed
    // battle still does: no transforms, no further errors, and at most one finish event.
    ForgetSent();
    Log().Clear();
    Advance(1s);
    EXPECT_TRUE(IsShown("DisconnectPanel"));
    EXPECT_LE(Events("Level_Finish").size(), 1);
    EXPECT_TRUE(Sent<TransformSyncEvent>().empty());
    UnloadBattle();
    EXPECT_EQ(Errors(), Texts{});
}

template <class Response>
void DropConnectionAt(TappedBattle& battle) {
    // The connection goes while the response is being received, so the step that asked may still
    // finish, and the error shows at the next one that needs the room. Dropped at the server time,
    // it surfaces when the updates receiver starts.
    battle.Tamper<Response>([&battle](Response&) { battle.DropConnection(); });
}

const Failure kFailures[] = {
    {"NoServerTime", [](TappedBattle& battle) { battle.TimeOut<GetGameServerTimeResponse>(); },
     "Service initialization fail: Server time is null!", "2_get_server_time"},
    {"ServerTimeOffTheClock",
     [](TappedBattle& battle) {
         // The request itself succeeds here. The value has to be rejected as no usable time, and
         // the failure is reported at the same step as a missing response.
         battle.Tamper<GetGameServerTimeResponse>(
             [](auto& response) { response.ServerTimeMs = std::numeric_limits<float>::infinity(); });
     },
     "GetGameServerTimeResponse error: inf is no time of a room", "2_get_server_time"},
    {"NoTransforms", [](TappedBattle& battle) { battle.TimeOut<GetTransformsResponse>(); },
     "Start-up error: A task was canceled."},
    {"LostWhileFilling", DropConnectionAt<GetAllDeadCharactersResponse>, "Can not Initialize - not in room"},
    {"LostBeforeTheUpdates", DropConnectionAt<GetGameServerTimeResponse>,
     "Service initialization fail: [UpdatesReceiver]", "6_update_receiver_initialization"},
    {"LostBeforeTheSpawn", DropConnectionAt<GetTransformsResponse>, "ReadyToSpawn error: not in room"},
    {"NoTemplate",
     [](TappedBattle& battle) {
         battle.Tamper<GetAllLiveCharactersResponse>([](auto& response) { response.Records.at(0).CharacterId = 99; });
     },
     "Character template with id 99 not found!"},
    {"NoQuestLimit",
     [](TappedBattle& battle) {
         // Renaming the parameter leaves the rest of the data intact, so only the lookup by name
         // fails.
         for (GlobalParameter& parameter : battle.Storage().GlobalParameters) {
             if (parameter.Name == "MaxQuestCount") parameter.Name = "Misspelt";
         }
     },
     "Parameter MaxQuestCount was not found"},
};

INSTANTIATE_TEST_SUITE_P(, FailedStartTest, testing::ValuesIn(kFailures),
                         [](const auto& info) { return info.param.Name; });

// A room that can be joined but gives no battle. Unlike the failures above, most of these are
// noticed only because a time limit runs out.
struct UselessRoom {
    const char* Name;
    void (*Arrange)(TappedBattle&);
    const char* Logged = kTooLate;
    /// Whether the start-up gets as far as asking for its character, which it does once. It then waits ten seconds.
    bool AsksToSpawn = false;
};

class UselessRoomTest : public testing::TestWithParam<UselessRoom>, public TappedBattle {};

TEST_P(UselessRoomTest, IsLeftForTheDisconnectPanelInTheTimePromised) {
    GetParam().Arrange(*this);
    LoadBattle(SINGLE);
    const auto& status = Service<Network::IConnectionStatusProvider>();
    // The limit is counted from joining, so the wait for the panel must not start before the
    // client is connected.
    ASSERT_TRUE(StepUntil([&] { return status.IsConnectedToRoom(); }));
    if (GetParam().AsksToSpawn) ASSERT_TRUE(StepUntil([this] { return !Sent<PlayerIsReadyToSpawnEvent>().empty(); }));

    // The character's wait ends at a poll, the whole start's at a frame.
    const Base::TimeSpan limit = GetParam().AsksToSpawn ? 10s + 50ms : 30s + kFrame;
    ASSERT_TRUE(StepUntil([this] { return IsShown("DisconnectPanel"); }, limit));
    EXPECT_FALSE(IsShown("Game/Loader"));
    // The room is still connected in all these cases, so the client must leave it itself, once.
    EXPECT_EQ(TimesLeft, 1);
    EXPECT_EQ(HandlerCount(), 0);
    // The request to spawn is not repeated while the client waits for its character.
    EXPECT_EQ(Sent<PlayerIsReadyToSpawnEvent>().size(), GetParam().AsksToSpawn ? 1 : 0);
    EXPECT_TRUE(Log().Contains(GetParam().Logged)) << testing::PrintToString(Errors());
    ForgetSent();
    Advance(1s);
    EXPECT_TRUE(Sent<TransformSyncEvent>().empty());
    UnloadBattle();
}

// Withholds every listed response, so that the client has to give up by its own clock. Refuse
// below does answer, but with an error, which lets the client fail at once.
template <class... Responses>
void Silence(TappedBattle& battle) {
    (battle.Withhold<Responses>(), ...);
}

template <class... Responses>
void Refuse(TappedBattle& battle) {
    (battle.Tamper<Responses>([](Responses& response) { response.SetError("Not now"); }), ...);
}

const UselessRoom kUselessRooms[] = {
    {"Silent", Silence<GetAllLiveCharactersResponse, GetAllDeadCharactersResponse, GetAllPlayersResponse,
                       GetAllSceneObjectsResponse, GetGameServerTimeResponse, GetTransformsResponse>},
    {"SilentOnceItHasTold", Silence<GetGameServerTimeResponse>},
    {"Refusing",
     Refuse<GetAllLiveCharactersResponse, GetAllDeadCharactersResponse, GetAllPlayersResponse,
            GetAllSceneObjectsResponse, GetGameServerTimeResponse>,
     "Service initialization fail: Server time is null!"},
    {"NoCharacter", [](TappedBattle& battle) { battle.Lose<PlayerIsReadyToSpawnEvent>(); },
     "ReadyToSpawn error: the character was not spawned in time", /*AsksToSpawn=*/true},
    // Each of them would wait for its record until the request timed out.
    {"StrangersWithoutRecords",
     [](TappedBattle& battle) {
         // Three thousand transforms, 1000 to 3999, without live records. With the character
         // responses withheld, waiting for one after another must not carry the start past its
         // limit.
         battle.Tamper<GetTransformsResponse>([](GetTransformsResponse& response) {
             for (int index = 1000; index < 4000; ++index) {
                 response.Transforms.emplace_back(index, TransformMap{{ZararoType::Captain, {Position(1, 0, 1), 0}}});
             }
         });
         battle.Withhold<GetCharacterResponse>();
     }},
};

INSTANTIATE_TEST_SUITE_P(, UselessRoomTest, testing::ValuesIn(kUselessRooms),
                         [](const auto& info) { return info.param.Name; });

// Each test begins in a running battle, so any finish event or panel comes from the disconnect and
// not from the start-up.
class DisconnectTest : public testing::Test, public TappedBattle {
protected:
    DisconnectTest() {
        ClearMap();
        StartSingleBattle();
    }
};

TEST_F(DisconnectTest, ALostConnectionEndsTheBattleOnceThoughItIsReportedTwice) {
    // The report comes from another thread, and the join makes sure it is complete. The panel must
    // still wait for the next frame, which handles the report on the game's own thread.
    std::thread([this] { ReportDisconnect(); }).join();
    EXPECT_FALSE(IsShown("DisconnectPanel"));
    Step();
    EXPECT_TRUE(IsShown("DisconnectPanel"));
    DropConnection();
    ForgetSent();
    // Runs past the end of the battle's timer, which would be another reason to finish. There must
    // still be just one finish event, with the disconnect as its reason.
    Advance(Base::FromSeconds(Service<IGameTimerService>().TimerTime() + 1));

    EXPECT_EQ(EventValues("Level_Finish", "finish_reason"), Texts{"Disconnected"});
    EXPECT_EQ(EventValues("Level_Finish", "result"), Texts{"Lose"});
    EXPECT_TRUE(IsShown("DisconnectPanel"));
    EXPECT_TRUE(Sent<HeatBeatEvent>().empty());
    EXPECT_TRUE(Service<IDisconnectManager>().Disconnect().IsCompleted());
    EXPECT_EQ(BattleErrors(), Texts{});
}

// Leaving on purpose shows no panel, even two frames later. It must not silence later reports
// either: one that arrives after those frames does show it.
TEST_F(DisconnectTest, LeavingIsNoLossButAReportInALaterFrameIs) {
    EXPECT_TRUE(Service<IDisconnectManager>().Disconnect().IsCompleted());
    EXPECT_EQ(TimesLeft, 1);
    Step(2);
    EXPECT_FALSE(IsShown("DisconnectPanel"));

    ReportDisconnect();
    Step();
    EXPECT_TRUE(IsShown("DisconnectPanel"));
}

class UnloadTest : public testing::Test, public TappedBattle {};

TEST_F(UnloadTest, TheSceneMayGoInAnyFrameOfItsStartUp) {
    bool wasLoading = true;
    // Each round starts afresh and unloads one frame later than the last: after 0 frames, then 1,
    // then 2. The loop ends with the first round in which the cover had already lifted.
    for (int frames = 0; wasLoading; ++frames) {
        LoadBattle(SINGLE, kStageWithEveryKind);
        Step(frames);
        wasLoading = IsShown("Game/Loader");
        UnloadBattle();
        // Gives work left over from the unloaded scene a few frames in which to show itself as an
        // error or a handler.
        Step(5);
        ASSERT_EQ(BattleErrors(), Texts{}) << "after " << frames << " frames";
        ASSERT_EQ(HandlerCount(), 0);
    }
}

TEST_F(UnloadTest, TheSceneMayGoBetweenTwoAttempts) {
    JoinsToRefuse = 1;
    LoadBattle(SINGLE);
    // Half a second falls between the refused attempt and the next. The three seconds after
    // unloading would be enough for another attempt, so a single session proves that it was called
    // off.
    Advance(500ms);
    UnloadBattle();
    Advance(3s);

    EXPECT_EQ(Sessions.size(), 1);
    EXPECT_EQ(BattleErrors({"The room is full"}), Texts{});
}

TEST_F(UnloadTest, TheSceneMayGoInTheThickOfPlayAndSoMayTheGame) {
    for (const auto playTime : {1300ms, 2900ms, 4700ms, 8600ms}) {
        StartSingleBattle(kStageWithEveryKind);
        const Character& prey = Nearest(CharacterType::Sheep);
        ForgetSent();
        // The condition to stop is always false, so the chase lasts the whole play time. Its
        // result does not matter, only that the ram is moving when the scene goes.
        static_cast<void>(Pursue([&] { return PositionOf(prey); }, [] { return false; }, playTime));
        ASSERT_FALSE(Sent<TransformSyncEvent>().empty()) << "the ram was not under way";
        UnloadBattle();
        ForgetSent();
        Advance(6s);
        EXPECT_TRUE(Sent<TransformSyncEvent>().empty());
    }
    StartSingleBattle(kStageWithEveryKind);
    Advance(3s);
    // The last battle ends by quitting the game in mid-play instead of unloading the scene, and
    // that must log no errors either.
    Quit();
    Advance(6s);
    EXPECT_EQ(BattleErrors(), Texts{});
}

}  // namespace
}  // namespace Code::Battle
