/*
 * Runs the ping and frame rate probes in a world whose time the tests advance themselves. A
 * scripted room feeds round-trip times to the ping probe and counts the questions, which reveals
 * how many samplers are at work. The frame rate probe only needs frames, either the regular ones
 * or a run of slow ones.
 */
#include <gtest/gtest.h>

#include "client/network/room/room_api.h"
#include "client/services/probes/fps_provider.h"
#include "client/services/probes/ping_provider.h"
#include "tests/support/test_world.h"

namespace Code::Services {
namespace {

using namespace std::chrono_literals;

/// Answers with the next of its round-trip times.
struct Room final : Network::IRoomApi {
    // Asking more often than there are scripted times throws std::out_of_range, so a surplus
    // sampler cannot go unnoticed. Asked is mutable because this method is const.
    int GetRtt() const override { return Times.at(Asked++); }

    Base::Task<> Connect(int, std::string, std::string, std::function<void()>, std::vector<int>) override {
        throw Unused();
    }
    Base::Task<> Disconnect() override { throw Unused(); }
    std::optional<Base::Guid> RoomId() const override { throw Unused(); }
    bool HasJoined() const override { throw Unused(); }
    void UnregisterOperationHandler(Base::Guid) override { throw Unused(); }
    void SendEvent(const Velmor::EventBase&) override { throw Unused(); }
    Base::Guid RegisterHandler(const Velmor::MessageType&, Velmor::MessageCallback, bool) override { throw Unused(); }
    Base::Task<Response> Request(const Velmor::RequestBase&, const Velmor::MessageType&) override { throw Unused(); }

    using Unused = Base::NotImplementedError;
    std::vector<int> Times;
    mutable std::size_t Asked = 0;
};

class ProbesTest : public testing::Test, public Testing::TestWorld {
protected:
    ProbesTest() {
        Services().Bind<Network::IRoomApi>().ToInstance(_room);
        Services().Inject(*_ping);
        Services().Inject(_fps);
    }

    // Frames of 200 ms amount to 5 a second, so ten of them make a slow stretch of two seconds.
    void Crawl(int frames) {
        for (int i = 0; i < frames; ++i) {
            Time.Advance(200ms);
            World.Frame();
        }
    }

    // Declared before both probes and so destroyed after them; the ping probe still has its room
    // while it is being torn down.
    Room _room;
    // Optional so that a test can destroy the probe while the world runs on.
    std::optional<PingProvider> _ping{std::in_place};
    FpsProvider _fps;
};

TEST_F(ProbesTest, ThePingIsTheMedianOfTheLastTenSamples) {
    // Sorted, the first case is 40, 60, 80, 200 and yields the upper middle, 80, while two samples
    // yield the lower one, 40. In the third, the last ten samples are 1 to 10 and yield 6, but the
    // maximum still counts the 900 that came before them.
    const std::tuple<std::vector<int>, int, int> cases[] = {
        {{40, 200, 60, 80}, 80, 200},
        {{40, 200}, 40, 200},
        {{900, 900, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 6, 900},
        {{0}, 0, 0},
    };
    for (const auto& [times, median, max] : cases) {
        _room.Times = times;
        _room.Asked = 0;
        // Starting again without Stop replaces the running sampler and forgets old samples: the
        // last case reports a maximum of 0 after the 900 before it.
        _ping->Start();
        // The first sample is taken at once and the others a second apart, so 4 samples need 3
        // seconds. The extra 500 ms keeps the check clear of the next one.
        Advance((std::ssize(times) - 1) * 1s + 500ms);
        EXPECT_EQ(_ping->GetMedianPing(), median);
        EXPECT_EQ(_ping->MaxPing(), max);
        EXPECT_EQ(_room.Asked, times.size()) << "a restart leaves one sampler";
    }
}

TEST_F(ProbesTest, AStoppedOrDestroyedProbeLeavesTheRoomAlone) {
    _room.Times.resize(10);
    _ping->Start();
    _ping->Stop();
    Advance(2s);
    _ping->Start();
    _ping.reset();
    Advance(2s);

    // One sample for each Start and none during the seconds after Stop or after destruction.
    EXPECT_EQ(_room.Asked, 2);
}

TEST_F(ProbesTest, OneSlowStretchIsOneSpike) {
    _fps.Start();
    EXPECT_EQ(_fps.GetFromStartAvgFps(), 0) << "no time has passed";
    Advance(2s);
    EXPECT_NEAR(_fps.GetFromStartAvgFps(), 50, 1);
    EXPECT_EQ(_fps.CountSpike(), 0);

    for (int stretch = 0; stretch < 3; ++stretch) {
        Crawl(10);
        Advance(8200ms);
    }
    // Only 2 + 3 * 10.2 = 32.6 seconds have passed, and the count is not scaled up to a full
    // minute.
    EXPECT_EQ(_fps.GetAvgSpikePerMinute(), 3);

    _fps.Stop();
    Crawl(10);
    Advance(55s);
    // Time keeps counting after Stop: 3 spikes in 32.6 + 57 = 89.6 seconds are about 2.01 a
    // minute, reported as 2.
    EXPECT_EQ(_fps.GetAvgSpikePerMinute(), 2);
}

}  // namespace
}  // namespace Code::Services
