#include <functional>

#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "base/child_process.h"
#include "client/network/backend/player_storage.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "client/services/options/game_options.h"
#include "shared/model/json/model_json.h"
#include "tests/client/app/game_harness.h"
#include "tests/support/poll_until.h"
#include "tests/support/virtual_desktop.h"

namespace Code::App {
namespace {

using Texts = Testing::GameHarness::Texts;

/// The built program as a process, on the harness's data folder.
class ProgramTest : public testing::Test, public Testing::GameHarness {
protected:
    /// Its error output comes with the rest. `environment` is in the words of `env`, and `launcher` the command
    /// that starts it, if any.
    std::unique_ptr<Base::ChildProcess> Run(const std::string& arguments, const std::string& environment = "",
                                            const std::string& launcher = "") {
        const auto program = std::filesystem::path(Base::AssetsPath()).replace_filename("bin/ridiver");
        const std::string script =
            fmt::format("cd '{}' && exec env {} XDG_DATA_HOME=\"$PWD\" SDL_AUDIODRIVER=dummy {} '{}' {} 2>&1",
                        DataFolder.Path().string(), environment, launcher, program.string(), arguments);
        return std::make_unique<Base::ChildProcess>(Texts{"sh", "-c", script});
    }

    /// A development server of its own, with the static data in `storageFile` if one is named; returns its ports.
    std::pair<int, int> Serve(const std::string& storageFile = "") {
        const auto program = std::filesystem::path(Base::AssetsPath()).replace_filename("bin/ridiver-dev-server");
        Texts command{program.string(), "--http-port", "0", "--udp-port", "0"};
        if (!storageFile.empty()) command.insert(command.end(), {"--storage", (DataFolder / storageFile).string()});
        const Base::ChildProcess& server = *Servers.emplace_back(std::make_unique<Base::ChildProcess>(command));
        std::pair<int, int> ports;
        EXPECT_EQ(std::sscanf(server.ReadLine().value_or("").c_str(), "listening http=%d udp=%d", &ports.first,
                              &ports.second),
                  2);
        return ports;
    }

    static constexpr std::string_view kNoDisplay =
        "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER";

    static bool ReadUntil(const Base::ChildProcess& program, std::string_view text) {
        while (const auto line = program.ReadLine()) {
            if (line->find(text) != line->npos) return true;
        }
        return false;
    }

