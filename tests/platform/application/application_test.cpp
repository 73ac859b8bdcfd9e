/*
 * Runs Application against small shell scripts that take the place of the system's opener, and
 * checks what reaches them, what is logged and what gets out to the console. Each script reports
 * back through files beside itself, and since it runs as a process of its own, the tests poll for
 * those files instead of reading them at once. The remaining tests check LanguageOfLocale against
 * a table of names, and Random for its bounds and for repeating itself by seed.
 */
#include "platform/application/application.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <set>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/files.h"
#include "base/log_capture.h"
#include "base/temporary_folder.h"
#include "platform/application/random.h"
#include "tests/support/poll_until.h"

namespace Platform {
namespace {

/// Sends what this process writes to its standard error into a file, for as long as it lives.
class StandardErrorCapture {
public:
    // Both members are initialized before the body runs, so the old standard error is already
    // saved when descriptor 2 is pointed at the file. The copy that dup2 makes is not
    // close-on-exec, so a program started meanwhile inherits it and its output lands in the file
    // too.
    explicit StandardErrorCapture(const std::filesystem::path& file)
        : _file(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)) {
        dup2(_file.Number(), STDERR_FILENO);
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
    // The body runs before the members are destroyed, so the saved descriptor is still open here.
    ~StandardErrorCapture() { dup2(_standardError.Number(), STDERR_FILENO); }

private:
    Base::FileDescriptor _standardError{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
    Base::FileDescriptor _file;
};

TEST(ApplicationTest, OnlyWebAndMailAddressesReachTheOpenerAndNoShellSeesThem) {
    const Base::LogCapture log;
    const Base::TemporaryFolder folder;
    // The script writes its first argument to one name and then renames it, so the poll below
    // can't find a half-written file.
    folder.Write("opener", "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.new\" && mv \"$0.new\" \"$0.out\"\n");
    std::filesystem::permissions(folder / "opener", std::filesystem::perms::owner_all);
    Application application(folder / "opener");

    for (const char* url : {"file:///etc/passwd", "--help", "", "javascript:go()", "https://a\nb"}) {
        application.OpenUrl(url);
    }
    EXPECT_EQ(log.Count("Refused"), 5);

    // A shell would run $(id) and split at the semicolon; arriving unchanged as one argument shows
    // that none took part. The capitals show that the scheme is matched whatever its case.
    application.OpenUrl("HTTPS://example.invalid/?a=$(id); b");
    ASSERT_TRUE(Testing::PollUntil([&] { return std::filesystem::exists(folder / "opener.out"); }));
    EXPECT_EQ(folder.Read("opener.out"), "HTTPS://example.invalid/?a=$(id); b");
}

TEST(ApplicationTest, AnAddressWithNoOpenerToTakeItIsOneWarning) {
    const Base::LogCapture log;
    const Base::TemporaryFolder folder;
    Application application(folder / "missing-opener");

    // Nothing polls after this call, so the failure to start must be logged before it returns.
    application.OpenUrl("https://example.invalid/store");

    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    EXPECT_EQ(log.Count("Can't open https://example.invalid/store: "), 1);
}

TEST(ApplicationTest, WhatAnOpenerSaysStaysOffTheConsoleAndAFailureIsOneWarning) {
    // Far more than a pipe holds, so that an opener that is not read while it runs never ends.
    constexpr const char* kChatter =
        "i=0; while [ $i -lt 10000 ]; do echo \"line $i\"; echo \"more $i\" >&2; i=$((i+1)); done\n";
    // An empty Warning stands for an opener that succeeds, whose chatter must leave no trace. In
    // the second case the carriage return and the escape character each become a space, so
    // "Killed\r\033[1m!" is logged as "Killed  [1m!" and can't steer a terminal.
    const struct {
        std::string Script, Warning;
    } cases[] = {
        {std::string("echo 'opener: no method available' >&2\n") + kChatter + "exit 3\n",
         "Can't open https://example.invalid/rate: {opener} ended with status 3: opener: no method available"},
        {std::string("printf 'Killed\\r\\033[1m!\\n' >&2\nkill -9 $$\n"),
         "Can't open https://example.invalid/rate: {opener} was ended by signal 9: Killed  [1m!"},
        {std::string("echo 'Opening in the browser'\n") + kChatter, ""},
    };

    for (const auto& [script, warning] : cases) {
        const Base::LogCapture log;
        const Base::TemporaryFolder folder;
        folder.Write("opener", "#!/bin/sh\necho $$ > \"$0.new\" && mv \"$0.new\" \"$0.pid\"\n" + script);
        std::filesystem::permissions(folder / "opener", std::filesystem::perms::owner_all);
        Application application(folder / "opener");
        int answer = 0;
        {
            const StandardErrorCapture capture(folder / "console");
            application.OpenUrl("https://example.invalid/rate");
            ASSERT_TRUE(Testing::PollUntil([&] {
                application.Poll();
                if (!std::filesystem::exists(folder / "opener.pid")) return false;
                // Signal 0 sends nothing and only asks whether the process exists. A zombie still
                // does, so ESRCH comes only once Poll has reaped the opener.
                answer = kill(std::stoi(folder.Read("opener.pid")), 0) != 0 ? errno : 0;
                return answer != 0;
            })) << script;
            // Polling on after the end must neither repeat the warning nor write to the console,
            // which is still captured here.
            for (int frame = 0; frame < 3; ++frame) application.Poll();
        }

        EXPECT_EQ(answer, ESRCH) << "the opener is reaped, not left a zombie";
        const std::string console = folder.Read("console");
        EXPECT_TRUE(console.empty()) << console.substr(0, 200);
        EXPECT_EQ(log.Errors(), std::vector<std::string>{});
        // The folder's path is known only at run time, so it is filled in here.
        const std::string expected =
            fmt::format(fmt::runtime(warning), fmt::arg("opener", (folder / "opener").string()));
        EXPECT_EQ(log.Count("[Application] Can't open"), warning.empty() ? 0 : 1) << script;
        if (!warning.empty()) EXPECT_EQ(log.Count(expected), 1) << expected;
    }
}

TEST(ApplicationTest, LocaleNamesGiveTheirLanguage) {
    using enum SystemLanguage;
    // "zh" alone differs from "zh_TW", and "kok_IN" would be mistaken for "ko" by a lookup that
    // reads just two letters.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ru_RU.UTF-8", Russian}, {"de@euro", German}, {"zh_TW.UTF-8", ChineseTraditional},
        {"zh", Chinese},          {"kok_IN", Unknown}, {"C.UTF-8", Unknown},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(RandomTest, SeedRepeatsItsNumbersAndTheyFillTheirRange) {
    Random random(7);
    Random twin(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(random.Range(-1, 2));
        // Drawn only to keep the twin in step, since each draw moves a generator on.
        twin.Range(-1, 2);
        // The width of this range doesn't fit an int, so a plain subtraction of the bounds would
        // overflow.
        EXPECT_EQ(random.Range(INT_MIN, INT_MAX), twin.Range(INT_MIN, INT_MAX));
    }
    // The upper bound is left out for integers: Range(-1, 2) gives -1, 0 or 1. An empty range,
    // such as 4 to 4, gives its lower bound.
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(4, 4), 4);

    for (int draw = 0; draw < 200; ++draw) {
        // Within 2 of 6 means from 4 to 8, with both ends allowed.
        EXPECT_NEAR(random.Range(4.0f, 8.0f), 6.0f, 2.0f);
        EXPECT_LE(glm::length(random.InsideUnitCircle()), 1.0f);
    }
}

}  // namespace
}  // namespace Platform
