/*
 * Lays a message out in layers: operation code, then session identifier or result, then the
 * derived class's body, read back in the same order.
 */
#include "framework/messages/message.h"

namespace Velmor {

void MessageBase::Serialize(ITypeWriter& writer) const {
    writer.Write(OperationCode);
    SerializeBody(writer);
}

void MessageBase::Deserialize(ITypeReader& reader) {
    // Not compared with the class's own code, so the caller must choose the right class
    // beforehand, as GetOperationCode allows.
    OperationCode = reader.ReadByte();
    DeserializeBody(reader);
}

void RequestBase::SerializeBody(ITypeWriter& writer) const {
    writer.Write(SessionId);
    SerializeRequestBody(writer);
}

void RequestBase::DeserializeBody(ITypeReader& reader) {
    SessionId = reader.ReadGuid();
    DeserializeRequestBody(reader);
}

void ResponseBase::SerializeBody(ITypeWriter& writer) const {
    WriteResult(writer);
    if (Success()) SerializeResponseBody(writer);
}

void ResponseBase::DeserializeBody(ITypeReader& reader) {
    ReadResult(reader);
    if (Success()) DeserializeResponseBody(reader);
}

}  // namespace Velmor
