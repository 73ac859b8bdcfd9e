#include <algorithm>
#include <atomic>
#include <ctime>
#include <deque>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "base/manual_time.h"
#include "shared/model/json/model_json.h"
#include "shared/model/random/random.h"
#include "shared/model/room/message_factory.h"
#include "shared/model/storage/storage_container.h"
#include "tests/support/recording_logger.h"
#include "tests/support/room_host.h"
#include "tests/support/room_view.h"

namespace Shared::Gameplay {
namespace {

using namespace Data;
using namespace std::chrono_literals;

constexpr int kPlayers = 8;
constexpr int kAnimals = 40;
constexpr int kRamKind = 1;
constexpr int kReportsPerSecond = 20;
constexpr auto kReportPeriod = 1000ms / kReportsPerSecond;
constexpr auto kBroadcastPeriod = 100ms;
constexpr auto kSlowSend = 500ms;
/// Where every character stands, give or take a step.
constexpr float kPlaceX = 100;
constexpr float kPlaceZ = 100;
/// Well short of the age at which a room's broadcasts end.
constexpr int kSimulatedSeconds = 600;

/// The game's own data, with its animals repeated up to a number.
FixedStorageContainer ShippedStorage(int animals) {
    DataStorage storage = StorageJson::LoadShipped();
    const std::vector<CharacterOnMap> places(storage.CharactersOnMap.begin(), storage.CharactersOnMap.end());
    storage.CharactersOnMap.Clear();
    for (int id = 0; id < animals; ++id) {
        CharacterOnMap place = places[id % places.size()];
        place.Id = id;
        storage.CharactersOnMap.Add(place);
    }
    return FixedStorageContainer(std::move(storage));
}

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// A room in which every character moves all the time, and every player attacks or gathers every two seconds.
///
/// Messages are decoded on their way in and encoded on their way out. The little that the players do counts as well.
class FullRoom {
public:
    /// Of one client: its messages with their batch framing, without the transport's headers.
    std::int64_t BytesUp = 0;
    std::int64_t BytesDown = 0;
    /// Runs on the timer's thread, with every broadcast of character deltas.
    std::function<void()> OnBroadcast;
    /// Makes every send take half a second, as a host's slow network might.
    std::atomic<bool> IsSlow = false;
    /// Hands what the clients send, and joins, to the room as a game server does, without waiting for it; and keeps
    /// how long each waited for the room.
    bool IsPosted = false;

    /// How long, in milliseconds.
    std::vector<double> IncomingWaits() {
        const std::scoped_lock lock(_mutex);
        return _incomingWaitMs;
    }
    std::vector<double> JoinWaits() {
        const std::scoped_lock lock(_mutex);
        return _joinWaitMs;
    }

    explicit FullRoom(IStorageContainer& storage)
        : _host(*_logger, storage, std::bind_front(&FullRoom::Deliver, this)) {}

    void Start() {
        _host.Start();
        for (int client = 0; client < kPlayers; ++client) {
            _host.Join(client);
            Send(client, PlayerIsReadyToSpawnEvent(kRamKind, false, false));
        }
    }

    /// What the clients send in one report period.
    void Tick() {
        const bool isNewSecond = _ticks % kReportsPerSecond == 0;
        if (isNewSecond) PlanSecond();
        for (int client = 0; client < kPlayers; ++client) Receive(client, _reports[client][_ticks % 2]);
        // After the reports, so that an animal that has just come back stands where the attack says.
        if (isNewSecond) Act(_ticks / kReportsPerSecond);
        ++_ticks;
    }

    /// The room's error lines about what the players did, but for takes: the players race for the same objects.
    /// Anything else that the room refuses leaves the players doing less than they stand for.
    std::vector<std::string> Refusals() const {
        std::vector<std::string> refusals = _logger->Errors();
        std::erase_if(refusals, [](const std::string& line) { return line.starts_with("TakeEquipmentRequest"); });
        return refusals;
    }

