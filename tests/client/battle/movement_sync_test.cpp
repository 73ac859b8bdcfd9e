/*
 * Checks two sides of character movement: which transforms a client sends, and how timestamped
 * samples are blended into a position. The sending tests report transforms to
 * CharacterUpdateManager, move a manual clock by one interval and look at the last event that the
 * callback caught. The blending tests write samples into InterpolationManager and read it at a
 * render time that the fixture supplies. Real time matters only in the test of Stop, as a short
 * bounded wait.
 */
#include <future>
#include <latch>

#include <gtest/gtest.h>

#include "base/log_capture.h"
#include "base/manual_time.h"
#include "client/battle/movement_sync/character_transform_data_provider.h"
#include "client/battle/movement_sync/character_update_manager.h"
#include "client/battle/room_flow/server_time_manager.h"
#include "client/network/room/connection_status_provider.h"
#include "shared/model/room/events.h"
#include "tests/support/recording_logger.h"

namespace Code::Battle {
namespace {

using namespace Shared::Data;
using namespace std::chrono_literals;
using Velmor::VelmorClientStatus;

constexpr auto kSecondFigure = static_cast<ZararoType>(1);

TransformMap At(float x, int yaw = 0) {
    return {{ZararoType::Captain, {Position(x, 0, 0), yaw}}};
}

class TransformSyncTest : public testing::Test {
protected:
    using Indexes = std::vector<int>;

    TransformSyncTest() { SetStatus(VelmorClientStatus::InRoom); }

    void SetStatus(VelmorClientStatus status) { Status.OnStatusChanged(VelmorClientStatus::Offline, status); }
    void Start() {
        Manager.Start(50,
                      [this](const Velmor::EventBase& eve) { Last = Velmor::MessageCast<TransformSyncEvent>(eve); });
    }

    /// The characters that the next pass sends.
    Indexes NextPass() {
        // Clearing the last event first makes an empty result mean that this pass sent nothing.
        // The clock then moves by the same 50 ms that Start gives as the interval.
        Last = {};
        Time.Advance(50ms);
        Indexes indexes;
        for (const TransformData& transform : Last.Transforms) indexes.push_back(transform.CharacterIndex);
        return indexes;
    }

    Base::ManualTime Time;
    Testing::RecordingLogger Logger;
    Velmor::TaskScheduler Scheduler{Logger};
    Network::ConnectionStatusProvider Status;
    TransformSyncEvent Last;
    // Declared after the scheduler, the logger and the status that it is given, so it is destroyed
    // before them.
    CharacterUpdateManager Manager{Scheduler, Logger, Status};
};

TEST_F(TransformSyncTest, OnlyWhatChangedIsSentAndASlowDriftAddsUp) {
    Start();
    Manager.UpdateCharacterPosition(7, At(0), false);
    Manager.UpdateCharacterPosition(3, At(0), false);
    EXPECT_EQ(NextPass(), (Indexes{7, 3}));

    // Each report is compared with the transform last sent, not with the one last reported.
    // Starting from 0, the reports 0.0004 and 0.0008 stay unsent and 0.0012 goes out, though each
    // step is equally small. One degree of yaw is enough to send, and Force sends without a
    // change.
    const struct {
        TransformMap Report;
        bool Force;
        bool IsSent;
    } steps[] = {{At(0.0004f), false, false}, {At(0.0008f), false, false},   {At(0.0012f), false, true},
                 {At(0.0012f), false, false}, {At(0.0012f, 1), false, true}, {At(0.0012f, 1), true, true}};
    for (const auto& step : steps) {
        Manager.UpdateCharacterPosition(3, step.Report, step.Force);
        EXPECT_EQ(NextPass(), step.IsSent ? Indexes{3} : Indexes{}) << "step " << &step - steps;
    }

    // A figure that the character's earlier reports lacked is left out of the message, while the
    // Captain from the same report is sent with its new position.
    TransformMap grown = At(5);
    grown.Add(kSecondFigure, {Position(1, 1, 1), 0});
    Manager.UpdateCharacterPosition(3, grown, false);
    ASSERT_EQ(NextPass(), Indexes{3});
    EXPECT_EQ(Last.Transforms[0].RidiverTransforms.Keys(), std::vector{ZararoType::Captain});
    EXPECT_EQ(CaptainPosition(Last.Transforms[0].RidiverTransforms)->X, 5);
}

TEST_F(TransformSyncTest, ChangesWaitOutsideARoomAndNoneFollowsStop) {
    Start();
    SetStatus(VelmorClientStatus::Disconnected);
    Manager.UpdateCharacterPosition(1, At(1), false);
    EXPECT_EQ(NextPass(), Indexes{});
    SetStatus(VelmorClientStatus::InRoom);
    EXPECT_EQ(NextPass(), Indexes{1});

    Manager.UpdateCharacterPosition(1, At(2), false);
    Manager.Stop();
    EXPECT_EQ(NextPass(), Indexes{});
    // A pass that the timer had begun before the stop.
    Manager.Sync();
    EXPECT_TRUE(Last.Transforms.empty());
}

TEST_F(TransformSyncTest, StopWaitsForASendThatIsUnderWay) {
    std::latch sending(1);
    std::promise<void> stopped;
    bool stoppedDuringTheSend = true;
    // Holds the send open for up to 30 ms and watches whether Stop returns meanwhile. If Stop
    // waits, the time runs out and the result is false; an early return would let the promise be
    // set in time and give true. The limit keeps the two threads from blocking each other for
    // good. The future can be taken only once, so one send is the most this callback can serve.
    Manager.Start(50, [&](const Velmor::EventBase&) {
        sending.count_down();
        stoppedDuringTheSend = stopped.get_future().wait_for(30ms) == std::future_status::ready;
    });
    Manager.UpdateCharacterPosition(1, At(1), false);

    std::thread pass([this] { Manager.Sync(); });
    sending.wait();
    Manager.Stop();
    stopped.set_value();
    // Joining first also makes the callback's write to the flag visible to this thread.
    pass.join();

    EXPECT_FALSE(stoppedDuringTheSend);
}

class InterpolationTest : public testing::Test, public IServerTimeManager {
protected:
    void Initialize(float /*firstTimeStamp*/) override {}
    float GetServerTimeWithRenderDelay() const override { return _renderTime; }