    std::vector<std::unique_ptr<Base::ChildProcess>> Servers;
};

TEST_F(ProgramTest, EndsWithOneLineWhenItCannotPlay) {
    DataFolder.Write("typo.json", R"({"RouterURL": ""})");
    DataFolder.Write("port.json", R"({"PairBackendPort": 70000})");
    DataFolder.Write("torn.json", R"({"AdSdkKey": "secret)");
    DataFolder.Write("mode.json", R"({"ConnectType": 5})");
    // Deep enough to overflow the stack of a parser that recursed without bound, and within the size limit.
    DataFolder.Write("deep.json", std::string(30'000, '[') + std::string(30'000, ']'));
    // Sparse: a gigabyte that takes no room.
    DataFolder.Write("huge.json", "");
    std::filesystem::resize_file(DataFolder / "huge.json", std::uintmax_t{1} << 30);
    ASSERT_EQ(mkfifo((DataFolder / "fifo.json").c_str(), 0600), 0);
    const std::tuple<std::string, int, std::string> cases[] = {
        {"--version", 0, "ridiver " RIDIVER_VERSION},
        {"--fly", 2, "--fly"},
        {"--config", 2, "--config"},
        {"--config absent.json", 1, "absent.json: No such file"},
        {"--config typo.json", 1, "RouterURL"},
        {"--config port.json", 1, "PairBackendPort"},
        {"--config torn.json", 1, "torn.json: parse error at line 1"},
        {"--config mode.json", 1, "mode.json: ConnectType: ConnectType has no value 5"},
        {"--config deep.json", 1, "deep.json: lists and objects nest deeper than 100"},
        {"--config huge.json", 1, "huge.json: larger than 64 KiB"},
        {"--config fifo.json", 1, "fifo.json: not a regular file"},
        {"--config /dev/zero", 1, "/dev/zero: not a regular file"},
        {"--data-dir typo.json/saves", 1, "Cannot use the data folder"},
        {"", 3, "there is no display"},
    };
    for (const auto& [arguments, exitCode, text] : cases) {
        SCOPED_TRACE(arguments);
        const auto program = Run(arguments, std::string(kNoDisplay));
        const std::string line = program->ReadLine().value_or("");

        EXPECT_NE(line.find(text), line.npos) << line;
        EXPECT_EQ(line.find("secret"), line.npos);
        ASSERT_EQ(program->ReadLine(), std::nullopt);
        EXPECT_EQ(program->Wait(), exitCode);
    }
}

TEST_F(ProgramTest, ASaveThatIsASpecialFileIsSetAsideAtOnce) {
    namespace fs = std::filesystem;
    const std::pair<std::function<void()>, fs::file_type> saves[] = {
        {[&] { fs::create_symlink("/dev/zero", DataFolder / "settings.jsonl"); }, fs::file_type::symlink},
        {[&] { ASSERT_EQ(mkfifo((DataFolder / "settings.jsonl").c_str(), 0600), 0); }, fs::file_type::fifo},
    };
    for (const auto& [make, type] : saves) {
        for (const auto& file : fs::directory_iterator(DataFolder.Path())) fs::remove(file);
        make();

        const auto program = Run("--data-dir .", std::string(kNoDisplay));
        std::vector<std::string> lines;
        while (const auto line = program->ReadLine()) lines.push_back(*line);

        ASSERT_EQ(lines.size(), 2) << fmt::format("{}", fmt::join(lines, "\n"));
        EXPECT_NE(lines[0].find("settings.jsonl: not a regular file) and was kept as"), std::string::npos) << lines[0];
        EXPECT_NE(lines[1].find("there is no display"), std::string::npos) << lines[1];
        EXPECT_EQ(program->Wait(), 3);
        EXPECT_EQ(fs::symlink_status(DataFolder / "settings.jsonl.damaged-1").type(), type);
        EXPECT_EQ(fs::symlink_status(DataFolder / "settings.jsonl").type(), fs::file_type::regular);
    }
}

TEST_F(ProgramTest, WindowTakesTheClickAndTerminationSaves) {
    // A save with hammers in it, from before any answer to the consent panel.
    Launch();
    Advance(std::chrono::seconds(1));
    const glm::ivec2 accept = ScreenPointOf("GdprPanel/Accept");
    Service<Services::IHammerCurrencyProvider>().Add(12);
    Device().Settings.Save();
    const std::string saveBeforeExit = DataFolder.Read("settings.jsonl");
    Quit();
    DataFolder.Write("settings.jsonl", saveBeforeExit);
    const Testing::VirtualDesktop desktop;

    // The refusal is stored while the scenes unload, so only an orderly exit gets it to the disk.
    auto program = Run("--data-dir .");
    ASSERT_TRUE(ReadUntil(*program, "Rewarded ad loaded"));
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(), 0);
    EXPECT_TRUE(Platform::SettingsStore(DataFolder / "settings.jsonl").HasKey("gdpr_accepted"));

    program = Run("--data-dir .", "--default-signal=HUP");
    ASSERT_TRUE(Testing::PollUntil([&] {
        desktop.Do(fmt::format("mousemove {} {} click 1", accept.x, 720 - accept.y));
        return DataFolder.Read("analytics.jsonl").find("5_Main_scene_loading") != std::string::npos;
    }));
    program->Signal(SIGHUP);
    EXPECT_EQ(program->Wait(), 0);

    Start();
    EXPECT_EQ(EventValues("gdpr", "success"), (Texts{"false", "false", "true"}));
    EXPECT_EQ(Service<Services::IHammerCurrencyProvider>().Amount(), 12);
}

TEST_F(ProgramTest, TerminationUnderTheOpenSettingsKeepsWhatWasChanged) {
    Start();
    Device().Settings.Save();
    const std::string saveOfAFarmer = DataFolder.Read("settings.jsonl");
    const glm::ivec2 settingsButton = ScreenPointOf("SettingsButton");
    Tap("SettingsButton");
    Advance(std::chrono::milliseconds(500));
    const glm::ivec2 music = ScreenPointOf("SettingsPanel/Music/Slider");
    const glm::ivec2 vibration = ScreenPointOf("SettingsPanel/Vibration/Toggle");
    const glm::ivec2 nameField = ScreenPointOf("SettingsPanel/NameField");
    const glm::ivec2 rename = ScreenPointOf("SettingsPanel/RenameButton");
    Tap("SettingsPanel/Music/Slider");
    const float musicThere = Service<Services::IGameOptions>().Audio().MusicVolume().Value();
    ASSERT_NE(musicThere, Service<Services::IGameOptions>().Audio().MusicVolume().GetDefaultValue());
    Quit();
    DataFolder.Write("settings.jsonl", saveOfAFarmer);
    DataFolder.Write("analytics.jsonl", "");
    const Testing::VirtualDesktop desktop;

    // The volume and the vibration are kept only when the panel goes, which here is when the scenes unload.
    const auto program = Run("--data-dir .");
    ASSERT_TRUE(Testing::PollUntil(
        [&] { return DataFolder.Read("analytics.jsonl").find("11_Show_main_menu") != std::string::npos; }));
    const auto tap = [](glm::ivec2 point) {
        return fmt::format("mousemove {} {} sleep 0.2 mousedown 1 sleep 0.1 mouseup 1 sleep 0.3 ", point.x,
                           720 - point.y);
    };
    desktop.Do("sleep 2 " + tap(settingsButton) + "sleep 2 " + tap(music) + tap(vibration) + tap(nameField));
    // Apart: chained to the commands before, xdotool would send the keys to the window itself, which ignores them.
    desktop.Do("type --delay 100 Dolly");
    desktop.Do(tap(rename));
    // The rename is saved at once, and comes after the rest.
    ASSERT_TRUE(
        Testing::PollUntil([&] { return DataFolder.Read("settings.jsonl").find("Dolly") != std::string::npos; }));
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(), 0);

