/*
 * Kills the development server at ever later moments of one player's way into a battle, while
 * another player fights, and checks that neither loses progress. `RunOutages` notes each player's
 * progress as text once `Settle` has given them some, then repeats a round of play, kill, return
 * home, compare and revive. `Await` and `RequireProgress` raise as soon as something fails to
 * hold, so a returned line means that each round passed. The two games live through the whole run,
 * and are restarted only after the last outage.
 */
#include <fmt/format.h>

#include "base/files.h"
#include "base/ordered_map.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "client/services/stages/current_stage_provider.h"
#include "tools/soak/console.h"
#include "tools/soak/progress.h"
#include "tools/soak/restartable_server.h"
#include "tools/soak/trials.h"
#include "tools/soak/whereabouts.h"
#include "tools/tour/battle_player.h"

namespace Soak {
namespace {

using namespace Code::Services;
using namespace std::chrono_literals;
using Tour::Driver;

// The limit for each single wait, not for a round or the whole trial.
constexpr auto kLongestWait = 1min;

/// Starts a game with something to lose.
void Settle(Driver& driver, const DevServer::Server& server, std::uint64_t seed) {
    driver.UseServer(server);
    driver.Options.Device.RandomSeed = seed;
    driver.Start();
    GoHome(driver);
    driver.Service<IHammerCurrencyProvider>().Add(7);
    driver.Service<ICurrentStageProvider>().IncreaseStage(StageType::Raw);
}

// Steps the game until `done` holds; running out of time is an error that tells where the player
// got stuck.
void Await(Driver& driver, std::string_view what, const std::function<bool()>& done) {
    if (driver.StepUntil(done, kLongestWait)) return;
    throw Base::Error(fmt::format("A player waits in vain for {} in {}", what, Whereabouts(driver)));
}

// Returns as soon as the scene is loaded, which may be before the battle starts. `RunOutages`
// counts its frames from here, while `Play` goes on to wait for the fight.
void SetOut(Driver& driver) {
    driver.Tap(kOnlineButton);
    Await(driver, "the battle scene", [&] { return driver.IsLoaded("Game"); });
}

/// Joins, and returns when the ram has run a few paces.
void Play(Driver& driver, std::uint64_t seed) {
    SetOut(driver);
    Await(driver, "a battle", [&] { return IsFighting(driver); });
    const Tour::BattleDriver battle(driver);
    const Engine::Vector3 start = battle.PositionOf(battle.Me());
    // The check for life comes first, so the distance is asked only of a living ram.
    const auto hasRun = [&] { return battle.IsMeAlive() && battle.DistanceTo(start) > 2; };
    if (!Tour::BattlePlayer(driver, seed).PlayUntil(hasRun, kLongestWait)) throw Base::Error("The ram doesn't run");
    driver.Halt();
}

/// The loading step that the game has last told its analytics of.
std::string LastStep(const Driver& driver) {
    // Searching from the end finds the latest event: a log whose last such field is
    // `"step_name":"abc"` gives `abc`.
    constexpr std::string_view kField = R"("step_name":")";
    const std::string events = driver.DataFolder.Read("analytics.jsonl");
    const std::size_t start = events.rfind(kField) + kField.size();
    return events.substr(start, events.find('"', start) - start);
}

void RequireProgress(const Driver& driver, const std::string& expected) {
    const std::string progress = Progress::Of(driver).ToString();
    if (progress != expected) throw Base::Error(fmt::format("{} has become {}", expected, progress));
}

}  // namespace

// `every` must be at least 1, or the joiner would get no more frames in a later round than in the
// first.
std::string RunOutages(std::uint64_t seed, int every) {
    Driver fighter;
    RestartableServer server;
    Driver joiner(&fighter);
    const std::array players{&fighter, &joiner};
    std::map<const Driver*, std::string> progress;
    for (Driver* player : players) {
        // `progress.size()` is 0 for the first player and 1 for the second, so seed 3 gives 6 and
        // 7, and seed 4 goes on with 8 and 9.
        Settle(*player, server.Get(), seed * players.size() + progress.size());
        progress[player] = Progress::Of(*player).ToString();
    }

    int kills = 0;
    Base::OrderedSet<std::string> steps;
    Base::TimeSpan longestWait{};
    // Ends after the first round in which the joiner was already fighting when the server went
    // down, as the start-up then has no later frame to hit.
    for (bool hadJoined = false; !hadJoined; ++kills) {
        // They take turns, so that each plays again after either kind of outage.
        Driver& first = *players[kills % 2];
        Driver& second = *players[1 - kills % 2];
        Play(first, seed + kills);
        SetOut(second);
        // With `every` at 5, the kills come 0, 5, 10 and so on frames after the scene has loaded.
        second.Step(kills * every);
        hadJoined = IsFighting(second);
        // Read before the kill, so that it names the step which the outage interrupts.
        steps.Add(LastStep(second));

        server.Kill();
        const Base::Stopwatch sinceKill;
        for (Driver* player : players) {
            Await(*player, "the disconnect panel", [&] { return player->IsShown("DisconnectPanel"); });
        }
        // Taken after both waits, so it covers the slower of the two players.
        longestWait = std::max(longestWait, sinceKill.Elapsed());
        for (Driver* player : players) {
            GoHome(*player);
            RequireProgress(*player, progress[player]);
        }
        RequireNoStrangeErrors(fighter);
        server.Revive();
    }

    // With the server up again, both must still be able to play, and their progress must outlast a
    // restart as well as the outages.
    for (Driver* player : players) {
        Play(*player, seed);
        GoHome(*player);
        player->Restart();
        RequireProgress(*player, progress[player]);
    }
    RequireNoStrangeErrors(fighter);
    return fmt::format("{} kills; the disconnect panel came within {:.1f} s; steps: {}", kills,
                       Base::TotalMilliseconds(longestWait) / 1000, fmt::join(steps, " "));
}

}  // namespace Soak