    /// A newcomer joins, and leaves again.
    void Visit() {
        constexpr int kNewcomer = kPlayers;
        Post([this] { _host.Join(kNewcomer); }, &_joinWaitMs);
        Post([this] { _host.Leave(kNewcomer); }, nullptr);
    }

    /// Gives the next broadcast something to carry.
    void Stir() {
        Send(0, AddExperienceEvent(kAnimals, 1));
        Send(0, AddExperienceEvent(kAnimals, -1));
    }

private:
    /// The batch's count byte, the message's length, and the code that marks a room message.
    static constexpr int kFraming = 1 + 2 + 1;

    /// Reports for the second, and whom the players go for in it.
    void PlanSecond() {
        // Two reports each, a step apart, to send in turn.
        TransformSyncEvent reports[kPlayers][2];
        std::ranges::fill(_rams, 0);
        _targets.clear();
        _objects.clear();
        {
            const std::scoped_lock lock(_mutex);
            for (const auto& [index, character] : _view.Live) {
                const auto driver = character.PlayerIndex ? character.PlayerIndex : character.OwningPlayerIndex;
                // A visitor may be handed an animal for a moment.
                if (!driver || *driver >= kPlayers) continue;
                if (character.PlayerIndex) _rams[*driver] = index;
                if (!character.PlayerIndex && !character.IsTired) _targets.push_back(index);
                for (const int step : {0, 1}) {
                    const ZararoTransformData place(Position(kPlaceX + static_cast<float>(step), 0, kPlaceZ), 180);
                    reports[*driver][step].Transforms.emplace_back(index, TransformMap{{ZararoType::Captain, place}});
                }
            }
            for (const auto& [index, object] : _view.Objects) _objects.push_back(index);
        }
        ListExtensions::Shuffle(_targets);
        ListExtensions::Shuffle(_objects);
        for (int client = 0; client < kPlayers; ++client) {
            for (const int step : {0, 1}) _reports[client][step] = _serializer.Serialize(reports[client][step]);
        }
    }

    void Act(int second) {
        for (int client = 0; client < kPlayers; ++client) {
            Send(client, HeatBeatEvent());
            const int turn = (second + client) % 4;
            if (turn == 0 && client < std::ssize(_targets))
                Send(client, AttackEvent(_rams[client], _targets[client], true, kPlaceX, kPlaceZ, 2));
            if (turn == 2 && client < std::ssize(_objects))
                Send(client, TakeSceneObjectRequest(_objects[client], _rams[client]));
        }
    }

    void Send(int client, const Velmor::MessageBase& message) { Receive(client, _serializer.Serialize(message)); }

    void Receive(int client, const Velmor::Bytes& bytes) {
        if (client == 0) BytesUp += std::ssize(bytes) + kFraming;
        std::shared_ptr<const Velmor::MessageBase> message =
            MessageFactory::DeserializeMessage(bytes[0], _serializer, bytes);
        Post([this, client, message] { _host.Receive(client, *message); }, &_incomingWaitMs);
    }

    void Post(std::function<void()> work, std::vector<double>* waits) {
        if (!IsPosted) return work();
        _host.Bridge().Post([this, work = std::move(work), waits, posted = Base::Stopwatch()] {
            if (waits) {
                const std::scoped_lock lock(_mutex);
                waits->push_back(Base::TotalMilliseconds(posted.Elapsed()));
            }
            work();
        });
    }

    void Deliver(const Velmor::MessageBase& message, const Testing::Audience& audience) {
        if (IsSlow) std::this_thread::sleep_for(kSlowSend);
        const Velmor::Bytes bytes = _serializer.Serialize(message);
        if (audience.Includes(0)) BytesDown += std::ssize(bytes) + kFraming;
        if (OnBroadcast && message.OperationCode == UpdateCharactersEvent::kOperationCode) OnBroadcast();
        const std::scoped_lock lock(_mutex);
        _view.Apply(message);
    }

