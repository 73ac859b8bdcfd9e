/*
 * Turns the command line into launch options, plays one windowed game to its end and gives the
 * outcome as the exit status. Parsing fills the Arguments that Declare has bound, and Play reads
 * them only afterwards. Failures travel as exceptions to main, whose handlers choose the status.
 */
#include <filesystem>
#include <optional>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "base/log.h"
#include "client/app/game.h"
#include "engine/display/surface.h"
#include "platform/application/termination_signals.h"

namespace {

using namespace Code::App;

enum ExitCode { kFailed = 1, kBadUsage = 2, kNoDisplay = 3 };

struct Arguments {
    std::optional<std::string> DataFolder;
    std::optional<std::string> ConfigFile;
    Platform::UdpSettings Udp;
};

void Declare(CLI::App& app, Arguments& arguments) {
    app.set_version_flag("--version", "ridiver " RIDIVER_VERSION);
    app.add_option("--data-dir", arguments.DataFolder, "Where progress is kept (default: $XDG_DATA_HOME/ridiver)")
        ->type_name("DIR");
    app.add_option("--config", arguments.ConfigFile, "JSON that overrides fields of assets/config/settings.json")
        ->type_name("FILE");
    app.add_option("--connection-key", arguments.Udp.ConnectionKey, "The game servers' key (default: the dev server's)")
        ->type_name("KEY")
        ->envname("RIDIVER_CONNECTION_KEY");
    app.footer("Exit status: 0 done, 1 failed, 2 bad option, 3 no display.");
}

/// Better to refuse now than to lose a player's progress at exit.
void RequireWritable(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists gives no error above, even a read-only one, so its permissions
    // are checked too; making files in it takes both write and search.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw Base::Error(fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));
}

void Play(const Arguments& arguments) {
    LaunchOptions options{.Device = {.UrlOpener = "xdg-open", .Udp = arguments.Udp},
                          .Presentation = Presentation::Window};
    if (const auto& file = arguments.ConfigFile) {
        options.Settings = {.Json = Base::ReadFile(*file, SettingsOverride::kMaxFileSize), .Source = *file};
    }
    const auto folder =
        arguments.DataFolder ? std::filesystem::path(*arguments.DataFolder) : Platform::DefaultDataFolder();
    RequireWritable(folder);
    options.Device.DataFolder = folder;
    // The temporary dies at the end of this statement, even when Run throws, so the game has quit
    // and saved before main chooses a status.
    Game(std::move(options)).Run();
}

int Report(ExitCode code) {
    fmt::print(stderr, "ridiver: {}{}\n", Base::ErrorText(), code == kBadUsage ? " (see --help)" : "");
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first, so that a signal during parsing or loading is kept for Game::Run to answer.
    Platform::TerminationSignals::Hold();
    CLI::App app("Ridiver, a multiplayer farmyard action game.", "ridiver");
    Arguments arguments;
    try {
        Declare(app, arguments);
        app.parse(argc, argv);
        Play(arguments);
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        // Success is itself a ParseError, so its handler must stand before the next one, or --help
        // would end with status 2.
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError&) {
        return Report(kBadUsage);
    } catch (const Engine::NoDisplayError&) {
        return Report(kNoDisplay);
    } catch (...) {
        return Report(kFailed);
    }
}
