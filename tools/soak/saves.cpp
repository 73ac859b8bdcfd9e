#include <cstdio>
#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "base/child_process.h"
#include "client/meta/buildings/building_item.h"
#include "client/meta/buildings/building_provider.h"
#include "client/meta/buildings/building_service.h"
#include "client/network/backend/player_storage.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "client/services/stages/current_stage_provider.h"
#include "platform/settings/settings_store.h"
#include "shared/model/profile/player.h"
#include "tools/soak/progress.h"
#include "tools/soak/trials.h"
#include "tools/soak/whereabouts.h"

// The doomed game prints the progress that it has loaded, and then, before each change, the progress that the change
// will lead to. Whenever it is killed, the next one must load one of the last two lines. Some games find a line of the
// save damaged, and are killed at a random moment of their start-up, while they keep the damaged file and replace it.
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

int CountDamagedCopies(const fs::path& folder) {
    return static_cast<int>(std::ranges::count_if(fs::directory_iterator(folder), [](const fs::path& file) {
        return file.extension().string().starts_with(".damaged-");
    }));
}

/// Until the folder holds `count` damaged copies, or `started` has run for `limit`.
void AwaitCopy(const fs::path& folder, int count, const Base::Stopwatch& started, Base::TimeSpan limit) {
    while (CountDamagedCopies(folder) < count && started.Elapsed() < limit) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

/// Puts a line that can't be read between two of the save's, so that all its values can still be read.
void Damage(const fs::path& save, Platform::Random& random) {
    std::string text = Base::ReadFile(save, Platform::SettingsStore::kMaxFileSize);
    std::size_t at = 0;
    for (int line = random.Range(0, static_cast<int>(std::ranges::count(text, '\n')) + 1); line > 0; --line) {
        at = text.find('\n', at) + 1;
    }
    text.insert(at, "\xff{\"key\":\n");
    std::ofstream(save, std::ios::binary | std::ios::trunc) << text;
}

struct Tally {
    int Kills = 0;
    int DamagedStarts = 0;
    int HalfWritten = 0;
    int Loads = 0;
    int LoadedAsAfter = 0;
};

void KillOnOneSave(int kills, Platform::Random& random, Tally& tally) {
    const Base::TemporaryFolder folder;
    const fs::path save = folder / "settings.jsonl";
    std::string before;
    std::string after;
    Base::TimeSpan startUp{};
    int damagedStarts = 0;
    const auto check = [&](const std::string& loaded) {
        if (loaded != before && loaded != after) {
            throw Base::Error(
                fmt::format("The save is torn.\nBefore: {}\nAfter:  {}\nLoaded: {}", before, after, loaded));
        }
        ++tally.Loads;
        if (loaded == after) ++tally.LoadedAsAfter;
        after = loaded;
    };
    const auto follow = [&](const Base::ChildProcess& game, int lines) {
        for (std::optional<std::string> line; lines > 0 && (line = game.ReadLine()); --lines) {
            before = std::exchange(after, *line);
        }
    };
    const auto killed = [&](Base::ChildProcess& game) {
        game.Signal(SIGKILL);
        follow(game, std::numeric_limits<int>::max());
        if (game.Wait() != 128 + SIGKILL) throw Base::Error("The game ended before it was killed");
        ++tally.Kills;
        const int halfWritten = CountHalfWrittenSaves(folder.Path());
        if (halfWritten > 1) throw Base::Error("Half-written saves pile up");
        tally.HalfWritten += halfWritten;
        if (CountDamagedCopies(folder.Path()) > damagedStarts) throw Base::Error("Damaged copies pile up");
    };

    // One more game than there are kills, to load what the last has left.
    for (int number = 0; number <= kills; ++number) {
        const bool isDamagedStart = number > 0 && number < kills && fs::exists(save) && random.Chance(0.5f);
        if (isDamagedStart) {
            Damage(save, random);
            ++damagedStarts;
            ++tally.DamagedStarts;
        }
        const Base::Stopwatch started;
        Base::ChildProcess game({fs::read_symlink("/proc/self/exe"), "save-until-killed", folder.Path()});
        if (isDamagedStart) {
            // At any moment of the start-up, or soon after the damaged file is kept, while the store replaces it:
            // a window of a millisecond or so, which a kill at any moment seldom meets.
            if (random.Chance(0.5f)) {
                std::this_thread::sleep_for(startUp * random.Range(0.0f, 1.0f));
            } else {
                AwaitCopy(folder.Path(), damagedStarts, started, startUp * 2);
                std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 2000)));
            }
            game.Signal(SIGKILL);
            if (const std::optional<std::string> loaded = game.ReadLine()) check(*loaded);
            killed(game);
            continue;
        }

        const std::string loaded = game.ReadLine().value_or("");
        if (loaded.empty()) throw Base::Error("The save doesn't load");
        if (number == 0) startUp = started.Elapsed();
        if (number > 0) check(loaded);
        if (number == kills) return game.Signal(SIGKILL);

        after = loaded;
        // The kill comes a random part of the first change's time after a later change has begun.
        follow(game, 1);
        const Base::Stopwatch firstChange;
        follow(game, 1);
        const auto delay = firstChange.Elapsed() * random.Range(0.0f, 2.0f);
        follow(game, random.Range(0, 4));
        std::this_thread::sleep_for(delay);
        killed(game);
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
    if (const auto errors = game.Errors({"The save is damaged"}); !errors.empty()) throw Base::Error(errors.front());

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
    return fmt::format(
        "{} kills, {} of them in a start on a damaged save and {} with a file half written; {} loaded as before, {} as "
        "after",
        tally.Kills, tally.DamagedStarts, tally.HalfWritten, tally.Loads - tally.LoadedAsAfter, tally.LoadedAsAfter);
}

}  // namespace Soak
