#include "platform/application/application.h"

#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/log_capture.h"
#include "base/temporary_folder.h"
#include "platform/application/random.h"
#include "tests/support/poll_until.h"

namespace Platform {
namespace {

TEST(ApplicationTest, OnlyWebAndMailAddressesReachTheOpenerAndNoShellSeesThem) {
    const Base::LogCapture log;
    const Base::TemporaryFolder folder;
    folder.Write("opener", "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.new\" && mv \"$0.new\" \"$0.out\"\n");
    std::filesystem::permissions(folder / "opener", std::filesystem::perms::owner_all);
    Application application(folder / "opener");

    for (const char* url : {"file:///etc/passwd", "--help", "", "javascript:go()", "https://a\nb"}) {
        application.OpenUrl(url);
    }
    EXPECT_EQ(log.Count("Refused"), 5);

    application.OpenUrl("HTTPS://example.invalid/?a=$(id); b");
    ASSERT_TRUE(Testing::PollUntil([&] { return std::filesystem::exists(folder / "opener.out"); }));
    EXPECT_EQ(folder.Read("opener.out"), "HTTPS://example.invalid/?a=$(id); b");
}

TEST(ApplicationTest, AnAddressWithNoOpenerToTakeItIsOneWarning) {
    const Base::LogCapture log;
    const Base::TemporaryFolder folder;
    Application application(folder / "missing-opener");

    application.OpenUrl("https://example.invalid/store");

    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    EXPECT_EQ(log.Count("Can't open https://example.invalid/store: "), 1);
}

TEST(ApplicationTest, LocaleNamesGiveTheirLanguage) {
    using enum SystemLanguage;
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
        twin.Range(-1, 2);
        EXPECT_EQ(random.Range(INT_MIN, INT_MAX), twin.Range(INT_MIN, INT_MAX));
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(4, 4), 4);

    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_NEAR(random.Range(4.0f, 8.0f), 6.0f, 2.0f);
        EXPECT_LE(glm::length(random.InsideUnitCircle()), 1.0f);
    }
}

}  // namespace
}  // namespace Platform
