#include "platform/settings/settings_store.h"

#include <csignal>
#include <limits>
#include <set>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "base/files.h"
#include "base/log_capture.h"
#include "base/temporary_folder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public testing::Test {
protected:
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const fs::path& file : fs::directory_iterator(_folder.Path())) names.insert(file.filename());
        return names;
    }

    Base::LogCapture _log;
    Base::TemporaryFolder _folder;
};

/// One value on each side of a line that can't be read.
const std::string kDamaged = "{\"key\":\"gdpr_accepted\",\"int\":2}\n\xff\n{\"key\":\"hammers\",\"int\":30}\n";

TEST_F(SettingsStoreTest, ValuesOfEveryKindSurviveAnExitWithoutAnExplicitSave) {
    const auto file = _folder / "not-made-yet/save";
    {
        SettingsStore store(file);
        store.SetInt("hammers", -7);
        store.SetFloat("volume", 0.1f);
        store.SetFloat("best", std::numeric_limits<float>::infinity());
        store.SetString("my\nplayer", "{\"NickName\":\"Овца\"}\n");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }

    const SettingsStore store(file);
    EXPECT_EQ(store.GetInt("hammers"), -7);
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetFloat("best"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetString("my\nplayer"), "{\"NickName\":\"Овца\"}\n");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("volume", 3), 3) << "another kind";
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(SettingsStoreTest, DamagedSaveIsSetAsideAndWhatWasReadableIsKept) {
    const std::string damaged =
        "{\"key\":\"a\",\"int\":1}\n\xff\x01\n{\"key\":\"a\",\"int\":1e30}\n"
        "{\"key\":\"b\",\"int\":2}\n{\"key\":\"c\",\"str";
    _folder.Write("save", damaged);
    _folder.Write("save.damaged-1", "an earlier one");

    const SettingsStore recovered(_folder / "save");
    const SettingsStore nextStart(_folder / "save");

    EXPECT_EQ(nextStart.GetInt("a"), 1);
    EXPECT_EQ(nextStart.GetInt("b"), 2);
    EXPECT_EQ(Base::ReadFile(_folder / "save.damaged-1"), "an earlier one");
    EXPECT_EQ(Base::ReadFile(_folder / "save.damaged-2"), damaged);
    EXPECT_EQ(_log.Errors().size(), 1);
}

TEST_F(SettingsStoreTest, WhatAKilledSaveLeftIsRemovedBesideTheSaveAndTakenUpWithoutIt) {
    const auto hammers = [](int count) { return fmt::format("{{\"key\":\"hammers\",\"int\":{}}}\n", count); };
    // No process has so high a number, and the first always runs.
    _folder.Write("save", hammers(1));
    for (const char* name : {"save.999999999.tmp", "save.1.tmp", "other.999999999.tmp"}) _folder.Write(name, "{");

    const std::set<std::string> left{"other.999999999.tmp", "save", "save.1.tmp"};

    EXPECT_EQ(SettingsStore(_folder / "save").GetInt("hammers"), 1);
    EXPECT_EQ(Names(), left);

    fs::remove(_folder / "save");
    _folder.Write("save.999999998.tmp", hammers(2));
    _folder.Write("save.999999999.tmp", hammers(3));
    fs::last_write_time(_folder / "save.999999998.tmp", fs::file_time_type::clock::now() - std::chrono::hours(1));

    EXPECT_EQ(SettingsStore(_folder / "save").GetInt("hammers"), 3) << "the newest";
    EXPECT_EQ(Names(), left);
}

TEST_F(SettingsStoreTest, FailedSaveIsReportedAndTriedAgain) {
    SettingsStore store(_folder / "data/save");
    store.SetInt("hammers", 5);
    _folder.Write("data", "a file where the folder should be");
    store.Save();
    EXPECT_EQ(_log.Errors().size(), 1);

    std::filesystem::remove(_folder / "data");
    store.Save();
    EXPECT_EQ(SettingsStore(_folder / "data/save").GetInt("hammers"), 5);
}

