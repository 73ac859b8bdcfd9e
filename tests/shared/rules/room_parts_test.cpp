// The parts of a room that its bridge never starts, and the states that no message can bring about.

#include <functional>
#include <map>
#include <random>
#include <ranges>

#include "shared/rules/loot/raft_manager.h"
#include "shared/rules/room.h"
#include "shared/rules/state/record_map.h"
#include "tests/shared/rules/room_fixture.h"

namespace Shared::Gameplay {
namespace {

using Testing::SessionOf;

// Builds a Room directly, without a bridge, and acts as its sender, so whatever the room sends
// ends up in _outbox. Nothing in the room runs by itself: a test starts the parts it needs and
// moves the clock.
class RoomPartsTest : public RulesFixture, protected ISendManagerApi {
protected:
    RoomPartsTest() {
        _room.Parameters.SetGameParameters(Tables().GameParameters.At(kOnline));
        _room.Parameters.SetMap(*Tables().Maps.begin());
    }

    // Returns the player's index. Indexes count up from 0 in order of joining, so with Ann and Bob
    // in the room the first bot gets 2.
    int Join(int client) { return _room.Players.AddPlayer(SessionOf(client), 100 + client, {}, "id", "name"); }
    // Takes a player index, not a client number, and returns the index of the new character.
    int Spawn(int player) { return _room.Spawns.ProcessSpawn(player, kRamKind).Character.Index; }

    int Send(const Velmor::MessageBase& message, const Base::Guid& /*sessionId*/) override {
        return SendToAll(message);
    }
    int SendToAll(const Velmor::MessageBase& message, const Base::Guid& /*sessionId*/) override {
        return SendToAll(message);
    }
    int SendToAll(const Velmor::MessageBase& message) override {
        // The session is dropped and the audience keeps its default, so these tests can tell what
        // was sent but not to whom.
        _outbox.push_back({message.Clone()});
        return 0;
    }

