#include <deque>
#include <map>

#include <fmt/format.h>

#include "client/battle/repositories/repository_container.h"
#include "client/network/room/room_api.h"
#include "client/services/stats/project_stats_provider.h"
#include "shared/model/json/model_json.h"
#include "shared/model/room/requests.h"
#include "tools/dev-server/server.h"
#include "tools/soak/console.h"
#include "tools/soak/trials.h"
#include "tools/soak/whereabouts.h"
#include "tools/tour/battle_player.h"

namespace Soak {
namespace {

using namespace Code::Services;
using namespace std::chrono_literals;
using Base::TimeSpan;
using Tour::Driver;

constexpr int kPlayerCount = 8;
constexpr auto kTapInterval = 500ms;
/// For joining, and for getting home.
constexpr auto kLongestWait = 2min;
/// A ram that has stood for so long is pushed about, to see whether it can still walk.
constexpr auto kLongestRest = 4s;
/// A few tussles in a row, and their ends resent a few times.
constexpr auto kLongestStandstill = 20s;
constexpr float kPace = 0.5f;
/// Long enough for a character on the way to a client over the bad network, and for its player's record.
constexpr auto kLongestUnshown = 10s;

Platform::NetworkFaults BadNetwork(std::uint64_t seed) {
    return {.Seed = seed, .LossRate = 0.25f, .DuplicateRate = 0.25f, .MinDelay = 100ms, .MaxDelay = 300ms};
}

/// Frail rams and an easy queen, so that battles end both ways many times over.
std::shared_ptr<const Shared::Data::DataStorage> QuickBattles() {
    auto storage = std::make_shared<Shared::Data::DataStorage>(Shared::Data::StorageJson::LoadShipped());
    for (auto& parameter : storage->GlobalParameters) {
        if (parameter.Name == "QueenSexLevel") parameter.IntValue = 2;
    }
    for (auto& character : storage->Characters) character.Health = std::min(character.Health, 2);
    return storage;
}

struct Tally {
    int Joins = 0;
    int FailedJoins = 0;
    int Wins = 0;
    int Deaths = 0;
    int Leaves = 0;
    int Quits = 0;
    int LostConnections = 0;
    TimeSpan LongestJoin{};
    TimeSpan LongestStandstill{};
};

/// Goes from the farm into an online battle and back, over and over, and raises when the game doesn't let it.
class Regular {
public:
    Regular(const Driver& table, const DevServer::Server& server, std::uint64_t seed, Tally& tally)
        : _driver(&table), _random(seed), _tally(tally) {
        _driver.UseServer(server);
        _driver.Options.Device.RandomSeed = seed;
        Launch();
    }

    /// Once a frame.
    void Act() {
        if (_phase == Phase::Fighting) return Fight();
        if (_inPhase.Elapsed() > kLongestWait) throw Base::Error("A player is stuck in " + Whereabouts(_driver));
        if (_phase == Phase::Joining && IsFighting(_driver)) return BeginFight();
        if (_sinceTap.Elapsed() < kTapInterval) return;
        _sinceTap.Restart();

        if (_phase == Phase::Joining) {
            if (!_driver.IsShown("DisconnectPanel")) return;
            ++_tally.FailedJoins;
            Enter(Phase::GoingHome);
        } else if (TryTap(_driver, kOnlineButton)) {
            Enter(Phase::Joining);
        } else {
            HeadHome(_driver);
        }
    }

private:
    enum class Phase { GoingHome, Joining, Fighting };

    void Enter(Phase phase) {
        _phase = phase;
        _inPhase.Restart();
    }

    void Launch() {
        _driver.Options.Device.Udp.Faults = BadNetwork(NextSeed());
        _driver.Launch();
        Enter(Phase::GoingHome);
    }

    void BeginFight() {
        ++_tally.Joins;
        _tally.LongestJoin = std::max(_tally.LongestJoin, _inPhase.Elapsed());
        // Another room numbers its characters afresh.
        _unshown.clear();
        _askedAfter.clear();
        _player.emplace(_driver, NextSeed());
        _patience = std::chrono::seconds(_random.Chance(0.3f) ? _random.Range(0, 20) : _random.Range(60, 180));
        _restingPlace = Here();
        _resting.Restart();
        Enter(Phase::Fighting);
    }

    void Fight() {
        if (!IsFighting(_driver)) return EndFight(EndingToCount());
        if (_inPhase.Elapsed() > _patience) {
            if (!_random.Chance(0.3f)) return EndFight(_tally.Leaves);
            ++_tally.Quits;
            return Launch();
        }

        if (Tour::GroundDistance(Here(), _restingPlace) > kPace) {
            _restingPlace = Here();
            _resting.Restart();
        }
        RequireEveryRamShown();
        const TimeSpan rest = _resting.Elapsed();
        _tally.LongestStandstill = std::max(_tally.LongestStandstill, rest);
        if (rest > kLongestStandstill) {
            throw Base::Error(fmt::format("A ram is frozen at ({}, {})", Here().x, Here().z));
        }
        if (rest < kLongestRest) return _player->Act();
        _driver.HoldStick(Tour::Turned(Engine::kForward, 90 * static_cast<float>(rest / 500ms)));
    }

