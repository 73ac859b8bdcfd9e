/*
 * Writes and reads the envelopes of HTTP bodies; each pair of methods must keep the same field
 * order.
 */
#include "framework/messages/http_message.h"

namespace Velmor {

void HttpRequestBase::Serialize(ITypeWriter& writer) const {
    writer.Write(SessionId);
    writer.Write(EndPoint);
    SerializeRequestBody(writer);
}

void HttpRequestBase::Deserialize(ITypeReader& reader) {
    SessionId = reader.ReadGuid();
    EndPoint = reader.ReadString();
    DeserializeRequestBody(reader);
}

void HttpResponseBase::Serialize(ITypeWriter& writer) const {
    WriteResult(writer);
    if (Success()) SerializeResponseBody(writer);
}

void HttpResponseBase::Deserialize(ITypeReader& reader) {
    ReadResult(reader);
    // Asked only after ReadResult, so it judges the result just received; on failure the body's
    // fields keep their old values.
    if (Success()) DeserializeResponseBody(reader);
}

}  // namespace Velmor