    Velmor::TaskScheduler _timers{_logger};
    Room _room{_logger, *this, _timers, _storage};
    // The tests call the room's parts directly, so they hold the room's lock throughout. Being
    // declared after _room, it is released before the room is destroyed.
    const RoomLock _lock = _room.Scheduler.Lock();
};

TEST_F(RoomPartsTest, TasksThatOutliveTheirRoomDoNothing) {
    // The cast is needed because ISendManagerApi is a protected base: it is accessible here but
    // not inside make_unique.
    auto room = std::make_unique<Room>(_logger, static_cast<ISendManagerApi&>(*this), _timers, _storage);
    room->Respawner.ScheduleRespawn(kSheepKind);
    room->Control.Start();
    room->Scheduler.ScheduleOnceOnNow([] { ADD_FAILURE(); });

    // The room goes before the clock moves, so all three kinds of task are still pending. A task
    // that ran anyway would reach a destroyed room, fail the test or leave a message.
    room.reset();
    Advance(1min);

    EXPECT_TRUE(_outbox.empty());
}

TEST_F(RoomPartsTest, LifeTimerCountsDownAndKillsAtZero) {
    LifeTImerManager lifeTimer(_room.Scheduler, _room.Characters, _room.Damage, *this);
    _room.Collections.SpawnAllAiCharacters();
    const int doomed = Spawn(Join(kAnn));
    const int untimed = Spawn(Join(kBob));
    lifeTimer.StartTimer(doomed, 1);
    // Adds to the running value: 1 + 1 gives the 2 of the first report.
    lifeTimer.AddSeconds(doomed, 1);
    lifeTimer.StartTimer(untimed, 1);
    // A removed timer is still reported, as 0, whereas the doomed character drops out once its own
    // 0 has been reported.
    lifeTimer.RemoveCharacter(untimed);

    lifeTimer.Start();
    // Three seconds give four reports, one at the start and one after each second. The minute
    // after Stop must add none.
    Advance(3s);
    lifeTimer.Stop();
    Advance(1min);

    using Timers = Base::OrderedMap<int, int>;
    std::vector<Timers> reports;
    for (const TimersEvent& event : Sent<TimersEvent>()) reports.push_back(event.Timers);
    EXPECT_EQ(
        reports,
        (std::vector<Timers>{
            {{doomed, 2}, {untimed, 0}}, {{doomed, 1}, {untimed, 0}}, {{doomed, 0}, {untimed, 0}}, {{untimed, 0}}}));
    EXPECT_EQ(_room.DeadCharacters.GetCharactersLightDataDead().at(0).Reason, DeadReason::TimeWasUp);
    EXPECT_EQ(ErrorOf([&] { Spawn(kAnn); }), "ProcessSpawn error: player was dead - can not spawn");
}

TEST_F(RoomPartsTest, BotsAreDrivenByTheFirstHumanAndStayBotsForTheClients) {
    Testing::RoomView view;
    // The view is built only from these updates, so the expectations on it also show what clients
    // are told.
    _room.PlayerUpdates.Start(100, [&](const Velmor::EventBase& event) { view.Apply(event); });
    Join(kAnn);
    Join(kBob);
    _room.Bots.AddBots(1);
    const int bot = 2;
    _room.Bots.Start(500, /*spawnOneByOne=*/false);
    Advance(1s);
    EXPECT_TRUE(view.Players.at(bot).Nickname.starts_with("Bot_"));
    EXPECT_EQ(view.Players.at(bot).IsControlledBy, std::nullopt) << "the game has not started";

    _room.GameMode.SwitchStatus(GameStatus::Started);
    // One second covers the 500 ms period of the bots and then the 100 ms period of the updates
    // that report the change.
    Advance(1s);
    EXPECT_EQ(view.Players.at(bot).IsControlledBy, kAnn);
    EXPECT_TRUE(view.Players.at(bot).IsBot);

    // Ann stays in the room under her index but loses her session and backend id. The bot then
    // passes to Bob, the next human.
    _room.Players.ConvertToBot(kAnn);
    Advance(1s);
    EXPECT_TRUE(view.Players.at(kAnn).IsBot);
    EXPECT_EQ(view.Players.at(bot).IsControlledBy, kBob);
    EXPECT_EQ(_room.Players.GetPlayer(SessionOf(kAnn)), nullptr);
    EXPECT_EQ(_room.Players.GetBackendId(kAnn), std::nullopt);

    _room.Players.RemoveBot(bot);
    // Bob is human, so this call must leave him in place.
    _room.Players.RemoveBot(kBob);
    Advance(1s);
    EXPECT_FALSE(view.Players.contains(bot));
    EXPECT_TRUE(view.Players.contains(kBob));
    // The callback refers to the local view, which is gone before the room is, so the updates have
    // to stop here.
    _room.PlayerUpdates.Stop();
}

TEST_F(RoomPartsTest, OneByOnePassEndsAtTheFirstBotThatIsNotPlaying) {
    Join(kAnn);
    _room.Bots.AddBots(3);
    // With no bot configurations left, the second AddBots adds nobody, which is why only three
    // drivers are expected below.
    Tables().BotConfigs.Clear();
    _room.Bots.AddBots(3);
    Spawn(1);
    // Bots 1 and 3 are playing and bot 2 is not. The pass gives bot 1 to Ann and ends at bot 2, so
    // bot 3 gets no driver although it is playing.
    Spawn(3);
    _room.GameMode.SwitchStatus(GameStatus::Started);

    _room.Bots.Start(500, /*spawnOneByOne=*/true);
    Advance(1s);

    std::vector<std::optional<int>> drivers;
    for (const PlayerPtr& bot : _room.Players.GetAllBotPlayers()) drivers.push_back(bot->IsControlledBy());
    EXPECT_EQ(drivers, (std::vector<std::optional<int>>{kAnn, std::nullopt, std::nullopt}));
}

TEST_F(RoomPartsTest, CharacterThatIsNotAliveNeitherFightsNorShows) {
    const int ghost = Spawn(Join(kAnn));
    const int ram = Spawn(Join(kBob));
    // Leaves the ghost in the collection without a death record, a state between living and dead.
    _room.Characters.SetCharacterIsLive(ghost, false);

    _room.Messages.ProcessMessage(AttackEvent(ghost, ram, false, 0, 0, 0), SessionOf(kAnn));
    // Covers both directions: the ghost as the source of damage and then as its target. Had this
    // hit counted, the ram would have 2 health instead of 3.
    _room.Damage.ProcessDamage(ram, 1, DeadReason::Bomb, ghost);
    _room.Damage.ProcessDamage(ghost, 9, DeadReason::Bomb, ram);

    EXPECT_TRUE(_outbox.empty());
    EXPECT_TRUE(_room.DeadCharacters.GetCharactersLightDataDead().empty());
    const auto shown = _room.Characters.GetCharactersLightDataLive();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].CurrentHealth, 3);
}

