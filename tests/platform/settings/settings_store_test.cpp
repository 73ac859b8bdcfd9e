/*
 * Runs SettingsStore against real files in a temporary folder. Constructing a store loads the save
 * and recovers what an earlier run left, and destroying it writes what is pending, so a second
 * store on the same path stands for the next start of the game. Tests plant files first, then
 * compare values, exact bytes, the names left in the folder and the captured log. Where a process
 * has to be limited, timed out or killed, the store runs in a child made by EXPECT_EXIT and the
 * parent inspects the folder afterwards.
 */
#include "platform/settings/settings_store.h"

#include <csignal>
#include <limits>
#include <set>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files.h"
#include "base/log_capture.h"
#include "base/temporary_folder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public testing::Test {
protected:
    // Lists bare names, without descending into subfolders. Being a set, the result compares with
    // a literal whatever order the directory gives, and it can be looped over while the files
    // themselves are removed.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const fs::path& file : fs::directory_iterator(_folder.Path())) names.insert(file.filename());
        return names;
    }

    // Captures what stores log in this process. A child has its own copy, which the parent never
    // sees.
    Base::LogCapture _log;
    Base::TemporaryFolder _folder;
};

// Byte for byte the line a store writes for this one value, so it serves both as planted input and
// as the expected content of a save.
std::string Hammers(int count) {
    return fmt::format("{{\"key\":\"hammers\",\"int\":{}}}\n", count);
}

/// A file held as a save in progress holds its temporary file.
class LockedFile {
public:
    // A read-only descriptor is enough for flock. The lock belongs to this opening of the file, so
    // a store that opens it anew conflicts with it even in the same process. LOCK_NB turns a lock
    // already held elsewhere into a failed expectation instead of a hang.
    explicit LockedFile(const fs::path& path) : _descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        EXPECT_EQ(flock(_descriptor, LOCK_EX | LOCK_NB), 0);
    }
    // A copy would close the same descriptor twice.
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    // Closing the only descriptor of this opening also gives up the lock.
    ~LockedFile() { close(_descriptor); }

private:
    int _descriptor;
};

/// One value on each side of a line that can't be read.
const std::string kDamaged = "{\"key\":\"gdpr_accepted\",\"int\":2}\n\xff\n{\"key\":\"hammers\",\"int\":30}\n";

