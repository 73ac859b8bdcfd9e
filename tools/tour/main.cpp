/*
 * Reads the command line and runs one of two jobs: the picture tour by default, or the balance
 * table when its subcommand is given. The Declare functions bind options to structs that main
 * owns, parsing fills these in, and the chosen job then gets its struct.
 */
#include <CLI/CLI.hpp>

#include "base/log.h"
#include "tools/tour/balance.h"
#include "tools/tour/tour.h"

namespace {

// The options are captured by reference and written during parsing, so they must live until then.
void DeclareTour(CLI::App& app, Tour::TourOptions& options) {
    app.add_option("--out", options.Folder, "Where the pictures go (default: tour)")->type_name("DIR");
    // The delimiter splits "1280x720" into 1280 and 720, and each must lie between 320 and 8192.
    const auto setSize = [&options](const std::array<int, 2>& size) { options.Size = {size[0], size[1]}; };
    app.add_option_function<std::array<int, 2>>("--size", setSize, "Of the pictures (default: 1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(320, 8192).description(""))
        ->type_name("WxH");
}

// Returns the subcommand, so that main can ask after parsing whether it was given.
CLI::App& DeclareBalance(CLI::App& app, Tour::BalanceOptions& options) {
    CLI::App& balance =
        *app.add_subcommand("balance", "Prints how often the scripted player wins each stage, or how it fares online");
    // Applies to options added from here on, so it must come before them. The help then shows each
    // one's initial value as its default.
    balance.option_defaults()->always_capture_default();
    balance.add_option("--from", options.FirstStage, "The first stage")->check(CLI::PositiveNumber);
    balance.add_option("--to", options.LastStage, "The last stage")->check(CLI::PositiveNumber);
    balance.add_option("--seeds", options.Seeds, "Battles for each row")->check(CLI::PositiveNumber);
    balance
        .add_option("--online", options.OnlinePlayers,
                    "Plays online instead, with this many players: first a practised one, then a newcomer")
        ->check(CLI::Range(1, 8));
    balance.add_flag("--newcomer", options.AsNewcomer, "Plays the stages as a newcomer");
    balance.footer(
        "\"seconds\" is the mean of the wins, \"reached\" of all battles; \"idle\" is a player who stands still.\n"
        "Online, \"on its feet\" is the median time until a knock-out or the end, \"to level 3\" and \"to the queen\" "
        "the\n"
        "median time to level 3 and to the queen's level (\"-\" when most never got there), with how many got there,\n"
        "and \"felled by\" what gave each knock-out its last blow. A newcomer walks up to the nearest animal, dogs\n"
        "included, or the nearest of what its quest names, and dodges nothing; online it is watched for five minutes\n"
        "at most.");
    return balance;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays the real game off-screen, by pointer events alone.", "ridiver-tour");
    Tour::TourOptions tourOptions;
    DeclareTour(app, tourOptions);
    Tour::BalanceOptions balanceOptions;
    const CLI::App& balance = DeclareBalance(app, balanceOptions);
    // Returns from main by itself on a bad command line or a request for help, so nothing is
    // played then.
    CLI11_PARSE(app, argc, argv);
    try {
        if (balance.parsed()) {
            Tour::PrintBalance(balanceOptions);
        } else {
            Tour::TakeTour(tourOptions);
        }
        return 0;
    } catch (...) {
        // Whatever a run raises ends up here as one message and exit code 1, so scripts can tell
        // failure from success.
        fmt::print(stderr, "ridiver-tour: {}\n", Base::ErrorText());
        return 1;
    }
}
