#include "tools/tour/balance.h"

#include <cstdio>
#include <deque>

#include "client/battle/boss/active_boss_provider.h"
#include "client/battle/quests/quest_tracker.h"
#include "client/battle/score/score_service.h"
#include "client/services/stages/boss_info_provider.h"
#include "client/services/stats/project_stats_provider.h"
#include "tools/dev-server/server.h"
#include "tools/tour/battle_player.h"

namespace Tour {

using namespace Code::Battle;
using namespace Code::Services;

namespace {

constexpr std::chrono::minutes kLongestBattle{15};

/// One player of a trial, on an empty farm.
struct Seat {
    Seat(std::uint64_t seed, const Driver* first) : Game(first), Battle(Game), Player(Game, seed) {
        Game.Options.Device.RandomSeed = seed;
        Game.ReplaceScene("farm");
    }

    bool IsOver() const { return !Game.Service<IProjectStatsProvider>().GameStarted(); }

    Driver Game;
    BattleDriver Battle;
    BattlePlayer Player;
};

Trial Conclude(const Seat& seat, Trial trial) {
    if (!seat.IsOver()) throw Base::Error(fmt::format("\"{}\" did not end", trial.Task));
    if (const auto errors = seat.Battle.BattleErrors(BattlePlayer::kLostRaces); !errors.empty())
        throw Base::Error(errors.front());
    const auto& stats = seat.Game.Service<IProjectStatsProvider>();
    trial.IsWon = stats.LastGameResult() == GameEndResult::Win;
    trial.IsKnockedOut = !trial.IsWon && !seat.Battle.IsMeAlive();
    trial.Seconds = stats.LastRoundDuration();
    return trial;
}

/// The sums over the seeds.
struct Tally {
    void Add(const Trial& trial) {
        Last = trial;
        ++Count;
        Wins += trial.IsWon;
        KnockOuts += trial.IsKnockedOut;
        Reached += trial.Reached;
        if (trial.IsWon) WinningSeconds += trial.Seconds;
    }

    Trial Last;
    int Count = 0;
    int Wins = 0;
    int KnockOuts = 0;
    double Reached = 0;
    double WinningSeconds = 0;
};

template <class... Cells>
void PrintRow(const Cells&... cells) {
    fmt::print("{:>6}  {:<18} {:>5} {:>6} {:>8} {:>8} {:>11} {:>10} {:>13}\n", cells...);
    std::fflush(stdout);
}

void PrintTallies(const std::string& name, const Tally& played, const Tally& idle) {
    const auto wins = [](const Tally& tally) {
        return tally.Count ? fmt::format("{}/{}", tally.Wins, tally.Count) : "-";
    };
    const auto mean = [](double sum, int count) { return count ? fmt::format("{:.1f}", sum / count) : "-"; };
    PrintRow(name, played.Last.Task, played.Last.Goal, wins(played), mean(played.WinningSeconds, played.Wins),
             mean(played.Reached, played.Count), played.KnockOuts, wins(idle), mean(idle.Reached, idle.Count));
}

}  // namespace

Trial TryStage(int stage, std::uint64_t seed, Effort effort) {
    Seat seat(seed, nullptr);
    seat.Battle.StartSingleBattle(stage);
    const IBossInfo* boss = seat.Game.Service<IActiveBossProvider>().BossInfo();
    const std::shared_ptr<Quest> quest = seat.Game.Service<IQuestTracker>().StageQuest();

    if (effort == Effort::Plays) {
        seat.Player.PlayToTheEnd(kLongestBattle);
    } else {
        (void)seat.Game.StepUntil([&] { return seat.IsOver(); }, kLongestBattle);
    }
    if (boss) return Conclude(seat, {boss->Name(), boss->ScoreGoal(), seat.Game.Service<IScoreService>().Score()});
    return Conclude(seat, {quest->Name(), quest->GoalValue(), quest->CurrentValue()});
}

Trial TryOnline(int players, std::uint64_t seed) {
    // The clock must outlast the server, and the server the players.
    Driver clock;
    const DevServer::Server server;
    std::deque<Seat> seats;
    for (int i = 0; i < players; ++i) seats.emplace_back(seed * players + i, &clock).Battle.StartOnlineBattle(server);

    const Seat& first = seats.front();
    Trial trial{fmt::format("Online, {} playing", players), first.Battle.ExperienceForQueen()};
    const auto playOn = [&] {
        for (Seat& seat : seats) seat.Player.Act();
        if (first.IsOver()) return true;
        if (first.Battle.IsMeAlive()) trial.Reached = first.Battle.RecordOf(first.Battle.Me()).Experience;
        return false;
    };
    (void)clock.StepUntil(playOn, kLongestBattle);
    return Conclude(first, trial);
}

void PrintBalance(const BalanceOptions& options) {
    PrintRow("stage", "task", "goal", "wins", "seconds", "reached", "knock-outs", "idle wins", "idle reached");
    if (options.OnlinePlayers > 0) {
        Tally played;
        for (int seed = 1; seed <= options.Seeds; ++seed) played.Add(TryOnline(options.OnlinePlayers, seed));
        return PrintTallies("-", played, {});
    }
    for (int stage = options.FirstStage; stage <= options.LastStage; ++stage) {
        Tally played;
        Tally idle;
        for (int i = 1; i <= options.Seeds; ++i) {
            // Or stages with the same task would begin with the same moves.
            const std::uint64_t seed = stage * 1000ULL + i;
            played.Add(TryStage(stage, seed, Effort::Plays));
            idle.Add(TryStage(stage, seed, Effort::StandsStill));
        }
        PrintTallies(std::to_string(stage), played, idle);
    }
}

}  // namespace Tour
