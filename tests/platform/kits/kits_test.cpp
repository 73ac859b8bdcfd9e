/*
 * Drives a placeholder ad kit on a clock that the test moves by hand, and a file-based analytics
 * kit whose output is read back from a temporary folder. The ad fixture turns the kit's events
 * into words in one list, so a test compares a whole sequence at once. The analytics tests look at
 * the exact line written, the size limit with its rotation, and paths that must not be written
 * through.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/files.h"
#include "base/log_capture.h"
#include "base/main_thread.h"
#include "base/manual_time.h"
#include "base/temporary_folder.h"
#include "platform/kits/analytics_kit.h"
#include "platform/kits/placeholder_ad_kit.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using Notices = std::vector<std::string>;

// Starts each test with both kinds of ad loaded and an empty list of notices, as a load that
// succeeds leaves no word in it.
class AdKitTest : public testing::Test {
protected:
    AdKitTest() {
        // Both kinds write to the same list, so a word tells what happened but not to which ad.
        for (IFullScreenAds* ads : {&_kit.Rewarded(), &_kit.Interstitial()}) {
            const FullScreenAdEvents& events = ads->Events();
            Record(events.Displayed, "displayed");
            Record(events.RewardReceived, "reward");
            Record(events.Hidden, "hidden");
            // Failures are noted by the name of their code, so a load without an ad to give
            // appears as "NoFill".
            for (const auto* failure : {&events.LoadFailed, &events.DisplayFailed}) {
                _connections += failure->Connect([this](auto&, auto code) { _notices.push_back(AdErrorName(code)); });
            }
        }
        _kit.Initialize();
        _kit.Rewarded().Load("rewarded");
        _kit.Interstitial().Load("interstitial");
        Advance(1s);
    }

    void Record(const FullScreenAdEvents::Notice& notice, std::string name) {
        // The name is captured by value because the handler outlives this call.
        _connections += notice.Connect([this, name](auto&, auto&) { _notices.push_back(name); });
    }

    // Pumps before it moves the clock, so that work already waiting for the main thread runs at
    // the old time. Nothing pumps afterwards, so whatever falls due within the span has to come
    // from the clock's own move.
    void Advance(Base::TimeSpan span) {
        _mainThread.Pump();
        _time.Advance(span);
    }

    Base::ManualTime _time;
    Base::MainThread _mainThread;
    PlaceholderAdKit _kit;
    Notices _notices;
    // Members are destroyed in reverse order, so the connections go before the list and the kit
    // that their handlers join.
    Base::Connections _connections;
};

TEST_F(AdKitTest, CardWatchedToItsEndRewardsBeforeItHides) {
    _kit.Rewarded().Show("rewarded");
    EXPECT_TRUE(_notices.empty()) << "no answer inside the call";
    // Showing uses up the loaded ad at once, before the card has been seen.
    EXPECT_FALSE(_kit.Rewarded().IsReady("rewarded"));

    Advance(1s);
    // The card lasts three seconds: one has passed and two are left, which the next step uses up
    // exactly.
    EXPECT_FLOAT_EQ(_kit.ShowingCard().value().SecondsLeft, 2);
    Advance(2s);

    EXPECT_EQ(_notices, (Notices{"displayed", "reward", "hidden"}));
    EXPECT_FALSE(_kit.ShowingCard());
}

TEST_F(AdKitTest, CardClosedEarlyGivesNoReward) {
    _kit.Rewarded().Show("rewarded");
    _kit.CloseCard();
    // Far longer than the card would have run, so a reward that was merely late would show up.
    Advance(10s);

    EXPECT_EQ(_notices, (Notices{"displayed", "hidden"}));
}

// The rewarded ad is loaded but finds a card in its way, while the interstitial has been used up
// and is refused as not ready, although its card still shows. The failed load is answered before
// that card ends.
TEST_F(AdKitTest, EveryRefusalIsAnsweredWithItsCode) {
    _kit.Interstitial().Show("interstitial");
    _kit.Rewarded().Show("rewarded");
    _kit.Interstitial().Show("interstitial");
    _kit.FailLoads(AdErrorCode::NoFill);
    _kit.Rewarded().Load("rewarded");
    Advance(10s);

    EXPECT_EQ(_notices,
              (Notices{"displayed", "FullscreenAdAlreadyShowing", "FullscreenAdNotReady", "NoFill", "hidden"}));
}

TEST(AnalyticsKitTest, EventsAreLinesInABoundedFileThatHoldsNoSecret) {
    const Base::ManualTime time;
    const Base::TemporaryFolder folder;
    FileAnalyticsKit kit(folder / "events", 1000);
    // Dropped rather than kept for later: the file read below begins with the event reported after
    // Start.
    kit.ReportEvent("too early");
    kit.Start({.ApiKey = "secret"});

    kit.ReportEvent("gdpr", {{"success", true}, {"region", "EUR"}, {"time", 1.5f}});
    EXPECT_EQ(folder.Read("events"), R"({"time":"2025-06-01T12:00:00.0000000Z","event":"gdpr",)"
                                     R"("parameters":{"success":true,"region":"EUR","time":1.5}})"
                                     "\n");

    // A hundred lines are far more than two files of 1000 bytes can hold, so this rotates
    // repeatedly and old events are lost.
    for (int count = 0; count < 100; ++count)
        kit.ReportRevenue({.ReceiptData = "secret", .ReceiptSignature = "secret"});
    for (const char* name : {"events", "events.1"}) {
        const std::string content = folder.Read(name);
        EXPECT_LE(content.size(), 1000);
        EXPECT_EQ(content.find("secret"), std::string::npos);
    }
}

TEST(AnalyticsKitTest, NothingIsWrittenThroughALinkOrIntoASpecialFile) {
    const Base::LogCapture log;
    const Base::TemporaryFolder folder;
    const Base::TemporaryFolder outside;
    outside.Write("theirs", "");
    std::filesystem::create_symlink(outside / "theirs", folder / "linked");
    // Opening a fifo for writing normally waits for a reader, and there is none here, so a kit
    // that did so would hang the test.
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    // Full, so that the first event rotates it; the rename replaces the link that stands by the second name.
    folder.Write("full", std::string(1000, 'a'));
    std::filesystem::create_symlink(outside / "theirs", folder / "full.1");

    // Two events for each kit tell an error logged once per file from one logged per event. Only
    // "full" takes them, as two lines in a fresh file.
    for (const char* name : {"linked", "fifo", "full"}) {
        FileAnalyticsKit kit(folder / name, 1000);
        kit.Start({});
        kit.ReportEvent("gdpr");
        kit.ReportEvent("gdpr");
    }

    EXPECT_EQ(outside.Read("theirs"), "");
    EXPECT_EQ(log.Errors().size(), 2) << "once for each file that can't take events";
    EXPECT_EQ(std::ranges::count(folder.Read("full"), '\n'), 2);
    EXPECT_EQ(folder.Read("full.1"), std::string(1000, 'a'));
}

}  // namespace
}  // namespace Platform