    const Velmor::BinarySerializer _serializer;
    // Keeps what the room refuses for Refusals(), out of sight: a burning bomb taken again is one that nobody reads.
    const std::shared_ptr<Testing::RecordingLogger> _logger = std::make_shared<Testing::RecordingLogger>();
    std::mutex _mutex;
    Testing::RoomView _view;
    std::vector<double> _incomingWaitMs;
    std::vector<double> _joinWaitMs;
    Velmor::Bytes _reports[kPlayers][2];
    int _rams[kPlayers] = {};
    std::vector<int> _targets;
    std::vector<int> _objects;
    int _ticks = 0;
    Testing::RoomHost _host;
};

struct RoomCost {
    double PercentOfCore;
    double BytesUpPerSecond;
    double BytesDownPerSecond;
    std::vector<std::string> Refusals;
};

/// A room that refuses what its players do is lighter than a full one: its figures would flatter it.
bool IsRefused(benchmark::State& state, const std::vector<std::string>& refusals) {
    if (refusals.empty()) return false;
    state.SkipWithError(
        fmt::format("The room refused {} things that its players did, first: {}", refusals.size(), refusals.front())
            .c_str());
    return true;
}

RoomCost Simulate(int animals) {
    SeedRandomSources(1);
    FixedStorageContainer storage = ShippedStorage(animals);
    Base::ManualTime time;
    FullRoom room(storage);
    room.Start();

    const double start = CpuSeconds();
    for (int tick = 0; tick < kSimulatedSeconds * kReportsPerSecond; ++tick) {
        time.Advance(kReportPeriod);
        room.Tick();
    }
    constexpr double kSeconds = kSimulatedSeconds;
    return {100 * (CpuSeconds() - start) / kSeconds, static_cast<double>(room.BytesUp) / kSeconds,
            static_cast<double>(room.BytesDown) / kSeconds, room.Refusals()};
}

/// Ten minutes of a full room. The aim is at most 0.5% of a core.
void FullRoomCost(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const RoomCost cost = Simulate(kAnimals);
        if (IsRefused(state, cost.Refusals)) return;
        state.counters["core_percent"] = cost.PercentOfCore;
        state.counters["client_up_bytes_per_s"] = cost.BytesUpPerSecond;
        state.counters["client_down_bytes_per_s"] = cost.BytesDownPerSecond;
    }
}
BENCHMARK(FullRoomCost)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The aim is at most twelve times the cost.
void TenTimesTheAnimals(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        // The best of several runs each: a busy machine only ever adds, and not to both alike.
        double usual = std::numeric_limits<double>::max();
        double crowded = usual;
        for (int run = 0; run < 5; ++run) {
            const RoomCost usualRun = Simulate(kAnimals);
            const RoomCost crowdedRun = Simulate(10 * kAnimals);
            if (IsRefused(state, usualRun.Refusals) || IsRefused(state, crowdedRun.Refusals)) return;
            usual = std::min(usual, usualRun.PercentOfCore);
            crowded = std::min(crowded, crowdedRun.PercentOfCore);
        }
        state.counters["cost_ratio"] = crowded / usual;
    }
}
BENCHMARK(TenTimesTheAnimals)->Iterations(1)->Unit(benchmark::kMillisecond);

/// How late a room's broadcasts are, if none of them is empty. A skipped one makes the next a whole period later.
class LatenessMeter {
public:
    void OnBroadcast() {
        const Base::TimeSpan now = _sinceStart.Elapsed();
        _lateMs.push_back(Base::TotalMilliseconds(now - _due));
        _due = (now / kBroadcastPeriod + 1) * kBroadcastPeriod;
    }
    const std::vector<double>& LateMs() const { return _lateMs; }

private:
    const Base::Stopwatch _sinceStart;
    Base::TimeSpan _due{};
    std::vector<double> _lateMs;
};

struct OnTime {
    double Cores;
    double LateP99Ms;
    double IncomingLateP99Ms = 0;
    double JoinLateP99Ms = 0;
    /// Of the hundred rooms alone: the slow one's players go by what it told them long ago.
    std::vector<std::string> Refusals;
};

