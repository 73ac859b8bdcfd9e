/*
 * Holds the parts of the requests that need more than a field list: filling a reward, and the
 * counted form of the provider ids.
 */
#include "shared/model/backend/requests.h"

#include <limits>

#include <fmt/format.h>

namespace Shared::Data {

GiveRewardRequest::GiveRewardRequest(int rewardValue, std::string roomId, Base::OrderedMap<int, int> lootBoxes,
                                     Base::Guid sessionId)
    : Rewards(std::in_place), RoomId(std::move(roomId)) {
    // std::in_place has already made an empty RewardData, so the optional may be dereferenced
    // here.
    Rewards->RewardValue = rewardValue;
    Rewards->LootBoxes = std::move(lootBoxes);
    SessionId = sessionId;
}

void InitializationRequest::WriteProviderIds(Velmor::ITypeWriter& writer, const ProviderIdMap& providerIds) {
    // The count takes one byte: 255 ids pass, while 256 would be cast to 0 and the reader would
    // take the pairs for the next field.
    if (providerIds.size() > std::numeric_limits<std::uint8_t>::max()) {
        throw Base::ArgumentOutOfRangeError(
            fmt::format("{} provider ids don't fit a count of one byte", providerIds.size()));
    }
    writer.Write(static_cast<std::uint8_t>(providerIds.size()));
    for (const auto& [provider, id] : providerIds) Velmor::FieldWriter{writer}(provider, id);
}

InitializationRequest::ProviderIdMap InitializationRequest::ReadProviderIds(Velmor::ITypeReader& reader) {
    ProviderIdMap providerIds;
    for (int left = reader.ReadByte(); left > 0; --left) {
        // The id is read in a statement of its own, since the order in which a call's arguments
        // are evaluated is unspecified and the string could be read first.
        const int provider = reader.ReadInt();
        providerIds.Add(provider, reader.ReadString());
    }
    return providerIds;
}

}  // namespace Shared::Data