    /// Every live ram of the room that the client holds, with its player known, is in its scene before long. A ram
    /// that is missing for long is asked after: the room may have lost it meanwhile.
    void RequireEveryRamShown() {
        const Tour::BattleDriver battle(_driver);
        auto& records = _driver.Service<Code::Battle::IRepositoryContainer>();
        std::map<int, Base::Stopwatch> unshown;
        for (const auto& ram : records.LiveCharacterRepository().GetAll()) {
            if (ram.Type != Shared::Data::CharacterType::Raw || !ram.PlayerIndex) continue;
            if (!records.PlayerRepository().ContainsIndex(*ram.PlayerIndex) || battle.FindCharacter(ram.Index))
                continue;
            const auto known = _unshown.find(ram.Index);
            if (known == _unshown.end()) {
                unshown.try_emplace(ram.Index);
                continue;
            }
            if (known->second.Elapsed() > kLongestUnshown && !_askedAfter.contains(ram.Index)) {
                _askedAfter.emplace(ram.Index, _driver.Service<Code::Network::IRoomApi>().SendRequest<GetCharacter>(
                                                   Shared::Data::GetCharacterRequest(ram.Index)));
            }
            unshown.insert(_unshown.extract(known));
        }
        _unshown = std::move(unshown);

        for (const auto& [index, answer] : _askedAfter) {
            if (!answer.IsCompleted() || answer.Status() != Base::TaskStatus::Succeeded) continue;
            const auto& character = answer.Result().Character;
            if (character && _unshown.contains(index))
                throw Base::Error(fmt::format("Ram {} of player {} was never shown", index, *character->PlayerIndex));
        }
    }

    int& EndingToCount() const {
        const auto& stats = _driver.Service<IProjectStatsProvider>();
        if (stats.LastGameFinishReason() == GameFinishReason::Disconnected) return _tally.LostConnections;
        return stats.LastGameResult() == GameEndResult::Win ? _tally.Wins : _tally.Deaths;
    }

    void EndFight(int& count) {
        ++count;
        _driver.ReleaseStick();
        Enter(Phase::GoingHome);
    }

    Engine::Vector3 Here() { return Tour::BattleDriver(_driver).Me().GetNode().Position(); }
    std::uint64_t NextSeed() { return _random.Range(0, std::numeric_limits<int>::max()); }

    Driver _driver;
    Platform::Random _random;
    Tally& _tally;

    Phase _phase = Phase::GoingHome;
    Base::Stopwatch _inPhase;
    Base::Stopwatch _sinceTap;
    std::optional<Tour::BattlePlayer> _player;
    /// It leaves a battle that lasts longer.
    TimeSpan _patience{};
    Engine::Vector3 _restingPlace{0};
    Base::Stopwatch _resting;
    /// Since when each live ram that the client holds but doesn't show has been missing.
    std::map<int, Base::Stopwatch> _unshown;
    using GetCharacter = Shared::Data::GetCharacterResponse;
    /// What the room said of each ram that was missing for long. A record that the room has lost is left alone.
    std::map<int, Base::Task<GetCharacter>> _askedAfter;
};

}  // namespace

std::string RunCrowd(std::uint64_t seed, TimeSpan duration, Driver::Clock clock) {
    Driver table(clock);
    const DevServer::Server server({.Faults = BadNetwork(seed), .Storage = QuickBattles()});
    Tally tally;
    std::deque<Regular> players;
    for (int i = 0; i < kPlayerCount; ++i) players.emplace_back(table, server, seed * kPlayerCount + i, tally);

    int frames = 0;
    for (const Base::Stopwatch watch; watch.Elapsed() < duration; ++frames) {
        table.Step();
        for (Regular& player : players) player.Act();
        RequireNoStrangeErrors(table);
    }
    if (tally.Joins == 0) throw Base::Error("Nobody got into a battle");

    const auto seconds = [](TimeSpan span) { return Base::TotalMilliseconds(span) / 1000; };
    return fmt::format(
        "{} frames; {} joins (longest {:.1f} s), {} failed; {} wins, {} deaths, {} leaves, {} quits, {} lost "
        "connections; longest standstill {:.1f} s",
        frames, tally.Joins, seconds(tally.LongestJoin), tally.FailedJoins, tally.Wins, tally.Deaths, tally.Leaves,
        tally.Quits, tally.LostConnections, seconds(tally.LongestStandstill));
}

}  // namespace Soak