TEST_F(SettingsStoreTest, ValuesOfEveryKindSurviveAnExitWithoutAnExplicitSave) {
    // The parent folder doesn't exist, so saving has to create it.
    const auto file = _folder / "not-made-yet/save";
    {
        // No Save() is called; the end of this block destroys the store, and that has to write the
        // file.
        SettingsStore store(file);
        store.SetInt("hammers", -7);
        store.SetFloat("volume", 0.1f);
        // JSON has no number for infinity, so this fails if the value is written as a plain
        // number.
        store.SetFloat("best", std::numeric_limits<float>::infinity());
        // The file holds one value per line, so a line break in a key or a string has to be
        // escaped or it would split the record.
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
    // "volume" was stored as a float, so asking for an int gives the caller's default.
    EXPECT_EQ(store.GetInt("volume", 3), 3) << "another kind";
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(SettingsStoreTest, DamagedSaveIsSetAsideAndWhatWasReadableIsKept) {
    // Two readable lines surround two bad ones, and the last is cut off as by an interrupted
    // write. The second "a" holds 1e30, which fits no int, so it must not replace the 1 read
    // before it.
    const std::string damaged =
        "{\"key\":\"a\",\"int\":1}\n\xff\x01\n{\"key\":\"a\",\"int\":1e30}\n"
        "{\"key\":\"b\",\"int\":2}\n{\"key\":\"c\",\"str";
    _folder.Write("save", damaged);
    _folder.Write("save.damaged-1", "an earlier one");

    // This store is still alive when the next one loads, so the cleaned save must already be
    // written by the constructor, not by the destructor.
    const SettingsStore recovered(_folder / "save");
    const SettingsStore nextStart(_folder / "save");

    EXPECT_EQ(nextStart.GetInt("a"), 1);
    EXPECT_EQ(nextStart.GetInt("b"), 2);
    EXPECT_EQ(_folder.Read("save.damaged-1"), "an earlier one");
    // Number 1 is taken, so the copy gets the next free number and the earlier one stays as it
    // was.
    EXPECT_EQ(_folder.Read("save.damaged-2"), damaged);
    // One error for two starts: the second finds a clean save.
    EXPECT_EQ(_log.Errors().size(), 1);
}

TEST_F(SettingsStoreTest, WhatAKilledSaveLeftIsRemovedBesideTheSaveAndTakenUpWithoutIt) {
    // A save in progress holds its file locked, whatever its number.
    _folder.Write("save", Hammers(1));
    for (const char* name : {"save.999999999.tmp", "save.1.tmp", "other.999999999.tmp"}) _folder.Write(name, "{");
    const LockedFile inUse(_folder / "save.1.tmp");

    // Of the three temporary files only the unlocked one of this save goes. "save.1.tmp" stays
    // because it is locked, the "other" one because it belongs to another save.
    const std::set<std::string> left{"other.999999999.tmp", "save", "save.1.tmp"};

    EXPECT_EQ(SettingsStore(_folder / "save").GetInt("hammers"), 1);
    EXPECT_EQ(Names(), left);

    fs::remove(_folder / "save");
    _folder.Write("save.999999998.tmp", Hammers(2));
    _folder.Write("save.999999999.tmp", Hammers(3));
    // Two writes in a row may get the same time, so the age is set by hand to make the choice of
    // the newest certain.
    fs::last_write_time(_folder / "save.999999998.tmp", fs::file_time_type::clock::now() - std::chrono::hours(1));

    EXPECT_EQ(SettingsStore(_folder / "save").GetInt("hammers"), 3) << "the newest";
    // The newest file has become "save" and the older one is gone, while the locked one is still
    // left alone.
    EXPECT_EQ(Names(), left);
}

// In a new process namespace, as in a container, a game often has the number of the one that was killed before it.
TEST_F(SettingsStoreTest, WhatAKilledSaveOfTheSameProcessNumberLeftIsTakenUp) {
    // This is the temporary name that belongs to the test's own process number. Nobody holds it
    // locked, so it counts as left over.
    _folder.Write(fmt::format("save.{}.tmp", getpid()), Hammers(7));

    // The temporary store loads the leftover, changes another value and saves when the statement
    // ends. Both values must then be in the file.
    SettingsStore(_folder / "save").SetInt("sound", 1);

    const SettingsStore store(_folder / "save");
    EXPECT_EQ(std::pair(store.GetInt("hammers"), store.GetInt("sound")), std::pair(7, 1));
    EXPECT_EQ(Names(), std::set<std::string>{"save"});
}

TEST_F(SettingsStoreTest, NothingIsWrittenThroughALinkInTheFolder) {
    const Base::TemporaryFolder outside;
    outside.Write("linked save", Hammers(3));
    outside.Write("planted", "someone else's");
    fs::create_symlink(outside / "linked save", _folder / "save");
    // The second link sits where this process would put its temporary file, so opening that name
    // without care would overwrite "planted".
    fs::create_symlink(outside / "planted", _folder / fmt::format("save.{}.tmp", getpid()));

    SettingsStore store(_folder / "save");
    EXPECT_EQ(store.GetInt("hammers"), 3) << "read through the link";
    store.SetInt("hammers", 4);
    store.Save();

    EXPECT_EQ(outside.Read("linked save"), Hammers(3));
    EXPECT_EQ(outside.Read("planted"), "someone else's");
    // symlink_status doesn't follow links, so this shows that the link itself was replaced; plain
    // status would report a regular file in either case.
    EXPECT_EQ(fs::symlink_status(_folder / "save").type(), fs::file_type::regular);
    EXPECT_EQ(SettingsStore(_folder / "save").GetInt("hammers"), 4);
}

TEST_F(SettingsStoreTest, ASaveThatIsNoRegularFileOrTooLargeIsSetAsideWhole) {
    // Opening a FIFO to read normally blocks until a writer comes, so a store that opened it in
    // the ordinary way would hang here. ASSERT_EQ leaves only this lambda, not the test.
    const auto fifo = [&] { ASSERT_EQ(mkfifo((_folder / "save").c_str(), 0600), 0); };
    // Reading /dev/zero never reaches an end, so a loader that reads until the end of the file
    // would not return.
    const auto zeros = [&] { fs::create_symlink("/dev/zero", _folder / "save"); };
    // Sparse, so that it takes no room: a readable line, then zero bytes.
    const auto large = [&] {
        _folder.Write("save", Hammers(2));
        // One byte over the limit, the smallest size that has to be refused.
        fs::resize_file(_folder / "save", SettingsStore::kMaxFileSize + 1);
    };
    // Each case has the function that makes the save, the file type expected of the copy and the
    // words expected in the log.
    const std::tuple<std::function<void()>, fs::file_type, std::string> cases[] = {
        {fifo, fs::file_type::fifo, "not a regular file"},
        {zeros, fs::file_type::symlink, "not a regular file"},
        {large, fs::file_type::regular, "larger than 4 MiB"},
    };
    for (const auto& [make, type, problem] : cases) {
        SCOPED_TRACE(problem);
        // Removing a link removes only the link, so /dev/zero itself is not touched.
        for (const std::string& name : Names()) fs::remove(_folder / name);
        _log.Clear();
        make();

        SettingsStore(_folder / "save").SetInt("sound", 1);

        // An assertion, because the next check reads the first error.
        ASSERT_EQ(_log.Errors().size(), 1);
        EXPECT_NE(_log.Errors()[0].find(fmt::format("save: {}) and was kept as", problem)), std::string::npos)
            << _log.Errors()[0];
        // The odd file is moved as it is: the copy of a link must still be a link.
        EXPECT_EQ(fs::symlink_status(_folder / "save.damaged-1").type(), type);
        EXPECT_EQ(SettingsStore(_folder / "save").GetInt("sound"), 1);
        EXPECT_EQ(Names(), (std::set<std::string>{"save", "save.damaged-1"}));
    }
    // The large file was the last case, so its copy is still here and must not have been cut
    // short.
    EXPECT_EQ(fs::file_size(_folder / "save.damaged-1"), SettingsStore::kMaxFileSize + 1);
}

TEST_F(SettingsStoreTest, ASaveTooLargeToBeReadBackIsNotWritten) {
    SettingsStore store(_folder / "save");
    store.SetInt("hammers", 5);
    store.Save();
    // The string alone fills the limit, and its key and quotes take the line past it.
    store.SetString("letter", std::string(SettingsStore::kMaxFileSize, 'a'));
    store.Save();

    EXPECT_EQ(_log.Count("would be larger than 4 MiB"), 1);
    // The refused save leaves the previous one whole, with its 5.
    EXPECT_EQ(_folder.Read("save"), Hammers(5));
}

// A watchdog, not a timing: the parse takes well under a second, where a cost that grew with the square of the
// members took minutes.
TEST_F(SettingsStoreTest, ALineOfAQuarterMillionMembersLoadsInLinearTime) {
    // The wanted member comes first, and m0 to m249999 follow it in the same object.
    std::string line = R"({"key":"hammers","int":9)";
    for (int member = 0; member < 250'000; ++member) line += fmt::format(R"(,"m{}":0)", member);
    _folder.Write("save", line + "}\n");

    const auto load = [&] {
        // If loading takes more than 30 seconds, SIGALRM kills the child, which then doesn't exit
        // with 9.
        alarm(30);
        // The value read becomes the exit code, so 9 proves both that loading ended and that it
        // was right.
        std::_Exit(SettingsStore(_folder / "save").GetInt("hammers"));
    };
    EXPECT_EXIT(load(), testing::ExitedWithCode(9), "");
}

TEST_F(SettingsStoreTest, FailedSaveIsReportedAndTriedAgain) {
    SettingsStore store(_folder / "data/save");
    store.SetInt("hammers", 5);
    // A plain file now has the name of the folder the save needs, so the folder can't be made.
    _folder.Write("data", "a file where the folder should be");
    store.Save();
    EXPECT_EQ(_log.Errors().size(), 1);

    std::filesystem::remove(_folder / "data");
    // Nothing was set since the failure, so a failed save must leave the values marked as unsaved
    // for this call to write them.
    store.Save();
    EXPECT_EQ(SettingsStore(_folder / "data/save").GetInt("hammers"), 5);
}

TEST_F(SettingsStoreTest, ALineNestedTooDeeplyIsDamageLikeAnyOther) {
    // 150,000 brackets each way would exhaust the stack of a parser that recurses without a limit.
    // The line stays far below the 4 MiB limit, so only its depth is at issue.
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
        // By default SIGXFSZ ends the process; ignored, it lets the write fail with "File too
        // large" instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // Sixteen bytes are fewer than even one line of this save.
        const rlimit limit{.rlim_cur = 16, .rlim_max = 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        SettingsStore store(_folder / "save");
        store.SetInt("hammers", 31);
        store.Save();
        // The child's log dies with it, so the count of failed writes leaves as the exit code.
        // _Exit runs no destructors, so the store makes no further attempt to save.
        std::_Exit(_log.Count("File too large"));
    };
    EXPECT_EXIT(startAndSave(), testing::ExitedWithCode(2), "");
    EXPECT_EQ(Names(), (std::set<std::string>{"save", "save.damaged-1"}));
    // The damaged file keeps its name until a replacement has been written in full.
    EXPECT_EQ(_folder.Read("save"), kDamaged);

    // With room on the disk again.
    SettingsStore(_folder / "save").SetInt("sound", 1);
    const SettingsStore store(_folder / "save");
    // 30 rather than 31, because the child's change never reached the disk.
    EXPECT_EQ(std::tuple(store.GetInt("gdpr_accepted"), store.GetInt("hammers"), store.GetInt("sound")),
              std::tuple(2, 30, 1));
    // The same damaged content was met twice, yet there is no "save.damaged-2".
    EXPECT_EQ(Names(), (std::set<std::string>{"save", "save.damaged-1"}));
    EXPECT_EQ(_folder.Read("save.damaged-1"), kDamaged);
}

// The child dies at its first step that changes the folder, then at its second, and so on until it finishes.
TEST_F(SettingsStoreTest, AStartKilledAtAnyStepLosesNothing) {
    for (const bool isDamaged : {true, false}) {
        bool isFinished = false;
        // Each round lets the child get one step further, until it exits by itself and ends the
        // loop.
        for (int step = 0; !isFinished; ++step) {
            SCOPED_TRACE(fmt::format("{} save, killed at step {}", isDamaged ? "a damaged" : "no", step));
            for (const std::string& name : Names()) fs::remove(_folder / name);
            if (isDamaged) _folder.Write("save", kDamaged);
            const auto startAndSave = [&] {
                int steps = 0;
                // The store calls this function with the name of each step that changes the
                // folder.
                SettingsStore store(_folder / "save", [&](std::string_view name) {
                    // With step 2, the calls that see 0 and 1 return and the third one kills the
                    // child.
                    if (steps++ < step) return;
                    // A file is the only trace that outlives SIGKILL, so the name of the step is
                    // left in the folder.
                    _folder.Write("killed-at", name);
                    std::raise(SIGKILL);
                });
                store.SetInt("hammers", 31);
                store.Save();
                // Leaves without the store's destructor, so the only saves are those of the
                // constructor and Save().
                std::_Exit(0);
            };
            // Runs in the parent, so the assignment reaches the loop's own flag. WTERMSIG has a
            // meaning only for a child that didn't exit by itself, hence the order.
            const auto finishesOrIsKilled = [&](int status) {
                return (isFinished = WIFEXITED(status)) || WTERMSIG(status) == SIGKILL;
            };
            EXPECT_EXIT(startAndSave(), finishesOrIsKilled, "");
            const std::string killedAt = fs::exists(_folder / "killed-at") ? _folder.Read("killed-at") : "";
            // The marker has to go before the names are compared.
            fs::remove(_folder / "killed-at");

            const SettingsStore next(_folder / "save");
            if (isDamaged) {
                EXPECT_EQ(next.GetInt("gdpr_accepted"), 2);
                // 30 if the child died before its own save took effect, 31 after that.
                EXPECT_GE(next.GetInt("hammers"), 30);
                EXPECT_EQ(Names(), (std::set<std::string>{"save", "save.damaged-1"}));
                EXPECT_EQ(_folder.Read("save.damaged-1"), kDamaged);
            } else {
                // What was written in full is taken up, even before its rename.
                EXPECT_EQ(next.GetInt("hammers"), killedAt == "write" ? 0 : 31) << killedAt;
                // Killed at "write", the child leaves nothing worth keeping, and the next start
                // clears the folder. After a complete run killedAt is empty, so 31 and one file
                // are expected.
                EXPECT_EQ(Names(), killedAt == "write" ? std::set<std::string>{} : std::set<std::string>{"save"});
            }
        }
    }
}

}  // namespace
}  // namespace Platform
