#include "platform/settings/settings_store.h"

#include <limits>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/log_capture.h"
#include "base/temporary_folder.h"

namespace Platform {
namespace {

class SettingsStoreTest : public testing::Test {
protected:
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

TEST_F(SettingsStoreTest, WhatAKilledSaveLeftIsRemovedButNotThatOfARunningOne) {
    // No process has so high a number, and the first always runs.
    for (const char* name : {"save.999999999.tmp", "save.1.tmp", "other.999999999.tmp"}) _folder.Write(name, "{");

    const SettingsStore store(_folder / "save");

    EXPECT_FALSE(std::filesystem::exists(_folder / "save.999999999.tmp"));
    EXPECT_TRUE(std::filesystem::exists(_folder / "save.1.tmp"));
    EXPECT_TRUE(std::filesystem::exists(_folder / "other.999999999.tmp"));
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

}  // namespace
}  // namespace Platform
