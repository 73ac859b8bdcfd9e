// Plays a script against a live room: whatever its clients send, the room must stay sound and play on.
//
// A script is a row of steps. A step's first byte holds the client in its low two bits and the `Step` in the next two.

#include <cstdlib>

#include "base/manual_time.h"
#include "shared/model/random/random.h"
#include "shared/model/room/message_factory.h"
#include "shared/model/storage/storage_container.h"
#include "tests/support/recording_logger.h"
#include "tests/support/room_host.h"
#include "tests/support/room_view.h"
#include "tests/support/small_catalogue.h"

namespace {

using namespace Shared::Data;
using namespace std::chrono_literals;
using Velmor::ByteSpan;

enum class Step : std::uint8_t {
    /// A length byte and a message follow.
    Message,
    /// A byte follows: tenths of a second.
    Wait,
    /// A length byte and the booster list follow.
    Join,
    Leave,
};

constexpr int kWitness = 4;

void Require(bool holds, std::string_view claim) {
    if (holds) return;
    fmt::print(stderr, "Not true: {}\n", claim);
    std::abort();
}

ByteSpan Take(ByteSpan& script, std::size_t count) {
    const ByteSpan taken = script.first(std::min(count, script.size()));
    script = script.subspan(taken.size());
    return taken;
}

std::uint8_t TakeByte(ByteSpan& script) {
    return script.empty() ? 0 : Take(script, 1)[0];
}

/// Null for bytes that a host would drop.
std::unique_ptr<Velmor::MessageBase> Decode(ByteSpan bytes) {
    try {
        return bytes.empty() ? nullptr
                             : MessageFactory::DeserializeMessage(bytes[0], Velmor::BinarySerializer(), bytes);
    } catch (const Base::Error&) {
        return nullptr;
    }
}

void PlayStep(ByteSpan& script, Testing::RoomHost& room, Base::ManualTime& time) {
    const std::uint8_t head = TakeByte(script);
    const int client = head & 3;
    switch (static_cast<Step>(head >> 2 & 3)) {
        case Step::Message:
            if (const auto message = Decode(Take(script, TakeByte(script)))) room.Receive(client, *message);
            return;
        case Step::Wait:
            return time.Advance(TakeByte(script) % 64 * 100ms);
        case Step::Join:
            try {
                const ByteSpan boosters = Take(script, TakeByte(script));
                room.Join(client, std::string(boosters.begin(), boosters.end()));
            } catch (const Base::FormatError&) {
                // The join is refused.
            }
            return;
        case Step::Leave:
            return room.Leave(client);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FixedStorageContainer storage(Testing::SmallCatalogue::Load());
    SeedRandomSources(1);
    Base::ManualTime time;
    Testing::RecordingLogger logger;
    Testing::RoomView seen;
    Testing::RoomHost room(logger, storage, [&](const Velmor::MessageBase& message, const Testing::Audience& audience) {
        const auto received = Decode(Velmor::BinarySerializer().Serialize(message));
        Require(received != nullptr, "what the room sends can be read");
        if (audience.Includes(kWitness)) seen.Apply(*received);
    });
    room.Start();

    // Well short of the age at which the broadcasts end.
    for (ByteSpan script(data, size); !script.empty() && time.Elapsed() < 2min;) PlayStep(script, room, time);
    // Every attack, fuse and respawn runs out.
    time.Advance(10s);
    for (const std::string& error : logger.Errors()) Require(!error.starts_with("Task "), error);
    Require(seen.Live.contains(Testing::SmallCatalogue::kQueen), "the queen lives");

    const std::size_t characters = seen.Live.size();
    room.Join(kWitness);
    room.Receive(kWitness, PlayerIsReadyToSpawnEvent(Testing::SmallCatalogue::kRamKind, false, false));
    Require(seen.Live.size() == characters + 1, "a newcomer can spawn");
    return 0;
}
