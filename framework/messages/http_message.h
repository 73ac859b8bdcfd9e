#pragma once

#include <cstddef>
#include <string>

#include "framework/messages/result_code.h"
#include "framework/serialization/fields.h"

namespace Velmor {

/// The body of an HTTP post: the session's identifier, the endpoint, then the request's own body.
class HttpRequestBase : public ISerializable, public FieldForms {
public:
    Base::Guid SessionId;
    /// The path that the sender appends to the server's address.
    std::string EndPoint;

    void Serialize(ITypeWriter& writer) const override;
    void Deserialize(ITypeReader& reader) override;

protected:
    explicit HttpRequestBase(std::string_view endpoint) : EndPoint(endpoint) {}

    virtual void SerializeRequestBody(ITypeWriter& writer) const = 0;
    virtual void DeserializeRequestBody(ITypeReader& reader) = 0;
};

/// The body of an HTTP reply: the result, then the response's own body, which travels only on success.
class HttpResponseBase : public ISerializable, public FieldForms, public ResponseResult {
public:
    void Serialize(ITypeWriter& writer) const override;
    void Deserialize(ITypeReader& reader) override;

protected:
    virtual void SerializeResponseBody(ITypeWriter& writer) const = 0;
    virtual void DeserializeResponseBody(ITypeReader& reader) = 0;
};

/// A string literal or a `constexpr char[]`, as a template argument.
template <std::size_t Size>
struct EndpointPath {
    char Text[Size]{};

    constexpr EndpointPath(const char (&text)[Size]) {
        for (std::size_t i = 0; i < Size; ++i) Text[i] = text[i];
    }
};

/// A request to `Path` whose body is the field list of `Derived`.
template <class Derived, EndpointPath Path>
class HttpRequest : public HttpRequestBase {
public:
    static constexpr std::string_view kEndPoint = Path.Text;

    HttpRequest() : HttpRequestBase(kEndPoint) {}

protected:
    void SerializeRequestBody(ITypeWriter& writer) const override {
        WriteFields(writer, static_cast<const Derived&>(*this));
    }
    void DeserializeRequestBody(ITypeReader& reader) override { ReadFields(reader, static_cast<Derived&>(*this)); }
};

/// A response whose body is the field list of `Derived`.
template <class Derived>
class HttpResponse : public HttpResponseBase {
protected:
    void SerializeResponseBody(ITypeWriter& writer) const override {
        WriteFields(writer, static_cast<const Derived&>(*this));
    }
    void DeserializeResponseBody(ITypeReader& reader) override { ReadFields(reader, static_cast<Derived&>(*this)); }
};

}  // namespace Velmor