TEST_F(RoomPartsTest, SpawnManagerGivesAPlayerNoSecondLiveCharacterWhoeverAsks) {
    const int ann = Join(kAnn);
    const int ram = Spawn(ann);
    // Forces a status that permits spawning, so that the refusal can come only from the check for
    // a live character.
    _room.Players.SetPlayerStatus(ann, ClientStatus::ReadyToSpawn);

    EXPECT_EQ(ErrorOf([&] { Spawn(ann); }),
              fmt::format("ProcessSpawn error: player {} already has the live character {}", ann, ram));
    EXPECT_EQ(_room.Characters.GetCharacters().size(), 1);
    // The refused spawn also corrects the status that was forced above.
    EXPECT_EQ(_room.Players.GetPlayer(ann)->Status(), ClientStatus::Playing);

    _room.Characters.SetCharacterIsLive(ram, false);
    // Once the old character is no longer live the player may spawn again, and the new index is
    // higher because the old one is not reused.
    EXPECT_GT(Spawn(ann), ram);
}

TEST_F(RoomPartsTest, TakenRaftStaysAndTakenDeathBoxGoes) {
    const int ram = Spawn(Join(kAnn));
    const auto take = [&](int object) {
        _room.Messages.ProcessMessage(TakeSceneObjectRequest(object, ram), SessionOf(kAnn));
        // SentOnce removes the response from the outbox, so each take sees only its own.
        return SentOnce<TakeSceneObjectResponse>().Success();
    };
    SceneObjectData emptyChest;
    // A loot box with no related item, which makes taking it fail.
    emptyChest.SetRelatedObjectType(RelatedObjectType::LootBox);

    // The objects get the indexes 0, 1 and 2 in this order, and the checks below rely on that.
    EXPECT_TRUE(take(_room.SceneObjects.AddRaft({})));
    EXPECT_TRUE(take(_room.SceneObjects.AddDeathBox(5, {}, {{1, 2}})));
    EXPECT_FALSE(take(_room.SceneObjects.AddSceneObject(emptyChest)));

    EXPECT_EQ(Errors(), "RelateItemId is not set on scene object 2");
    EXPECT_EQ(Sent<ItemPickedUpEvent>().size(), 2);
    EXPECT_NE(_room.SceneObjects.GetSceneObject(0), nullptr);
    EXPECT_EQ(_room.SceneObjects.GetSceneObject(1), nullptr);
}

/// The room's locks, where another take has the scene object while this one waits for the object's lock.
class LostRace final : public IMutexManager {
public:
    explicit LostRace(std::function<void()> otherTake) : _otherTake(std::move(otherTake)) {}

