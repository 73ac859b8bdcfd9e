#include <cstdio>
#include <thread>

#include <fmt/format.h>

#include "base/child_process.h"
#include "client/meta/buildings/building_item.h"
#include "client/meta/buildings/building_provider.h"
#include "client/meta/buildings/building_service.h"
#include "client/network/backend/player_storage.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "client/services/stages/current_stage_provider.h"
#include "shared/model/profile/player.h"
#include "tools/soak/progress.h"
#include "tools/soak/trials.h"
#include "tools/soak/whereabouts.h"

// The doomed game prints the progress that it has loaded, and then, before each change, the progress that the change
// will lead to. Whenever it is killed, the next one must load one of the last two lines.
namespace Soak {
namespace {

using namespace Code::Meta;
using namespace Code::Services;
namespace fs = std::filesystem;

/// Then a new save is begun, so that there are buildings left to buy.
constexpr int kKillsPerSave = 8;

void Announce(const Progress& progress) {
    fmt::print("{}\n", progress.ToString());
    std::fflush(stdout);
}

void Earn(const Tour::Driver& game, int hammers) {
    Progress next = Progress::Of(game);
    next.Hammers += hammers;
    Announce(next);
    game.Service<IHammerCurrencyProvider>().Add(hammers);
}

void BuyABuilding(const Tour::Driver& game) {
    for (const auto& building : game.Service<IBuildingProvider>().Buildings()) {
        if (building->IsBuilt() || building->IsLock() || building->IsAdsPrice()) continue;
        Earn(game, building->Price() + 1);
        Progress next = Progress::Of(game);
        next.Hammers -= building->Price();
        next.Buildings += fmt::format("{};", building->Index());
        Announce(next);
        return game.Service<IBuildingService>().BuyBuilding(building).Result();
    }
}

void WinAStage(const Tour::Driver& game) {
    Progress next = Progress::Of(game);
    ++next.Stage;
    Announce(next);
    game.Service<ICurrentStageProvider>().IncreaseStage(StageType::Raw);
}

void Rename(const Tour::Driver& game) {
    Progress next = Progress::Of(game);
    next.Nickname = fmt::format("Ram{}", next.Stage);
    Announce(next);
    auto& storage = game.Service<Code::Network::IClientPlayerStorage>();
    storage.Get()->NickName = next.Nickname;
    storage.Save().Result();
}

int CountHalfWrittenSaves(const fs::path& folder) {
    return static_cast<int>(std::ranges::count(fs::directory_iterator(folder), ".tmp",
                                               [](const fs::path& file) { return file.extension(); }));
}

struct Tally {
    int Kills = 0;
    int HalfWritten = 0;
    int LoadedAsAfter = 0;
};

void KillOnOneSave(int kills, Platform::Random& random, Tally& tally) {
    const Base::TemporaryFolder folder;
    std::string before;
    std::string after;
    // One more game than there are kills, to load what the last has left.
    for (int number = 0; number <= kills; ++number) {
        Base::ChildProcess game({fs::read_symlink("/proc/self/exe"), "save-until-killed", folder.Path()});
        const std::string loaded = game.ReadLine().value_or("");
        if (loaded.empty()) throw Base::Error("The save doesn't load");
        if (number > 0 && loaded != before && loaded != after) {
            throw Base::Error(
                fmt::format("The save is torn.\nBefore: {}\nAfter:  {}\nLoaded: {}", before, after, loaded));
        }
        if (loaded == after) ++tally.LoadedAsAfter;
        if (number == kills) return game.Signal(SIGKILL);

        after = loaded;
        const auto follow = [&](int lines) {
            for (std::optional<std::string> line; lines > 0 && (line = game.ReadLine()); --lines) {
                before = std::exchange(after, *line);
            }
        };
        // The kill comes a random part of the first change's time after a later change has begun.
        follow(1);
        const Base::Stopwatch firstChange;
        follow(1);
        const auto delay = firstChange.Elapsed() * random.Range(0.0f, 2.0f);
        follow(random.Range(0, 4));
        std::this_thread::sleep_for(delay);
        game.Signal(SIGKILL);
        follow(std::numeric_limits<int>::max());
        if (game.Wait() != 128 + SIGKILL) throw Base::Error("The game ended before it was killed");

        ++tally.Kills;
        const int halfWritten = CountHalfWrittenSaves(folder.Path());
        if (halfWritten > 1) throw Base::Error("Half-written saves pile up");
        tally.HalfWritten += halfWritten;
    }
}

}  // namespace

void SaveUntilKilled(const std::string& dataFolder) {
    Tour::Driver game;
    // Nobody would be left to remove it.
    fs::remove(game.DataFolder.Path());
    game.Options.Device.DataFolder = dataFolder;
    game.Start();
    GoHome(game);
    if (const auto errors = game.Errors(); !errors.empty()) throw Base::Error(errors.front());

    Announce(Progress::Of(game));
    for (;;) {
        BuyABuilding(game);
        WinAStage(game);
        Rename(game);
    }
}

std::string RunSaves(std::uint64_t seed, int kills) {
    Platform::Random random(seed);
    Tally tally;
    while (tally.Kills < kills) KillOnOneSave(std::min(kKillsPerSave, kills - tally.Kills), random, tally);
    return fmt::format("{} kills, {} of them with a file half written; {} loaded as before, {} as after", tally.Kills,
                       tally.HalfWritten, tally.Kills - tally.LoadedAsAfter, tally.LoadedAsAfter);
}

}  // namespace Soak
