// Reads any bytes as a room message, a backend's response or request, or the static data; the first byte chooses.
//
// Reading may only fail with one of the project's errors, and what it gives must survive being written and read again.

#include <cstdlib>

#include "shared/model/backend/requests.h"
#include "shared/model/backend/responses.h"
#include "shared/model/json/model_json.h"
#include "shared/model/room/message_factory.h"
#include "shared/model/storage/storage_blob.h"

namespace {

using namespace Shared::Data;
using Velmor::Bytes;
using Velmor::ByteSpan;

const Velmor::BinarySerializer kSerializer;

/// Absent when `read` refuses the input.
auto TryRead(auto read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const Base::Error&) {
        return std::nullopt;
    }
}

void CheckRoomMessage(ByteSpan input) {
    const auto decode = [](ByteSpan bytes) {
        const auto code = static_cast<std::uint8_t>(Velmor::MessageBase::GetOperationCode(bytes));
        return MessageFactory::DeserializeMessage(code, kSerializer, bytes);
    };
    const auto message = TryRead([&] { return decode(input); });
    if (!message) return;
    // Only the size is stable: a position may lose a hundredth on each round.
    const Bytes written = kSerializer.Serialize(*(*message)->Clone());
    if (kSerializer.Serialize(*decode(written)).size() != written.size()) std::abort();
}

template <class T>
void Check(ByteSpan input) {
    const auto value = TryRead([&] { return kSerializer.DeserializeAs<T>(input); });
    if (!value) return;
    const Bytes written = kSerializer.Serialize(*value);
    if (kSerializer.Serialize(kSerializer.DeserializeAs<T>(written)) != written) std::abort();
}

void CheckRepacks(const std::optional<DataStorage>& storage) {
    if (!storage) return;
    const Bytes blob = StorageBlob::Pack(*storage);
    if (StorageBlob::Pack(StorageBlob::Unpack(blob)) != blob) std::abort();
}

void CheckBlob(ByteSpan input) {
    CheckRepacks(TryRead([&] { return StorageBlob::Unpack(input); }));
}

/// The blob's content, since hardly any mutation gets past the checksum of gzip.
void CheckTables(ByteSpan input) {
    auto storage = TryRead([&] { return DataStorage(kSerializer.DeserializeAs<StaticDataTables>(input)); });
    if (storage) storage->FillRelatedEntities();
    CheckRepacks(storage);
}

void CheckJson(ByteSpan input) {
    const std::string text(input.begin(), input.end());
    TryRead([&] { return StorageJson::Read(text); });
    const auto player = TryRead([&] { return PlayerJson::Read(text); });
    if (!player) return;
    const std::string written = PlayerJson::Write(*player);
    if (PlayerJson::Write(PlayerJson::Read(written)) != written) std::abort();
}

template <class... Types>
constexpr std::array kChecksWith{&CheckRoomMessage, &CheckBlob, &CheckTables, &CheckJson, &Check<Types>...};

// One of each layout. The corpus refers to these by position, so add new ones at the end.
constexpr auto kChecks =
    kChecksWith<DataStorage, GetAuthTokenResponse, InitializationResponse, GetCurrentStorageVersionResponse,
                GetStorageHttpResponse, GetPlayerResponse, BuyResponse, ChangeNameResponse, OpenLootBoxResponse,
                MultiplyLootBoxResultResponse, GetPlayerGameDataResponse, GetServerTimeResponse,
                GetLaunchParametersResponse, GetHallOfFameResponse, GetLeaderBoardResponse, GetMyRatingResponse,
                GetExternalAccountsResponse, InitializationRequest, GiveRewardRequest>;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0) kChecks[data[0] % kChecks.size()]({data + 1, size - 1});
    return 0;
}
