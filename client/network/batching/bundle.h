#pragma once

#include "framework/messages/message.h"
#include "framework/messages/operation_code.h"

// The game's operation codes overlap the framework's, so a game message travels behind the bundle code.

namespace Velmor {

/// Writes a game message, which it only refers to, behind the bundle code.
template <class TBundleMessage>
class BundleMessageWrapper final : public ISerializable {
public:
    explicit BundleMessageWrapper(const TBundleMessage& innerMessage) : _innerMessage(innerMessage) {}

    void Serialize(ITypeWriter& writer) const override {
        writer.Write(VelmorOperationCode::Bundle);
        _innerMessage.Serialize(writer);
    }
    void Deserialize(ITypeReader& /*reader*/) override {
        throw Base::NotImplementedError("Should not be used in deserialization process");
    }

private:
    const TBundleMessage& _innerMessage;
};

/// One message of a batch, without its bundle code if it had one.
struct UnwrappedMessage {
    bool IsGameMessage;
    /// From the operation code on.
    ByteSpan Data;

    /// Raises `FormatError` for an empty message and for a bundle code alone.
    explicit UnwrappedMessage(ByteSpan message)
        : IsGameMessage(!message.empty() && message[0] == VelmorOperationCode::Bundle),
          Data(message.subspan(IsGameMessage ? 1 : 0)) {
        if (Data.empty()) throw Base::FormatError("A message has no operation code");
    }

    std::uint8_t OperationCode() const { return Data[0]; }
};

}  // namespace Velmor