TEST_F(SettingsStoreTest, ALineNestedTooDeeplyIsDamageLikeAnyOther) {
    _folder.Write("save",
                  kDamaged + R"({"key":"deep","int":)" + std::string(150'000, '[') + std::string(150'000, ']') + "}\n");

    const SettingsStore store(_folder / "save");

    EXPECT_EQ(store.GetInt("hammers"), 30);
    EXPECT_FALSE(store.HasKey("deep"));
}

// Every write in the child stops part way, as on a full disk.
TEST_F(SettingsStoreTest, AFullDiskLosesNothingOfADamagedSave) {
    _folder.Write("save", kDamaged);
    const auto startAndSave = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{.rlim_cur = 16, .rlim_max = 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        SettingsStore store(_folder / "save");
        store.SetInt("hammers", 31);
        store.Save();
        std::_Exit(_log.Count("File too large"));
    };
    EXPECT_EXIT(startAndSave(), testing::ExitedWithCode(2), "");
    EXPECT_EQ(Names(), (std::set<std::string>{"save", "save.damaged-1"}));
    EXPECT_EQ(Base::ReadFile(_folder / "save"), kDamaged);

    // With room on the disk again.
    SettingsStore(_folder / "save").SetInt("sound", 1);
    const SettingsStore store(_folder / "save");
    EXPECT_EQ(std::tuple(store.GetInt("gdpr_accepted"), store.GetInt("hammers"), store.GetInt("sound")),
              std::tuple(2, 30, 1));
    EXPECT_EQ(Names(), (std::set<std::string>{"save", "save.damaged-1"}));
    EXPECT_EQ(Base::ReadFile(_folder / "save.damaged-1"), kDamaged);
}

// The child dies at its first step that changes the folder, then at its second, and so on until it finishes.
TEST_F(SettingsStoreTest, AStartKilledAtAnyStepLosesNothing) {
    for (const bool isDamaged : {true, false}) {
        bool isFinished = false;
        for (int step = 0; !isFinished; ++step) {
            SCOPED_TRACE(fmt::format("{} save, killed at step {}", isDamaged ? "a damaged" : "no", step));
            for (const std::string& name : Names()) fs::remove(_folder / name);
            if (isDamaged) _folder.Write("save", kDamaged);
            const auto startAndSave = [&] {
                int steps = 0;
                SettingsStore store(_folder / "save", [&](std::string_view name) {
                    if (steps++ < step) return;
                    _folder.Write("killed-at", name);
                    std::raise(SIGKILL);
                });
                store.SetInt("hammers", 31);
                store.Save();
                std::_Exit(0);
            };
            const auto finishesOrIsKilled = [&](int status) {
                return (isFinished = WIFEXITED(status)) || WTERMSIG(status) == SIGKILL;
            };
            EXPECT_EXIT(startAndSave(), finishesOrIsKilled, "");
            const std::string killedAt = fs::exists(_folder / "killed-at") ? Base::ReadFile(_folder / "killed-at") : "";
            fs::remove(_folder / "killed-at");

            const SettingsStore next(_folder / "save");
            if (isDamaged) {
                EXPECT_EQ(next.GetInt("gdpr_accepted"), 2);
                EXPECT_GE(next.GetInt("hammers"), 30);
                EXPECT_EQ(Names(), (std::set<std::string>{"save", "save.damaged-1"}));
                EXPECT_EQ(Base::ReadFile(_folder / "save.damaged-1"), kDamaged);
            } else {
                // What was written in full is taken up, even before its rename.
                EXPECT_EQ(next.GetInt("hammers"), killedAt == "write" ? 0 : 31) << killedAt;
                EXPECT_EQ(Names(), killedAt == "write" ? std::set<std::string>{} : std::set<std::string>{"save"});
            }
        }
    }
}

}  // namespace
}  // namespace Platform