    std::recursive_mutex& GetSceneObjectMutex(int index) override {
        // Runs the other take just before the lock is handed over, so whatever the caller found
        // out earlier about the object is out of date. The hook is emptied before it runs, so it
        // runs once, even if it asks for an object lock itself.
        if (_otherTake) std::exchange(_otherTake, nullptr)();
        return _locks.GetSceneObjectMutex(index);
    }
    std::recursive_mutex& GetCharacterMutex(int index) override { return _locks.GetCharacterMutex(index); }
    std::recursive_mutex& GetPlayerMutex(int index) override { return _locks.GetPlayerMutex(index); }
    std::recursive_mutex& GetEquipmentMutex(int index) override { return _locks.GetEquipmentMutex(index); }
    std::recursive_mutex& GetSendServerStateMutex() override { return _locks.GetSendServerStateMutex(); }
    std::recursive_mutex& GetPlayersCollectionMutex() override { return _locks.GetPlayersCollectionMutex(); }
    std::recursive_mutex& GetCharacterCollectionMutex() override { return _locks.GetCharacterCollectionMutex(); }
    std::recursive_mutex& GetEquipmentsCollectionMutex() override { return _locks.GetEquipmentsCollectionMutex(); }
    std::recursive_mutex& GetDeadCollectionMutex() override { return _locks.GetDeadCollectionMutex(); }
    std::recursive_mutex& GetSceneObjectsCollectionMutex() override { return _locks.GetSceneObjectsCollectionMutex(); }
    std::recursive_mutex& GetIndexMutex() override { return _locks.GetIndexMutex(); }

private:
    std::function<void()> _otherTake;
    MutexManager _locks;
};

TEST_F(RoomPartsTest, TakeThatLosesTheRaceForItsObjectGetsNothing) {
    const int ram = Spawn(Join(kAnn));
    const int chest = _room.SceneObjects.AddLootBox(1, {});
    LostRace locks([&] { _room.SceneObjects.RemoveSceneObject(chest); });
    // Shares the room's parts but gets its locks from LostRace, so the chest disappears between
    // the request and the lock.
    PickupManager pickups(_room.Players, _room.Characters, _room.SceneObjects, locks, _logger, *this, _room.Tables,
                          _room.Bombs, _room.Loot, _room.Experience);

    const TakeSceneObjectRequest request(chest, ram);
    pickups.TakeSceneObjectRequest(&request, SessionOf(kAnn));

    const std::string refusal = "TakeEquipmentRequest process error: No scene object with index 0";
    EXPECT_EQ(SentOnce<TakeSceneObjectResponse>().Message, refusal);
    EXPECT_EQ(Errors(), refusal);
    EXPECT_TRUE(Sent<ItemPickedUpEvent>().empty());
    // The loser of the race gets no experience either, not just no item.
    EXPECT_EQ(_room.Characters.GetCharacter(ram)->Experience(), 0);
}

TEST_F(RoomPartsTest, TremorIsNoMove) {
    const int sheep = _room.Collections.SpawnCharacter(kSheepKind, 0, 0);
    const auto countsAsMove = [&](std::optional<Position> to) {
        // Clears the recorded times, so a time found below can come only from this one transform.
        _room.Movement.ResetTimers();
        _room.Movement.SetCharacterTransform(TransformData(sheep, {{ZararoType::Captain, {std::move(to), 0}}}));
        Base::DateTime movedOn;
        return _room.Movement.TryGetLastUpdatePositionTime(sheep, movedOn);
    };

    EXPECT_FALSE(countsAsMove(Position(0.0005f, 0.0005f, 0.0005f)));
    // Differs from the position before it only in X, by 0.002, and that is enough to count. A
    // captain without a position, as in the next check, never does.
    EXPECT_TRUE(countsAsMove(Position(0.0025f, 0.0005f, 0.0005f)));
    EXPECT_FALSE(countsAsMove(std::nullopt));
}

