// Puts the real game through hardship, on loopback only, and says whether it held.

#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "tools/soak/trials.h"

namespace {

/// A trial that hangs is ended by SIGALRM, this long after it should have finished.
constexpr unsigned kGraceSeconds = 3600;

// One set of values for all the trials. The callbacks keep a reference to it, so it must outlive
// the parsing.
struct Arguments {
    std::uint64_t Seed = 1;
    int Seconds = 600;
    bool RealTime = false;
    int Every = 1;
    int Frames = 100'000;
    int Kills = 200;
    std::string DataFolder;
};

// CLI11 calls the callback while it parses, so the name and `run` are captured by value. The
// "held" line is printed only if `run` returns; an exception goes up to `main`. The subcommand is
// returned for its own options to be added.
CLI::App& AddTrial(CLI::App& app, const std::string& name, const std::string& description,
                   const std::function<std::string()>& run) {
    return *app.add_subcommand(name, description)->callback([name, run] {
        fmt::print("{} held: {}\n", name, run());
        std::fflush(stdout);
    });
}

void Declare(CLI::App& app, Arguments& given) {
    using Clock = Tour::Driver::Clock;
    // Subcommands copy these defaults, and `fallthrough` below, when they are created, so both are
    // set before any trial is added. Falling through lets `--seed` stand after the trial's name,
    // as in `crowd --seed 7`.
    app.option_defaults()->always_capture_default();
    app.require_subcommand()->fallthrough()->add_option("--seed", given.Seed, "Chooses the faults and the antics");

    CLI::App& crowd = AddTrial(app, "crowd", "Eight players online, over a bad network", [&given] {
        // Replaces the alarm set in `main`, since this trial's length is chosen: 600 seconds of
        // play give 4200 from here.
        alarm(given.Seconds + kGraceSeconds);
        return Soak::RunCrowd(given.Seed, std::chrono::seconds(given.Seconds),
                              given.RealTime ? Clock::Real : Clock::Manual);
    });
    crowd.add_option("--seconds", given.Seconds, "Of play")->check(CLI::PositiveNumber);
    crowd.add_flag("--real-time", given.RealTime, "On the real clock, with the timers on their own threads");

    AddTrial(app, "outages", "The server vanishes during start-up and in mid-battle",
             [&given] { return Soak::RunOutages(given.Seed, given.Every); })
        .add_option("--every", given.Every, "Frames of the start-up from one kill to the next")
        ->check(CLI::PositiveNumber);
    AddTrial(app, "monkey", "Random taps, drags and keys",
             [&given] { return Soak::RunMonkey(given.Seed, given.Frames); })
        .add_option("--frames", given.Frames, "Of play")
        ->check(CLI::PositiveNumber);
    AddTrial(app, "saves", "The game is killed while it saves, and while it replaces a damaged save",
             [&given] { return Soak::RunSaves(given.Seed, given.Kills); })
        .add_option("--kills", given.Kills, "How many times")
        ->check(CLI::PositiveNumber);

    // Without a group, it is left out of the help.
    app.add_subcommand("save-until-killed")
        ->group("")
        ->callback([&given] { Soak::SaveUntilKilled(given.DataFolder); })
        ->add_option("folder", given.DataFolder)
        ->required();
}

}  // namespace

int main(int argc, char** argv) {
    // Covers the parsing and the trials that set no alarm of their own. The signal ends the
    // process without reaching the `catch` below.
    alarm(kGraceSeconds);
    CLI::App app("Puts the real game through hardship, on loopback only, and says whether it held.");
    Arguments arguments;
    try {
        Declare(app, arguments);
        CLI11_PARSE(app, argc, argv);
        return 0;
    } catch (...) {
        // Names the seed, so that the failed run can be repeated with `--seed`.
        fmt::print(stderr, "ridiver-soak, seed {}: {}\n", arguments.Seed, Base::ErrorText());
        return 1;
    }
}
