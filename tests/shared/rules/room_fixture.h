#pragma once

#include <thread>

#include <gtest/gtest.h>

#include "base/manual_time.h"
#include "base/type_name.h"
#include "shared/model/random/random.h"
#include "shared/model/storage/storage_container.h"
#include "tests/support/poll_until.h"
#include "tests/support/recording_logger.h"
#include "tests/support/room_host.h"
#include "tests/support/room_view.h"
#include "tests/support/small_catalogue.h"
#include "tests/support/wire.h"

namespace Shared::Gameplay {

using namespace Data;
using namespace Testing::SmallCatalogue;
using namespace std::chrono_literals;
using Testing::ErrorOf;

// Clients. Those who join in this order get these numbers as their player indexes too.
inline constexpr int kAnn = 0;
inline constexpr int kBob = 1;
inline constexpr int kCat = 2;
/// Never joins.
inline constexpr int kStranger = 77;

inline constexpr auto kBroadcastPeriod = 100ms;

/// The manual clock, the small catalogue, and a record of what was sent. An error that no test takes fails the test.
class RulesFixture : public testing::Test {
protected:
    struct Delivery {
        std::unique_ptr<Velmor::MessageBase> Message;
        Testing::Audience Audience;
    };

    RulesFixture() { SeedRandomSources(1); }
    void TearDown() override { EXPECT_EQ(Errors(), ""); }

    DataStorage& Tables() { return *_storage.GetStorage(); }
    std::string Errors() { return _logger.TakeErrors(); }
    void Advance(Base::TimeSpan span) { _time.Advance(span); }

    /// The messages of a class that have reached `client` since the last call.
    template <class Message>
    std::vector<Message> Sent(int client = kAnn) {
        std::vector<Message> messages;
        std::erase_if(_outbox, [&](const Delivery& delivery) {
            const auto* message = dynamic_cast<const Message*>(delivery.Message.get());
            if (!message || !delivery.Audience.Includes(client)) return false;
            messages.push_back(*message);
            return true;
        });
        return messages;
    }

    /// The same, where there must be exactly one.
    template <class Message>
    Message SentOnce(int client = kAnn) {
        const std::vector<Message> messages = Sent<Message>(client);
        if (messages.size() == 1) return messages.front();
        throw Base::Error(fmt::format("{} of {} were sent", messages.size(), Base::TypeName<Message>()));
    }

    /// Advances the clock on another thread, and returns once the timers have run or one is stuck behind a lock.
    [[nodiscard]] std::jthread AdvanceElsewhere(Base::TimeSpan span) {
        const auto isDone = std::make_shared<std::atomic<bool>>();
        std::jthread clock([this, span, isDone] {
            Advance(span);
            *isDone = true;
        });
        int seenRunning = 0;
        EXPECT_TRUE(Testing::PollUntil([&] {
            seenRunning += Velmor::PendingTask::GetExecutingActionsCount();
            return *isDone || seenRunning >= 10;
        }));
        return clock;
    }

    Base::ManualTime _time;
    Testing::RecordingLogger _logger;
    FixedStorageContainer _storage{Load()};
    std::vector<Delivery> _outbox;
};

/// A room that is driven through its bridge alone. A test may edit the tables before it calls `Start`.
class RoomTest : public RulesFixture {
protected:
    void Start(std::optional<int> mode = kOnline) {
        Tables().FillRelatedEntities();
        _host->Start(mode);
    }

    void Send(int client, const Velmor::MessageBase& message) { _host->Receive(client, message); }

    template <class Response>
    Response Ask(int client, const Velmor::MessageBase& request) {
        Send(client, request);
        return SentOnce<Response>(client);
    }

    /// Returns the index of the new ram.
    int Spawn(int client) {
        return Ask<SpawnedEvent>(client, PlayerIsReadyToSpawnEvent(kRamKind, false, false)).Character.value().Index;
    }

    int JoinAndSpawn(int client) {
        _host->Join(client);
        return Spawn(client);
    }

    /// Starts the room with Ann's ram in it.
    int StartAndSpawn(int mode = kOnline) {
        Start(mode);
        return JoinAndSpawn(kAnn);
    }

    /// Whether the room started the attack, which puts the target where the room has it.
    bool Attack(int client, int character, int target) {
        const Position place = PlaceOf(target).value_or(Position());
        Send(client, AttackEvent(character, target, false, place.X, place.Z, 2));
        return !Sent<AttackEvent>(client).empty();
    }

    /// Where the room has a live character, as a newcomer would hear.
    std::optional<Position> PlaceOf(int character) {
        for (const TransformData& transform :
             Ask<GetTransformsResponse>(kStranger, GetTransformsRequest()).Transforms) {
            const Position* captain = CaptainPosition(transform.RidiverTransforms);
            if (transform.CharacterIndex == character && captain) return *captain;
        }
        return std::nullopt;
    }

    /// The response's error text, which is logged too.
    std::string Refusal(const Velmor::ResponseBase& response) {
        EXPECT_EQ(response.Success(), response.Message.empty());
        EXPECT_EQ(Errors(), response.Message);
        return response.Message;
    }

    std::string Take(int client, int character, int object) {
        return Refusal(Ask<TakeSceneObjectResponse>(client, TakeSceneObjectRequest(object, character)));
    }

    static TransformData At(int character, std::optional<Position> position) {
        return TransformData(character, {{ZararoType::Captain, {std::move(position), 0}}});
    }

    /// The room's state, as its snapshots tell it to a client that has joined.
    Testing::RoomView State(int client = kAnn) {
        Testing::RoomView view;
        Testing::RoomView::RequestSnapshots([&](const Velmor::MessageBase& request) {
            Send(client, request);
            view.Apply(*_outbox.back().Message);
            _outbox.pop_back();
        });
        return view;
    }

    LiveCharacterDataLight Live(int character) { return State().Live.at(character); }

    /// Runs inside the room's next send.
    std::function<void()> _duringNextSend;
    std::optional<Testing::RoomHost> _host{
        std::in_place, _logger, _storage,
        [this](const Velmor::MessageBase& message, const Testing::Audience& audience) {
            _outbox.push_back({message.Clone(), audience});
            if (_duringNextSend) std::exchange(_duringNextSend, nullptr)();
        }};
};

}  // namespace Shared::Gameplay
