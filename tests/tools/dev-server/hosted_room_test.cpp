/*
 * Checks how much a room lets pile up while it can't work. The log serves as both brake and gauge:
 * an attack by an unknown character makes the rules log an error, HoldingLog blocks the room
 * inside that very line, and the lines counted later tell how many messages were taken in or
 * dropped. A test calls HoldUp, sends more than the room may keep, and then calls ReleaseAndDrain
 * before it counts.
 */
#include "tools/dev-server/hosted_room.h"

#include <condition_variable>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "framework/logging/console_logger.h"
#include "framework/rooms/room_flow_messages.h"
#include "shared/model/room/events.h"
#include "shared/model/storage/storage_container.h"
#include "tests/support/poll_until.h"
#include "tests/support/small_catalogue.h"

namespace DevServer {
namespace {

using Testing::PollUntil;

/// Keeps the room's error lines, and holds up the room, whose lock the rules hold while they log, at the line that
/// holds a given text until `Release`.
class HoldingLog final : public Velmor::LineLogger {
public:
    HoldingLog()
        : LineLogger(Velmor::LogLevel::Error, [this](Base::Log::Level, std::string_view line) { Keep(line); }) {}

    void HoldAt(std::string text) {
        const std::scoped_lock lock(_mutex);
        _holdAt = std::move(text);
    }
    bool IsHolding() const {
        const std::scoped_lock lock(_mutex);
        return _isHolding;
    }
    void Release() {
        const std::scoped_lock lock(_mutex);
        // With no text set the waiting line goes on, and later lines with the same text pass
        // without stopping.
        _holdAt.reset();
        _released.notify_all();
    }
    int Count(std::string_view text) const {
        const std::scoped_lock lock(_mutex);
        return static_cast<int>(
            std::ranges::count_if(_lines, [&](const auto& line) { return line.find(text) != std::string::npos; }));
    }

private:
    std::string Join(std::string_view sourceName, std::string_view action, std::string_view message) const override {
        return fmt::format("{}.{}: {}", sourceName, action, message);
    }
    void Keep(std::string_view line) {
        std::unique_lock lock(_mutex);
        // The line is kept before the wait, so Count already includes the one that holds the room
        // up.
        _lines.emplace_back(line);
        if (!_holdAt || line.find(*_holdAt) == std::string_view::npos) return;
        _isHolding = true;
        // The wait gives up the mutex, so the test can still call IsHolding, Count and Release
        // meanwhile.
        _released.wait(lock, [this] { return !_holdAt; });
        _isHolding = false;
    }

    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::vector<std::string> _lines;
    std::optional<std::string> _holdAt;
    bool _isHolding = false;
};

class Nobody final : public Velmor::IPeerSender {
public:
    void Send(const Velmor::IPacketInfo&) override {}
    int Mtu() const override { return 1200; }
};

/// One room of two seats, on the real rules and the pool, whose members the test makes up.
class HostedRoomTest : public testing::Test {
protected:
    static constexpr int kSeats = 2;
    static constexpr std::string_view kTaken = "can not find character";
    static constexpr std::string_view kDropped = "drops what comes next";

    // A failed assertion can leave the room blocked in the log. It is let go here, before the
    // members are destroyed, since Room goes first and Log last.
    ~HostedRoomTest() override { Log.Release(); }

    static Velmor::PropertyDictionary JoinProperties(const std::string& name) {
        namespace Key = Shared::Gameplay::JoinProperty;
        return {{Key::BackendId, 1}, {Key::BoostersList, ""}, {Key::PlayerId, name + "-id"}, {Key::Nickname, name}};
    }

    Base::Guid Join(const std::string& name) {
        const Base::Guid session = Base::Guid::NewGuid();
        Room.Join(session, std::make_shared<Nobody>(), JoinProperties(name),
                  {std::make_shared<Velmor::JoinRoomResponse>(), [](const std::exception&) {}});
        return session;
    }

