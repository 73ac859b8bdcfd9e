#pragma once

#include <memory>

#include "framework/messages/message.h"

namespace Velmor {

/// Reads a message that is known only by its code, for the earlier client peer. Safe from any thread.
class IMessageDeserializer {
public:
    virtual ~IMessageDeserializer() = default;

    virtual std::unique_ptr<MessageBase> DeserializeMessage(std::uint16_t operationCode, const ISerializer& serializer,
                                                            ByteSpan message) = 0;
};

}  // namespace Velmor
