#pragma once

#include "client/network/peer/message_deserializer.h"
#include "shared/model/room/message_factory.h"

namespace Code::Network {

/// Reads the room's messages for the earlier client peer, which the game doesn't use.
class MessageDeserializer final : public Velmor::IMessageDeserializer {
public:
    std::unique_ptr<Velmor::MessageBase> DeserializeMessage(std::uint16_t operationCode,
                                                            const Velmor::ISerializer& serializer,
                                                            Velmor::ByteSpan message) override {
        return Shared::Data::MessageFactory::DeserializeMessage(static_cast<std::uint8_t>(operationCode), serializer,
                                                                message);
    }
};

}  // namespace Code::Network
