#pragma once

#include <cstdint>
#include <memory>

#include "base/ordered_map.h"
#include "framework/messages/message.h"

/// Decodes a room message that is known only by its code. Safe from any thread.
namespace Shared::Data::MessageFactory {

using MessageMap = Base::OrderedMap<std::uint8_t, std::unique_ptr<Velmor::MessageBase> (*)()>;

/// `byteArray` starts with the message's own code, but `operationCode` alone chooses the class. An unknown code raises
/// `KeyNotFoundError`; bytes after the body are ignored.
std::unique_ptr<Velmor::MessageBase> DeserializeMessage(std::uint8_t operationCode,
                                                        const Velmor::ISerializer& serializer,
                                                        Velmor::ByteSpan byteArray);
std::unique_ptr<Velmor::MessageBase> DeserializeMessage(std::uint8_t operationCode,
                                                        const Velmor::ISerializer& serializer,
                                                        Velmor::ByteSpan byteArray, int offset, int length);

/// Built by `CreateMessageMap` on first use.
const MessageMap& TypesMap();
MessageMap CreateMessageMap();
/// The room messages.
MessageMap CreateMessageMap1();
/// The framework's own messages.
MessageMap CreateMessageMap2();

}  // namespace Shared::Data::MessageFactory
