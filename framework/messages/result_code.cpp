/*
 * Sends a response's outcome as a code byte, then the message, and reads it back in the same
 * order.
 */
#include "framework/messages/result_code.h"

#include "framework/messages/enum_text.h"
#include "framework/serialization/codec.h"

namespace Velmor {

std::string ToString(ResultCode code) {
    return EnumText(code);
}

void ResponseResult::SetError(std::string message) {
    Message = std::move(message);
    ResultCode = Velmor::ResultCode::RequestProcessingError;
}

void ResponseResult::WriteResult(ITypeWriter& writer) const {
    // The enum is 16 bits wide, but its values, 0 to 5, fit the single byte sent.
    writer.Write(Detail::Narrowed<std::uint8_t>(ResultCode));
    writer.Write(Message);
}

void ResponseResult::ReadResult(ITypeReader& reader) {
    ResultCode = static_cast<Velmor::ResultCode>(reader.ReadByte());
    Message = reader.ReadString();
}

}  // namespace Velmor