TEST(MutexManagerTest, EveryThreadGetsTheSameLockForAnIndexHoweverManyAreAdded) {
    MutexManager mutexes;
    // Plain integers, guarded only by the lock for their index. If the two threads got different
    // mutexes for one index, they could lose an increment and leave a 1.
    int counters[200] = {};
    const auto count = [&] {
        for (int index = 0; index < std::ssize(counters); ++index) {
            const std::scoped_lock lock(mutexes.GetCharacterMutex(index));
            ++counters[index];
        }
    };
    // Taken before the other 199 are added, to show that growth does not move an existing mutex.
    const std::recursive_mutex* const first = &mutexes.GetCharacterMutex(0);

    std::jthread other(count);
    count();
    other.join();

    EXPECT_EQ(std::ranges::count(counters, 2), std::ssize(counters));
    EXPECT_EQ(&mutexes.GetCharacterMutex(0), first);
    // Each kind of record has its own locks, so the same index in another kind gives another
    // mutex.
    EXPECT_NE(&mutexes.GetSceneObjectMutex(0), first);
}

TEST(RecordMapTest, AgreesWithAnOrderedMapThroughGrowthCollisionsAndRemovals) {
    RecordMap<int> records;
    std::map<int, int> expected;
    // A fixed seed, and a generator whose sequence the standard defines, so a failing step can be
    // repeated.
    std::mt19937 random(7);
    for (int step = 0; step < 4000; ++step) {
        // Few keys, so that removals are common and runs of taken slots wrap round the end of the array.
        const int key = static_cast<int>(random() % 300);
        const int value = static_cast<int>(random() % 1000);
        switch (random() % 3) {
            case 0:
                // Add keeps the value of a key that is already there, as try_emplace does, whereas
                // Set replaces it.
                records.Add(key, std::make_shared<int>(value));
                expected.try_emplace(key, value);
                break;
            case 1:
                records.Set(key, std::make_shared<int>(value));
                expected[key] = value;
                break;
            default:
                ASSERT_EQ(records.Remove(key), expected.erase(key) > 0);
        }
        ASSERT_EQ(records.Count(), std::ssize(expected));
        // Looks up the key just changed, its neighbour and a random one, so that a removal that
        // cuts off other keys shows at once. The neighbour can be 300, which is never stored.
        for (const int probe : {key, key + 1, static_cast<int>(random() % 300)}) {
            const auto found = expected.find(probe);
            const std::shared_ptr<int> record = records.Find(probe);
            // -1 stands for no record, which is unambiguous because stored values run from 0 to
            // 999.
            ASSERT_EQ(record ? *record : -1, found == expected.end() ? -1 : found->second) << probe;
        }
    }
    std::vector<int> values;
    for (const auto& record : records.Snapshot()) values.push_back(*record);
    // The snapshot has to come in ascending key order, as the map does, not in the order of the
    // slots.
    EXPECT_EQ(values, std::vector<int>(std::views::values(expected).begin(), std::views::values(expected).end()));
}

// Gives a raft manager of its own a scheduler that a test can interrupt. Its ticks do not pass
// through the room's scheduler, so they can run on another thread while the test holds the room's
// lock.
class RaftTest : public RoomPartsTest {
protected:
    /// Lets a test act between a task's start and the return of its handle.
    struct HookedScheduler final : Velmor::ITaskScheduler, Velmor::ITaskSchedulerFactory {
        Velmor::TaskScheduler Inner;
        std::function<void()> AfterScheduling = [] {};

        // The pointer owns nothing, so dropping it does not delete the scheduler, which is a
        // member of the fixture.
        std::shared_ptr<ITaskScheduler> GetTaskScheduler() override { return {std::shared_ptr<void>(), this}; }
        Velmor::PendingTaskHandle ScheduleOnInterval(Velmor::Action action, std::int64_t first, std::int64_t period,
                                                     bool shortLiving) override {
            Velmor::PendingTaskHandle task = Inner.ScheduleOnInterval(std::move(action), first, period, shortLiving);
            // The task is already live here, but the caller has no handle to it yet.
            AfterScheduling();
            return task;
        }
        // This overload and the two below drop their action, so a task handed to them never runs.
        Velmor::PendingTaskHandle ScheduleOnInterval(Velmor::AsyncAction, std::int64_t, std::int64_t, bool) override {
            return nullptr;
        }
        void ScheduleOnceOnNow(Velmor::Action) override {}
        void ScheduleOnceOnNow(Velmor::AsyncAction) override {}
        void Remove(const Velmor::PendingTaskHandle& task) override { Inner.Remove(task); }
        void RemoveAll() override { Inner.RemoveAll(); }
    };

