/*
 * Plays whole battles with simulated players and prints how often they win, how long it takes and
 * how far they get. `PrintBalance` runs either the online table or a table of stages, where each
 * seed is played once in earnest and once standing still. `TryStage` and `TryOnline` each set up
 * fresh games in `Seat`s, play one battle and return a `Trial`; `Tally` sums the trials, and a row
 * is printed from the sums. A battle that logs an unexpected error raises instead of counting.
 */
#include "tools/tour/balance.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <deque>
#include <limits>
#include <map>

#include <fmt/format.h>

#include "client/battle/boss/active_boss_provider.h"
#include "client/battle/finish/game_stats_provider.h"
#include "client/battle/quests/quest_tracker.h"
#include "client/battle/score/score_service.h"
#include "client/services/stages/boss_info_provider.h"
#include "client/services/stats/project_stats_provider.h"
#include "shared/model/storage/storage_container.h"
#include "tools/dev-server/server.h"

namespace Tour {

using namespace Code::Battle;
using namespace Code::Services;

namespace {

// A stage or a practised player's online battle that lasts longer is an error, which `Conclude`
// raises.
constexpr std::chrono::minutes kLongestBattle{15};

/// One player of a trial, on an empty farm.
struct Seat {
    Seat(std::uint64_t seed, const Driver* first, Skill skill = kPractised)
        : Game(first), Battle(Game), Player(Game, seed, skill) {
        Game.Options.Device.RandomSeed = seed;
        Game.ReplaceScene("farm");
    }

    // Also true before a battle has started, so it means something only after one of the `Start`
    // calls.
    bool IsOver() const { return !Game.Service<IProjectStatsProvider>().GameStarted(); }

    // Must stay the first member: the other two are built from it, and members are built in the
    // order of their declaration.
    Driver Game;
    BattleDriver Battle;
    BattlePlayer Player;
};

// Lets the errors in `kLostRaces` pass and raises the first of the others.
void RequireFairPlay(const Seat& seat) {
    if (const auto errors = seat.Battle.BattleErrors(BattlePlayer::kLostRaces); !errors.empty())
        throw Base::Error(errors.front());
}

// Fills in the outcome and leaves the task, goal and figures as the caller set them. A battle lost
// with the ram still alive is neither a win nor a knock-out.
Trial Conclude(const Seat& seat, Trial trial) {
    if (!seat.IsOver()) throw Base::Error(fmt::format("\"{}\" did not end", trial.Task));
    RequireFairPlay(seat);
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
        // Only wins add their time, as the sum is later divided by the number of wins.
        if (trial.IsWon) WinningSeconds += trial.Seconds;
        if (!trial.FelledBy.empty()) ++FelledBy[trial.FelledBy];
        OnItsFeet.push_back(trial.SecondsOnItsFeet);
        ToLevel.push_back(trial.SecondsToLevel.value_or(kNever));
        ToQueensLevel.push_back(trial.SecondsToQueensLevel.value_or(kNever));
    }

