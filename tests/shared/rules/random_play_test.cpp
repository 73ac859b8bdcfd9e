/*
 * Plays whole rooms with random clients and checks that what a client rebuilds from bytes equals
 * what fresh snapshots say. Each player turns its inbox into a view, picks its next action from
 * that view and sends it to the room, whose answers and broadcasts go back into the inboxes. A
 * referee that never plays requests the snapshots to compare with. One test steps a manual clock
 * and compares at fixed moments, while the other uses threads and real time, so it can only wait
 * for the two sides to agree.
 */
#include <deque>
#include <set>

#include "shared/model/room/message_factory.h"
#include "tests/shared/rules/room_fixture.h"

namespace Shared::Gameplay {
namespace {

using Testing::RoomView;

constexpr int kPlayers = 4;

/// A line per record, with every field that broadcasts carry.
std::string Describe(RoomView view) {
    // An animal's insertion has no damage.
    for (auto& [index, character] : view.Live) {
        if (!character.PlayerIndex) character.Damage = 0;
    }
    std::string text;
    const auto list = [&](std::string_view name, auto& records) {
        for (auto& [index, record] : records) {
            // Ids are left out of the comparison, so records that differ in nothing else give the
            // same line.
            record.Id = 0;
            text += fmt::format("{} {}: {}\n", name, index, Testing::Hex(Testing::Encode(record)));
        }
    };
    list("player", view.Players);
    list("live", view.Live);
    list("dead", view.Dead);
    list("object", view.Objects);
    return text;
}

/// A client that knows the room only from the bytes sent to it. It mostly does what is possible, and sometimes not.
class RandomPlayer {
public:
    // Each player has its own random source, so in the threaded test no draw is shared between
    // threads.
    RandomPlayer(int client, std::uint64_t seed) : _client(client), _random(seed) {}

    /// Safe from any thread.
    void Deliver(const Velmor::Bytes& bytes, const Testing::Audience& audience) {
        const std::scoped_lock lock(_mutex);
        if (audience.Includes(_client)) _inbox.push_back(bytes);
    }

    // Applies the waiting bytes in order of arrival. The lock is released before Act sends
    // anything, because the room answers on the calling thread and Deliver takes this same
    // non-recursive mutex. Later deliveries touch only the inbox, so the returned reference stays
    // steady until the next call.
    const RoomView& View() {
        const std::scoped_lock lock(_mutex);
        for (const Velmor::Bytes& bytes : std::exchange(_inbox, {})) {
            _view.Apply(*MessageFactory::DeserializeMessage(bytes[0], Velmor::BinarySerializer(), bytes));
        }
        return _view;
    }

    void Join(Testing::RoomHost& room) {
        room.Join(_client, _random.Next(2) == 0 ? "" : "1|2");
        // The snapshots come after the join and are applied to the view that is already there,
        // also when the player has left and joined again.
        RoomView::RequestSnapshots([&](const Velmor::MessageBase& request) { room.Receive(_client, request); });
    }

    void Act(Testing::RoomHost& room) {
        const std::string id = fmt::format("id-{}", _client);
        const RoomView& view = View();
        const int me = Pick(view.Players, [&](const auto& player) { return player.StringId == id; });
        const int own = Pick(view.Live, [&](const auto& live) { return live.PlayerIndex == me; });
        const int animal = Pick(view.Live, [&](const auto& live) { return live.OwningPlayerIndex == me; });
        const int anyone = Pick(view.Live);
        // One draw in ten takes any live character, even another player's. The rest split one to
        // three between an animal and the own character, which makes 10%, 22.5% and 67.5%. Any of
        // them can be kNone, and that index is then sent as it is.
        const int actor = _random.Next(10) == 0 ? anyone : _random.Next(4) == 0 ? animal : own;
        const auto send = [&](const Velmor::MessageBase& message) { room.Receive(_client, message); };

        // Without a live character the player only asks to spawn, and asks again on each turn
        // until its view shows one.
        if (own == kNone) return send(PlayerIsReadyToSpawnEvent(kRamKind, false, false));
        // Of the 200 values, 1 rejoins, 9 attack, 4 send an animal to attack, 10 take an object, 3
        // claim a perk, 3 change experience (possibly by a negative amount) and the remaining 170
        // move.
        const int roll = _random.Next(200);
        if (roll < 1) {
            room.Leave(_client);
            return Join(room);
        }
        if (roll < 10) return send(AttackEvent(actor, anyone, false, 0, 0, 0));
        if (roll < 14) return send(NpcAttackEvent(animal, anyone));
        if (roll < 24) return send(TakeSceneObjectRequest(Pick(view.Objects), actor));
        if (roll < 27) return send(ClaimPerkRequest(_random.Next(7), actor));
        if (roll < 30) return send(AddExperienceEvent(actor, _random.Next(-40, 60)));
        const Position nearTheBomb(static_cast<float>(_random.Next(6, 15)), 0, 11);
        send(TransformSyncEvent({TransformData(actor, {{ZararoType::Captain, {nearTheBomb, 0}}})}));
    }

private:
    static constexpr int kNone = -1;