    LootSpawnPoint& RaftPoint() { return Tables().LootSpawnPoints.At(8); }
    // Counts every scene object, which equals the number of rafts because these tests add nothing
    // else.
    std::size_t Rafts() const { return _room.SceneObjects.GetSceneObjectsDataLight().size(); }

    HookedScheduler _scheduler;
    RaftManager _raft{*this, _scheduler, _logger, _room.SceneObjects, _storage, _room.Random};
};

TEST_F(RaftTest, CountdownIsAnnouncedEverySecondAndEndsInOneRaft) {
    _raft.PrepareNextRaft();
    for (int left = 4; left > 0; --left) {
        // The first announcement is due at once, the others a second apart. They say 4, 3, 2 and
        // 1, and the raft comes at the fourth second.
        Advance(left == 4 ? 0s : 1s);
        const auto event = SentOnce<RaftSpawnCountdownEvent>();
        EXPECT_EQ(event.SecondsRemainingToSpawn, left);
        EXPECT_EQ(event.SecondsRemainingToLeave, 30);
        EXPECT_EQ(event.Position.value().X, 8);
        // A second start during the countdown is refused with an error and does not disturb the
        // count.
        _raft.PrepareNextRaft();
        EXPECT_EQ(Errors(), "Raft manager already started");
    }
    EXPECT_EQ(Rafts(), 0);
    Advance(1s);
    EXPECT_EQ(Rafts(), 1);

    _raft.PrepareNextRaft();
    // Collecting cancels the countdown that has just been prepared, before its first announcement:
    // the minute brings neither a message nor a second raft.
    _raft.RaftCollected();
    Advance(1min);
    EXPECT_EQ(Rafts(), 1);
    EXPECT_TRUE(_outbox.empty());
}

TEST_F(RaftTest, FirstTickThatOvertakesItsOwnSchedulingStillAddsOneRaft) {
    std::size_t expected = 0;
    for (const int delayMs : {1500, 999}) {
        RaftPoint().RespawnDelayMs = delayMs;
        std::jthread clock;
        // Another thread runs the first tick while PrepareNextRaft is still waiting for its
        // handle. AdvanceElsewhere returns even when that tick is stuck behind a lock, so the two
        // cannot wait for each other.
        _scheduler.AfterScheduling = [&] { clock = AdvanceElsewhere(0ms); };

        _raft.PrepareNextRaft();
        clock.join();
        // A task that failed to cancel itself would keep adding rafts during this minute.
        Advance(1min);

        // The rafts of earlier rounds stay, so the total goes to 1 and then to 2. Neither delay
        // leads to an announcement.
        EXPECT_EQ(Rafts(), ++expected);
    }
    EXPECT_TRUE(_outbox.empty());
}

TEST_F(RaftTest, UnusablePointFailsBeforeAnyCountdown) {
    RaftPoint().DespawnDelayMs.reset();
    EXPECT_THROW(_raft.PrepareNextRaft(), Base::MissingValueError);
    RaftPoint().RespawnDelayMs.reset();
    // Both delays are unset by now, so this error shows that the respawn delay is checked before
    // the despawn delay.
    EXPECT_THROW(_raft.PrepareNextRaft(), Base::ArgumentOutOfRangeError);

    // Both failures must leave no task behind, so even a full minute sends nothing.
    Advance(1min);
    EXPECT_TRUE(_outbox.empty());
}

}  // namespace
}  // namespace Shared::Gameplay