    // Sorts behind any real time, so that those who never arrived still weigh on the median.
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    // Gives a table row its task and goal.
    Trial Last;
    int Count = 0;
    int Wins = 0;
    int KnockOuts = 0;
    double Reached = 0;
    double WinningSeconds = 0;
    std::vector<float> OnItsFeet;
    /// `kNever` where it never got there.
    std::vector<float> ToLevel;
    std::vector<float> ToQueensLevel;
    std::map<std::string, int> FelledBy;
};

/// "dog 12, player 3"; "-" for none.
std::string Blows(const Tally& tally) {
    std::vector<std::string> blows;
    for (const auto& [by, count] : tally.FelledBy) blows.push_back(fmt::format("{} {}", by, count));
    return blows.empty() ? "-" : fmt::format("{}", fmt::join(blows, ", "));
}

/// Who gave the own ram its last blow, while the killer is still about.
std::string FelledBy(const Seat& seat) {
    // A bomb is ruled out first, then a killer that is unset or can't be found. Of the rest, those
    // with a player index are players, and the others go by their name in the storage, in lower
    // case.
    const auto& stats = seat.Game.Service<IGameStatsProvider>();
    if (stats.MyDeadReason() == Shared::Data::DeadReason::Bomb) return "bomb";
    const auto killer = stats.MyLastKillerCharacterIndex();
    const Character* character = killer ? seat.Battle.FindCharacter(*killer) : nullptr;
    if (!character) return "unknown";
    if (seat.Battle.RecordOf(*character).PlayerIndex) return "player";
    const auto& storage = *seat.Game.Service<Shared::Data::IStorageContainer>().RequireStorage();
    std::string name = storage.Characters[character->Id()]->Name;
    // `tolower` is undefined for negative values, which a plain `char` may hold; hence the
    // `unsigned char`.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

/// "-" when there are none, or when more than half never got there.
std::string Median(std::vector<float> values) {
    if (values.empty()) return "-";
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    // 80, 90 and never give 90.0. With an even count, one infinite middle value makes the mean
    // infinite, so 80, 90, never and never give "-".
    const float median = values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
    return std::isinf(median) ? "-" : fmt::format("{:.1f}", median);
}

template <class... Cells>
void PrintRow(const Cells&... cells) {
    fmt::print("{:>6}  {:<18} {:>5} {:>6} {:>8} {:>8} {:>11} {:>10} {:>13}\n", cells...);
    // Shows each row at once, even through a pipe, as the next may take many battles.
    std::fflush(stdout);
}

std::string Wins(const Tally& tally) {
    return tally.Count ? fmt::format("{}/{}", tally.Wins, tally.Count) : "-";
}

std::string Mean(double sum, int count) {
    return count ? fmt::format("{:.1f}", sum / count) : "-";
}

// The seconds are a mean over the wins, but what was reached is a mean over all the trials.
void PrintTallies(const std::string& name, const Tally& played, const Tally& idle) {
    PrintRow(name, played.Last.Task, played.Last.Goal, Wins(played), Mean(played.WinningSeconds, played.Wins),
             Mean(played.Reached, played.Count), played.KnockOuts, Wins(idle), Mean(idle.Reached, idle.Count));
}

template <class... Cells>
void PrintOnlineRow(const Cells&... cells) {
    fmt::print("{:<10} {:<18} {:>5} {:>6} {:>8} {:>8} {:>11} {:>12} {:>12} {:>12}  {}\n", cells...);
    std::fflush(stdout);
}

/// "82.2 (14/20)": the median, and how many got there.
std::string Arrivals(const std::vector<float>& seconds) {
    const auto arrived = std::ranges::count_if(seconds, [](float s) { return !std::isinf(s); });
    return fmt::format("{} ({}/{})", Median(seconds), arrived, seconds.size());
}

void PrintOnline(int players, int seeds) {
    PrintOnlineRow("player", "task", "goal", "wins", "seconds", "reached", "knock-outs", "on its feet",
                   fmt::format("to level {}", kNewcomersLevel), "to the queen", "felled by");
    for (const auto& [name, skill] : {std::pair("practised", kPractised), std::pair("newcomer", kNewcomer)}) {
        Tally played;
        // Both skills meet the same seeds, so the two rows differ by skill and not by the draw.
        for (int seed = 1; seed <= seeds; ++seed) played.Add(TryOnline(players, seed, skill));
        PrintOnlineRow(name, played.Last.Task, played.Last.Goal, Wins(played), Mean(played.WinningSeconds, played.Wins),
                       Mean(played.Reached, played.Count), played.KnockOuts, Median(played.OnItsFeet),
                       Arrivals(played.ToLevel), Arrivals(played.ToQueensLevel), Blows(played));
    }
}

}  // namespace

Trial TryStage(int stage, std::uint64_t seed, Effort effort, Skill skill) {
    Seat seat(seed, nullptr, skill);
    seat.Battle.StartSingleBattle(stage);
    const IBossInfo* boss = seat.Game.Service<IActiveBossProvider>().BossInfo();
    // Held through the battle, so that its value can still be read at the end. It is used only on
    // a stage without a boss.
    const std::shared_ptr<Quest> quest = seat.Game.Service<IQuestTracker>().StageQuest();

    if (effort == Effort::Plays) {
        seat.Player.PlayToTheEnd(kLongestBattle);
    } else {
        (void)seat.Game.StepUntil([&] { return seat.IsOver(); }, kLongestBattle);
    }
    if (boss) return Conclude(seat, {boss->Name(), boss->ScoreGoal(), seat.Game.Service<IScoreService>().Score()});
    return Conclude(seat, {quest->Name(), quest->GoalValue(), quest->CurrentValue()});
}

Trial TryOnline(int players, std::uint64_t seed, Skill skill) {
    // The clock must outlast the server, and the server the players.
    Driver clock;
    const DevServer::Server server;
    std::deque<Seat> seats;
    for (int i = 0; i < players; ++i) {
        // Seeds don't overlap between trials: with 4 players, seed 1 gives 4 to 7 and seed 2 gives
        // 8 to 11. Only the first seat has the skill on trial; its rivals are practised.
        seats.emplace_back(seed * players + i, &clock, i == 0 ? skill : kPractised).Battle.StartOnlineBattle(server);
    }

    const Seat& first = seats.front();
    const bool isNewcomer = skill != kPractised;
    const int levelsExperience = first.Battle.ExperienceForLevel(kNewcomersLevel);
    const Base::TimeSpan start = Base::Time::Elapsed();
    const auto since = [&] { return std::chrono::duration<float>(Base::Time::Elapsed() - start).count(); };
    Trial trial{fmt::format("Online, {} playing", players), first.Battle.ExperienceForQueen()};
    // Runs at each step of the clock, and returns true to stop. While the first ram is down its
    // figures stand still, so they tell of its last moment alive.
    const auto playOn = [&] {
        for (Seat& seat : seats) seat.Player.Act();
        const bool isDown = !first.Battle.IsMeAlive();
        // Kept from the first knock-out only, and asked only while the battle scene is there.
        if (isDown && trial.FelledBy.empty() && first.Game.IsLoaded("Game")) trial.FelledBy = FelledBy(first);
        if (first.IsOver()) return true;
        // A newcomer's trial ends with the first knock-out; a practised player's goes on until the
        // battle is over.
        if (isDown) return isNewcomer;
        trial.Reached = first.Battle.RecordOf(first.Battle.Me()).Experience;
        trial.SecondsOnItsFeet = since();
        if (trial.Reached >= levelsExperience && !trial.SecondsToLevel) trial.SecondsToLevel = since();
        if (trial.Reached >= trial.Goal && !trial.SecondsToQueensLevel) trial.SecondsToQueensLevel = since();
        return false;
    };
    const bool hasEnded = clock.StepUntil(playOn, isNewcomer ? kNewcomersWatch : kLongestBattle);
    // A newcomer's watch may also have stopped at a knock-out, so having ended isn't enough to
    // conclude.
    if (!isNewcomer || (hasEnded && first.IsOver())) return Conclude(first, trial);

    // Watched no longer: knocked out, or still on its feet.
    RequireFairPlay(first);
    trial.IsKnockedOut = !first.Battle.IsMeAlive();
    // There is no finished round to take a duration from, so the time on its feet stands in.
    trial.Seconds = trial.SecondsOnItsFeet;
    return trial;
}

void PrintBalance(const BalanceOptions& options) {
    if (options.OnlinePlayers > 0) return PrintOnline(options.OnlinePlayers, options.Seeds);
    PrintRow("stage", "task", "goal", "wins", "seconds", "reached", "knock-outs", "idle wins", "idle reached");
    for (int stage = options.FirstStage; stage <= options.LastStage; ++stage) {
        Tally played;
        Tally idle;
        for (int i = 1; i <= options.Seeds; ++i) {
            // Or stages with the same task would begin with the same moves.
            const std::uint64_t seed = stage * 1000ULL + i;
            // Stage 3 with `i` at 2 gets seed 3002. The idle game shares it, so the two differ by
            // what the player does.
            played.Add(TryStage(stage, seed, Effort::Plays, options.AsNewcomer ? kNewcomer : kPractised));
            idle.Add(TryStage(stage, seed, Effort::StandsStill));
        }
        PrintTallies(std::to_string(stage), played, idle);
    }
}

}  // namespace Tour