    Start();
    EXPECT_NEAR(Service<Services::IGameOptions>().Audio().MusicVolume().Value(), musicThere, 0.01f);
    EXPECT_FALSE(Service<Services::IGameOptions>().Vibration());
    EXPECT_EQ(Service<Network::IClientPlayerStorage>().Get()->NickName, "Dolly");
}

// In a new process namespace, as in a container, the game has the number that the one killed before it had.
TEST_F(ProgramTest, AFirstSaveKilledBeforeItsRenameIsTakenUpByAGameOfTheSameProcessNumber) {
    std::string launcher;
    for (const char* unshare : {"unshare --pid --fork", "unshare --user --map-root-user --pid --fork"}) {
        if (Base::ChildProcess({"sh", "-c", fmt::format("{} true 2>/dev/null", unshare)}).Wait() == 0) {
            launcher = unshare;
            break;
        }
    }
    if (launcher.empty()) GTEST_SKIP() << "no new process namespace can be made here";
    Start();
    Service<Services::IHammerCurrencyProvider>().Add(7);
    Device().Settings.Save();
    const std::string save = DataFolder.Read("settings.jsonl");
    Quit();
    // The first process of a new namespace is number 1.
    std::filesystem::remove(DataFolder / "settings.jsonl");
    DataFolder.Write("settings.jsonl.1.tmp", save);
    DataFolder.Write("analytics.jsonl", "");
    const Testing::VirtualDesktop desktop;

    // The game is the namespace's first process, which gets a termination signal when the launcher dies.
    const auto program = Run("--data-dir .", "", launcher + " --kill-child=SIGTERM");
    const bool isAtTheMenu = Testing::PollUntil(
        [&] { return DataFolder.Read("analytics.jsonl").find("11_Show_main_menu") != std::string::npos; });
    program->Signal(SIGKILL);
    // Until the game's own exit, which saves.
    while (program->ReadLine()) {
    }
    EXPECT_EQ(program->Wait(), 128 + SIGKILL);
    ASSERT_TRUE(isAtTheMenu) << "without the save, the consent panel holds the start";

    Start();
    EXPECT_EQ(Service<Services::IHammerCurrencyProvider>().Amount(), 7);
}

TEST_F(ProgramTest, DragInTheWindowWalksTheRamIntoAPortalAndStartsABattle) {
    Start();
    Quit();
    DataFolder.Write("analytics.jsonl", "");
    DataFolder.Write("offline.json", Options.Settings.Json);
    const auto awaitStep = [&](std::string_view step) {
        return Testing::PollUntil([&] { return DataFolder.Read("analytics.jsonl").find(step) != step.npos; });
    };
    const Testing::VirtualDesktop desktop;
    const auto program = Run("--data-dir . --config offline.json");
    ASSERT_TRUE(awaitStep("11_Show_main_menu"));

    // Held, so that no timing matters: the ram comes to rest against the arch.
    desktop.Do("mousemove 640 400 mousedown 1 mousemove 540 348");

    EXPECT_TRUE(awaitStep("7_matchmaking_finish"));
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(), 0);
}

// Its rooms hold 1,100 animals, while the backend serves the game's own data, in which a room holds 56 characters.
TEST_F(ProgramTest, AServerThatAnnouncesACrowdAtTheSpawnPointsNeitherFreezesTheGameNorKeepsItFromEnding) {
    Start();
    Quit();
    DataFolder.Write("analytics.jsonl", "");
    auto storage = nlohmann::json::parse(
        Base::ReadFile(Base::AssetsPath() + "/data/storage.json", Shared::Data::StorageJson::kMaxShippedSize));
    const auto& spawnPoints = storage["SpawnPoints"];
    for (int id = 1000; id < 2100; ++id) {
        const auto& point = spawnPoints[static_cast<std::size_t>(id) % spawnPoints.size()];
        storage["CharactersOnMap"].push_back(
            {{"Id", id}, {"CharacterId", 2}, {"PositionX", point["PositionX"]}, {"PositionZ", point["PositionZ"]}});
    }
    DataFolder.Write("crowd.json", storage.dump());
    const auto [backendPort, unused] = Serve();
    const auto [unusedToo, crowdPort] = Serve("crowd.json");
    DataFolder.Write("crowd-config.json", fmt::format(R"({{"ConnectType": "Standalone", "DebugServerBackendPort": {},
                                                         "DebugServerGameServerPort": {}}})",
                                                      backendPort, crowdPort));

    const Testing::VirtualDesktop desktop;
    const auto program = Run("--data-dir . --config crowd-config.json");
    ASSERT_TRUE(ReadUntil(*program, "Rewarded ad loaded"));
    // Into the online portal, to the right of the yard.
    desktop.Do("mousemove 640 400 mousedown 1 mousemove 740 348");
    EXPECT_TRUE(ReadUntil(*program, "and announces more"));
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(), 0);
}

}  // namespace
}  // namespace Code::App