    // Every qualifying record is equally likely. With none, kNone is returned and nothing is
    // drawn.
    int Pick(const auto& records, auto qualifies) {
        std::vector<int> indexes;
        for (const auto& [index, record] : records) {
            if (qualifies(record)) indexes.push_back(index);
        }
        return indexes.empty() ? kNone : indexes[_random.Next(static_cast<int>(indexes.size()))];
    }
    int Pick(const auto& records) {
        return Pick(records, [](const auto&) { return true; });
    }

    const int _client;
    Random _random;
    std::mutex _mutex;
    // Holds bytes rather than messages, so each player decodes its own copy and shares no object
    // with the sender.
    std::vector<Velmor::Bytes> _inbox;
    RoomView _view;
};

/// A started room with its random players, on whichever clock is in force.
class RandomPlay {
public:
    RandomPlay(DataStorage tables, std::uint64_t seed) : _storage(std::move(tables)) {
        SeedRandomSources(seed);
        // The seeds never overlap between runs: seed 1 gives the players 4 to 7, seed 2 gives 8 to
        // 11.
        for (int client = 0; client < kPlayers; ++client) Players.emplace_back(client, seed * kPlayers + client);
        Room.Start();
        // The referee joins ahead of the players, so a client's number need not be its player
        // index. Act therefore finds itself by StringId.
        Room.Join(kReferee);
        for (RandomPlayer& player : Players) player.Join(Room);
    }

    /// What the snapshots say now.
    RoomView Truth() {
        // The answers reach _truth through Deliver before Receive returns, so the copy returned
        // below is complete.
        RoomView::RequestSnapshots([&](const Velmor::MessageBase& request) { Room.Receive(kReferee, request); });
        return _truth;
    }

    /// Refusals are part of the play, but no timer may fail.
    void ExpectNoFailedTask() const {
        for (const std::string& error : _logger->Errors()) EXPECT_FALSE(error.starts_with("Task ")) << error;
    }

private:
    static constexpr int kReferee = kPlayers;

    void Deliver(const Velmor::MessageBase& message, const Testing::Audience& audience) {
        // Only what is addressed to the referee alone gets into _truth, so it never learns
        // anything from the broadcasts under test.
        if (audience.Only == Testing::SessionOf(kReferee)) return _truth.Apply(message);
        if (dynamic_cast<const UpdateCharactersEvent*>(&message)) ++Broadcasts;
        const Velmor::Bytes bytes = Velmor::BinarySerializer().Serialize(message);
        for (RandomPlayer& player : Players) player.Deliver(bytes, audience);
    }

    const std::shared_ptr<Testing::RecordingLogger> _logger = std::make_shared<Testing::RecordingLogger>();
    FixedStorageContainer _storage;
    RoomView _truth;

public:
    std::atomic<int> Broadcasts = 0;
    // A deque, because a player holds a mutex and cannot be moved, as a growing vector would
    // require.
    std::deque<RandomPlayer> Players;
    // Declared last, so that it is destroyed first, while the logger, the tables and the players
    // that Deliver uses still exist.
    Testing::RoomHost Room{*_logger, _storage, std::bind_front(&RandomPlay::Deliver, this)};
};

DataStorage DeadlyCatalogue() {
    DataStorage tables = Load();
    tables.PickUps.At(2).Value1 = 60;
    return tables;
}

TEST(RandomPlayTest, BroadcastsRebuildWhatTheSnapshotsSay) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        // Must exist before the room, whose timers are to run on this clock.
        Base::ManualTime time;
        RandomPlay play(DeadlyCatalogue(), seed);
        std::set<DeadReason> reasons;