double P99(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values.at(values.size() * 99 / 100);
}

/// Real time and real timers: a hundred full rooms fed by one thread, and how late their broadcasts are. Beside a slow
/// room, the thread hands every room what comes in, and a newcomer to each room a second, as the game server does:
/// without waiting for the room. Then it also measures how long those waited for their rooms.
OnTime HundredRooms(IStorageContainer& storage, bool withSlowRoom) {
    constexpr int kRooms = 100;
    constexpr auto kDuration = 10s;
    std::deque<LatenessMeter> meters;
    std::deque<FullRoom> rooms;
    // Started together, so that their broadcasts fall due together: the worst case.
    for (int i = 0; i < kRooms; ++i) {
        FullRoom& room = rooms.emplace_back(storage);
        room.OnBroadcast = std::bind_front(&LatenessMeter::OnBroadcast, &meters.emplace_back());
        room.IsPosted = withSlowRoom;
        room.Start();
    }
    std::optional<FullRoom> slow;
    if (withSlowRoom) {
        slow.emplace(storage).Start();
        slow->IsPosted = true;
        slow->IsSlow = true;
    }
    const auto feed = [](FullRoom& room, int tick) {
        room.Stir();
        room.Tick();
        if (room.IsPosted && tick % kReportsPerSecond == 0) room.Visit();
    };

    const double cpuAtStart = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    int tick = 0;
    for (auto due = start; due < start + kDuration; std::this_thread::sleep_until(due += kReportPeriod), ++tick) {
        for (FullRoom& room : rooms) feed(room, tick);
        if (slow) feed(*slow, tick);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double cores = (CpuSeconds() - cpuAtStart) / elapsed.count();
    std::vector<double> incomingMs;
    std::vector<double> joinMs;
    std::vector<std::string> refusals;
    for (FullRoom& room : rooms) {
        std::ranges::copy(room.IncomingWaits(), std::back_inserter(incomingMs));
        std::ranges::copy(room.JoinWaits(), std::back_inserter(joinMs));
        std::ranges::copy(room.Refusals(), std::back_inserter(refusals));
    }
    rooms.clear();
    if (slow) {
        slow->IsSlow = false;
        slow.reset();
    }

    std::vector<double> lateMs;
    for (const LatenessMeter& meter : meters) std::ranges::copy(meter.LateMs(), std::back_inserter(lateMs));
    return {cores, P99(lateMs), P99(incomingMs), P99(joinMs), std::move(refusals)};
}

/// The aim is one core, and 20 ms at the 99th percentile.
void HundredFullRooms(benchmark::State& state) {
    FixedStorageContainer storage = ShippedStorage(kAnimals);
    for ([[maybe_unused]] auto round : state) {
        const OnTime result = HundredRooms(storage, /*withSlowRoom=*/false);
        if (IsRefused(state, result.Refusals)) return;
        state.counters["cores"] = result.Cores;
        state.counters["late_p99_ms"] = result.LateP99Ms;
    }
}
BENCHMARK(HundredFullRooms)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Beside a room whose every send takes half a second. The others' aim is still 20 ms at the 99th percentile, for
/// their broadcasts, for what comes in and for their joins.
void HundredRoomsAndASlowOne(benchmark::State& state) {
    FixedStorageContainer storage = ShippedStorage(kAnimals);
    for ([[maybe_unused]] auto round : state) {
        const OnTime result = HundredRooms(storage, /*withSlowRoom=*/true);
        if (IsRefused(state, result.Refusals)) return;
        state.counters["late_p99_ms"] = result.LateP99Ms;
        state.counters["incoming_late_p99_ms"] = result.IncomingLateP99Ms;
        state.counters["join_late_p99_ms"] = result.JoinLateP99Ms;
    }
}
BENCHMARK(HundredRoomsAndASlowOne)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Shared::Gameplay