    /// An attack by a character that the room doesn't know, which its rules take in and log.
    void Attack(const Base::Guid& session, int attacker, std::size_t length = 16) {
        auto attack = std::make_shared<Shared::Data::AttackEvent>();
        attack->CharacterIndex = attacker;
        // The length is only stated, and the message itself stays small, so a test can fill the
        // room's byte budget cheaply.
        Room.Receive(std::move(attack), length, session, "a member");
    }

    void HoldUp(const Base::Guid& session) {
        Log.HoldAt(fmt::format("character {}", kHolder));
        Attack(session, kHolder);
        ASSERT_TRUE(PollUntil([&] { return Log.IsHolding(); }));
    }

    /// Lets the room go on, and waits until it has taken in that many messages, and then one more.
    void ReleaseAndDrain(const Base::Guid& session, int taken) {
        Log.Release();
        ASSERT_TRUE(PollUntil([&] { return Log.Count(kTaken) >= taken; }));
        const std::string last = fmt::format("character {}", kLast);
        // The log keeps lines from earlier rounds, so the last message is recognised by a rise in
        // the count, not by being there.
        const int before = Log.Count(last);
        // Sent only after the others have been taken in, so there is space for it again.
        Attack(session, kLast);
        ASSERT_TRUE(PollUntil([&] { return Log.Count(last) > before; }));
    }

    // Neither number may be reached by the flood's 1000 + index, or a flood message would pass for
    // the holder or the last one.
    static constexpr int kHolder = 424'242;
    static constexpr int kLast = 999'999;

    // The order matters: the schedulers use the log, and the room uses all three members before
    // it.
    HoldingLog Log;
    Velmor::TaskSchedulerFactory Schedulers{Log};
    Shared::Data::FixedStorageContainer Storage{Testing::SmallCatalogue::Load()};
    HostedRoom Room{{Log, Schedulers, Storage}, Base::Guid::NewGuid(), Testing::SmallCatalogue::kOnline, kSeats};
};

TEST_F(HostedRoomTest, ARoomThatIsHeldUpKeepsNoMoreOfAMembersMessagesThanItsBoundsAllow) {
    const Base::Guid ann = Join("Ann");
    // The second length makes each message cost a quarter of the budget, given that it divides by
    // four. Then 4 are kept of 12 sent and 8 are dropped, and with the holder and the last message
    // 6 are taken in.
    for (const std::size_t length : {std::size_t{16}, HostedRoom::kBytesWaiting / 4 - HostedRoom::kCostOfAMessage}) {
        SCOPED_TRACE(length);
        const int kept = static_cast<int>(HostedRoom::kBytesWaiting / (length + HostedRoom::kCostOfAMessage));
        const int sent = 3 * kept;
        // Both counts start from what the log already holds, because the loop runs twice on one
        // room.
        const int taken = Log.Count(kTaken);
        const int dropped = Log.Count(kDropped);
        HoldUp(ann);
        for (int index = 0; index < sent; ++index) Attack(ann, 1000 + index, length);
        ReleaseAndDrain(ann, taken + 1 + kept);

        EXPECT_EQ(Log.Count(kTaken), taken + 1 + kept + 1) << "the one that held it up, those kept, and the last";
        EXPECT_EQ(Log.Count(kDropped), dropped + sent - kept);
    }
}

TEST_F(HostedRoomTest, ARoomThatIsHeldUpAdmitsNoMoreJoinsThanItHasSeats) {
    const Base::Guid ann = Join("Ann");
    HoldUp(ann);
    // Each of the two leaves again at once, but while the room is held up their joins still count,
    // and two waiting joins are as many as there are seats.
    for (const std::string name : {"Bob", "Cy"}) {
        EXPECT_TRUE(Room.Admits(JoinProperties(name)));
        Room.Leave(Join(name), {}, "a member");
    }
    EXPECT_FALSE(Room.Admits(JoinProperties("Eve")));

    // Only the holder's line is awaited here, as joins and leaves log no such error. Once the last
    // message is through, the joins no longer wait and Eve may come in.
    ReleaseAndDrain(ann, 1);
    EXPECT_TRUE(Room.Admits(JoinProperties("Eve")));
}

}  // namespace
}  // namespace DevServer