        // 2400 ticks of 50 ms make two minutes of play. The comparison runs at ticks 10, 30, 50
        // and so on, which is at 0.5 s, 1.5 s, 2.5 s: 120 times per seed.
        for (int tick = 1; tick <= 2400; ++tick) {
            // Players act between broadcasts, so no timer of theirs falls due together with one.
            time.Advance(25ms);
            for (RandomPlayer& player : play.Players) player.Act(play.Room);
            time.Advance(25ms);
            // Right after a broadcast, and clear of the hand-over on the full second.
            if (tick % 20 != 10) continue;

            const RoomView truth = play.Truth();
            for (const auto& [index, dead] : truth.Dead) reasons.insert(dead.Reason);
            const std::string expected = Describe(truth);
            for (RandomPlayer& player : play.Players) {
                ASSERT_EQ(Describe(player.View()), expected) << "seed " << seed << ", tick " << tick;
            }
        }
        // The set must match exactly, which proves that the play really reached these deaths.
        // Changing the odds in Act or the seeds can break this without any fault in the room.
        EXPECT_EQ(reasons, (std::set{DeadReason::FuckedTillDeath, DeadReason::Bomb, DeadReason::Disconnect}));
        play.ExpectNoFailedTask();
    }
}

/// Everything is over within milliseconds, so that the timers keep meeting the players.
DataStorage HastyCatalogue() {
    DataStorage tables = DeadlyCatalogue();
    for (Characters::Character& kind : tables.Characters) {
        kind.FuckedTimeMs = 2;
        kind.RespawnTimeMs = 1;
        kind.IsTiredRestoreTimeMs = 3;
    }
    for (LootSpawnPoint& point : tables.LootSpawnPoints) point.RespawnDelayMs = 2;
    tables.PickUps.At(2).Value3 = 1;
    return tables;
}

/// Each player plays on a thread of its own for as long as the result lives.
[[nodiscard]] std::vector<std::jthread> PlayOnThreads(RandomPlay& play) {
    std::vector<std::jthread> threads;
    for (RandomPlayer& player : play.Players) {
        // The reference to the player stays valid because the deque no longer grows.
        threads.emplace_back([&play, &player](const std::stop_token& stop) {
            while (!stop.stop_requested()) player.Act(play.Room);
        });
    }
    return threads;
}

TEST(RandomPlayTest, RealThreadsLoseNoChangeAndSurviveACleanupInMidFlight) {
    RandomPlay play(HastyCatalogue(), 4);
    const auto awaitBroadcasts = [&](int count) {
        const int goal = play.Broadcasts + count;
        return Testing::PollUntil([&] { return play.Broadcasts >= goal; });
    };

    auto threads = PlayOnThreads(play);
    ASSERT_TRUE(awaitBroadcasts(12));
    // Destroying a jthread requests its stop and joins it, so after this no player is in the
    // middle of an action.
    threads.clear();
    for (RandomPlayer& player : play.Players) {
        // Timers still change the room in real time, so one comparison may fall between a change
        // and its broadcast. Each try takes a new snapshot.
        EXPECT_TRUE(Testing::PollUntil([&] { return Describe(player.View()) == Describe(play.Truth()); }));
    }

    threads = PlayOnThreads(play);
    ASSERT_TRUE(awaitBroadcasts(2));
    play.Room.Bridge().Cleanup();
    // Read while the players are still acting, so that what they do after the cleanup is covered
    // too: none of it may cause another broadcast.
    const int broadcasts = play.Broadcasts;
    threads.clear();

    EXPECT_EQ(play.Broadcasts, broadcasts);
    play.ExpectNoFailedTask();
}

}  // namespace
}  // namespace Shared::Gameplay
