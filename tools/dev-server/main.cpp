// A router, a backend and a game server on 127.0.0.1, to play online against while developing.

#include <cstdio>

#include <CLI/CLI.hpp>

#include "base/files.h"
#include "base/log.h"
#include "platform/application/termination_signals.h"
#include "platform/net/end_point.h"
#include "shared/model/json/model_json.h"
#include "shared/model/storage/data_storage.h"
#include "tools/dev-server/server.h"

namespace {

// The options keep references to `options` and `storageFile`, so both must outlive the parsing.
// Defaults shown in the help are read here, so the caller must set the ports first.
void Declare(CLI::App& app, DevServer::ServerOptions& options, std::string& storageFile) {
    app.add_option("--http-port", options.HttpPort, "Of the router and the backend; 0 picks a free one")
        ->capture_default_str();
    app.add_option("--udp-port", options.UdpPort, "Of the game server; 0 picks a free one")->capture_default_str();
    app.add_option("--client-version", options.ClientVersion, "The versions to accept, separated by commas")
        ->capture_default_str();
    // The variable counts only when the flag is absent. Unlike its neighbours, this one doesn't
    // put its default in the help.
    app.add_option("--connection-key", options.ConnectionKey, "The key that clients must present")
        ->envname("RIDIVER_CONNECTION_KEY");
    app.add_option("--storage", storageFile, "Static data in JSON, in place of the game's own")->type_name("FILE");

    CLI::App& faults = *app.add_option_group("A bad network", "Acts on the datagrams that the server receives");
    faults.add_option("--loss", options.Faults.LossRate, "The share to lose")->check(CLI::Range(0.0, 1.0));
    faults.add_option("--duplicates", options.Faults.DuplicateRate, "The share to double")->check(CLI::Range(0.0, 1.0));
    faults.add_option("--delay", options.Faults.MaxDelay,
                      "Holds each for a random time of up to this many milliseconds");
    faults.add_option("--seed", options.Faults.Seed, "Chooses which ones");
}

}  // namespace

int main(int argc, char** argv) {
    Platform::TerminationSignals::Hold();

    CLI::App app("A router, a backend and a game server on 127.0.0.1, to play online against while developing.");
    DevServer::ServerOptions options{.HttpPort = Platform::kDevelopmentHttpPort,
                                     .UdpPort = Platform::kDevelopmentUdpPort};
    std::string storageFile;
    Declare(app, options, storageFile);
    // Returns from `main` by itself on a bad argument or a request for help.
    CLI11_PARSE(app, argc, argv);
    try {
        // Without a file the pointer stays null, and the server loads the shipped data.
        if (!storageFile.empty()) {
            options.Storage = std::make_shared<Shared::Data::DataStorage>(Shared::Data::StorageJson::Read(
                Base::ReadFile(storageFile, Shared::Data::StorageJson::kMaxShippedSize)));
        }
        // Leaving the block destroys the server, which closes the connections before the process
        // ends. An error while it starts, such as a taken port, ends in the handler below with
        // exit code 1.
        const DevServer::Server server(options);
        // Prints the ports in use, not those asked for: with 0 the system has chosen them.
        fmt::print("listening http={} udp={}\n", server.HttpPort(), server.UdpPort());
        // Output to a pipe is buffered in full, so a script waiting for this line would otherwise
        // not see it until exit.
        std::fflush(stdout);
        Platform::TerminationSignals::Wait();
        return 0;
    } catch (...) {
        Base::Log::Error("{}", Base::ErrorText());
        return 1;
    }
}