    std::optional<LerpedTransformMap> FiguresAt(float renderTime) {
        _renderTime = renderTime;
        return Manager.TryGetInterpolatedTransform(1);
    }
    std::optional<float> XAt(float renderTime) {
        const auto figures = FiguresAt(renderTime);
        return figures ? std::optional(figures->At(ZararoType::Captain).Position.x) : std::nullopt;
    }

    InterpolationManager Manager{*this};

private:
    float _renderTime = 0;
};

TEST_F(InterpolationTest, BlendsOnlyBetweenSamplesWhateverOrderTheyCameIn) {
    EXPECT_EQ(XAt(1000), std::nullopt);
    Manager.WriteCharacterTransform(1, At(20), 1100);
    Manager.WriteCharacterTransform(1, At(0), 900);
    Manager.WriteCharacterTransform(1, At(99), 1000);
    // A second sample with the same timestamp replaces the first; with 99 the blend at 1050 could
    // not be 15.
    Manager.WriteCharacterTransform(1, At(10), 1000);

    EXPECT_EQ(XAt(899), std::nullopt);
    // A blend needs one sample at or before the render time and one after it, so the newest sample
    // alone gives nothing. At 1050 the pair is 10 and 20, hence 15, and that read drops the sample
    // of 900.
    EXPECT_EQ(XAt(1100), std::nullopt);
    EXPECT_EQ(XAt(1050), 15);
    EXPECT_EQ(XAt(950), std::nullopt) << "the samples before the base are dropped";
    EXPECT_EQ(XAt(1000), 10);

    Manager.WriteCharacterTransform(1, At(30), 1200);
    EXPECT_EQ(XAt(1100), 20);
    Manager.ClearCharacterTransforms(1);
    EXPECT_EQ(XAt(1100), std::nullopt);
}

TEST_F(InterpolationTest, TurnsTheShortWayAndKeepsEveryWholeAngle) {
    const auto halfway = [this](int from, int to) {
        Manager.Dispose();
        Manager.WriteCharacterTransform(1, At(0, from), 0);
        Manager.WriteCharacterTransform(1, At(0, to), 100);
        return FiguresAt(50).value().At(ZararoType::Captain).RotationYEuler;
    };
    // From 350 to 10 the short way is 20 degrees up, so the middle is 360, which wraps to 0. From
    // 20 to 300 it is 80 down, to -20 and so 340. From 90 to 181 the middle is 135.5, and the
    // fraction is dropped.
    EXPECT_EQ(halfway(350, 10), 0);
    EXPECT_EQ(halfway(20, 300), 340);
    EXPECT_EQ(halfway(90, 181), 135);
    // Since fractions are dropped, a blend that landed slightly under a whole angle would come out
    // one degree short.
    for (int yaw = 0; yaw < 360; ++yaw) EXPECT_EQ(halfway(yaw, yaw), yaw);
}

TEST_F(InterpolationTest, AFigureNeedsAPositionInBothSamples) {
    TransformMap first = At(0);
    first.Add(kSecondFigure, {Position(1, 1, 1), 0});
    TransformMap second = At(1);
    second.Add(kSecondFigure, {std::nullopt, 0});
    Manager.WriteCharacterTransform(1, first, 0);
    Manager.WriteCharacterTransform(1, second, 100);

    EXPECT_EQ(FiguresAt(50).value().Keys(), std::vector{ZararoType::Captain});

    const Base::LogCapture log;
    CharacterTransformDataProvider provider(Manager);
    ASSERT_NE(provider.TryGetTransformData(1), nullptr);
    EXPECT_EQ(provider.TryGetInterpolatedCharacterTransformData(2), nullptr);
    EXPECT_TRUE(log.Errors().empty());
    // Both lookups give null for an unknown character, but only this one logs a message.
    EXPECT_EQ(provider.TryGetTransformData(2), nullptr);
    EXPECT_EQ(log.Count("character at index '2' failed"), 1);
}

}  // namespace
}  // namespace Code::Battle
