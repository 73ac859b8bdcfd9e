#pragma once

#include <memory>

#include "framework/messages/delivery.h"
#include "framework/messages/result_code.h"
#include "framework/serialization/fields.h"

namespace Velmor {

/// A datagram message: its operation code, then its body.
class MessageBase : public ISerializable, public FieldForms {
public:
    /// Reading overwrites it with the byte read, so it says nothing of the class: cast with `MessageCast`.
    std::uint8_t OperationCode;

    /// The code of a message that has not been read yet. Raises `ArgumentOutOfRangeError` when there is no such byte.
    static std::uint16_t GetOperationCode(ByteSpan data, int offset = 0) { return Slice(data, offset, 1)[0]; }

    void Serialize(ITypeWriter& writer) const override;
    void Deserialize(ITypeReader& reader) override;

    virtual bool IsReliable() const { return false; }
    virtual bool IsOrdered() const { return false; }
    DeliveryOptions GetDeliveryOptions() const { return {IsReliable(), IsOrdered()}; }

    /// A copy, for handing the message to another thread.
    virtual std::unique_ptr<MessageBase> Clone() const = 0;

protected:
    explicit MessageBase(std::uint8_t operationCode) : OperationCode(operationCode) {}

    virtual void SerializeBody(ITypeWriter& writer) const = 0;
    virtual void DeserializeBody(ITypeReader& reader) = 0;
};

/// The session's identifier precedes the body.
class RequestBase : public MessageBase {
public:
    Base::Guid SessionId;

    bool IsReliable() const override { return true; }

protected:
    using MessageBase::MessageBase;

    void SerializeBody(ITypeWriter& writer) const final;
    void DeserializeBody(ITypeReader& reader) final;
    virtual void SerializeRequestBody(ITypeWriter& writer) const = 0;
    virtual void DeserializeRequestBody(ITypeReader& reader) = 0;
};

/// The result precedes the body, which travels only on success.
class ResponseBase : public MessageBase, public ResponseResult {
public:
    bool IsReliable() const override { return true; }

protected:
    using MessageBase::MessageBase;

    void SerializeBody(ITypeWriter& writer) const final;
    void DeserializeBody(ITypeReader& reader) final;
    virtual void SerializeResponseBody(ITypeWriter& writer) const = 0;
    virtual void DeserializeResponseBody(ITypeReader& reader) = 0;
};

class EventBase : public MessageBase {
public:
    bool IsReliable() const override { return true; }

protected:
    using MessageBase::MessageBase;
};

/// Makes `Derived` the message of one operation code, on an envelope that brings its own body, or lets it write one.
/// Constructor arguments go to the envelope, after the code.
template <class Derived, std::uint8_t Code, class Envelope>
class MessageOf : public Envelope {
public:
    static constexpr std::uint8_t kOperationCode = Code;

    MessageOf() : Envelope(Code) {}
    template <class... Args>
        requires(sizeof...(Args) > 0 && !(std::is_base_of_v<MessageBase, Args> && ...))
    explicit MessageOf(Args... args) : Envelope(Code, std::move(args)...) {}

    std::unique_ptr<MessageBase> Clone() const override { return std::unique_ptr<MessageBase>(new Derived(Self())); }

protected:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
    Derived& Self() { return static_cast<Derived&>(*this); }
};

enum class Delivery : bool { Unreliable, Reliable };

// The three kinds of message, each with the field list of `Derived` as its body.

template <class Derived, std::uint8_t Code, Delivery Kind = Delivery::Reliable>
class Event : public MessageOf<Derived, Code, EventBase> {
public:
    bool IsReliable() const override { return Kind == Delivery::Reliable; }

protected:
    void SerializeBody(ITypeWriter& writer) const override { WriteFields(writer, this->Self()); }
    void DeserializeBody(ITypeReader& reader) override { ReadFields(reader, this->Self()); }
};

template <class Derived, std::uint8_t Code, Delivery Kind = Delivery::Reliable>
class Request : public MessageOf<Derived, Code, RequestBase> {
public:
    bool IsReliable() const override { return Kind == Delivery::Reliable; }

protected:
    void SerializeRequestBody(ITypeWriter& writer) const override { WriteFields(writer, this->Self()); }
    void DeserializeRequestBody(ITypeReader& reader) override { ReadFields(reader, this->Self()); }
};

template <class Derived, std::uint8_t Code, Delivery Kind = Delivery::Reliable>
class Response : public MessageOf<Derived, Code, ResponseBase> {
public:
    bool IsReliable() const override { return Kind == Delivery::Reliable; }

protected:
    void SerializeResponseBody(ITypeWriter& writer) const override { WriteFields(writer, this->Self()); }
    void DeserializeResponseBody(ITypeReader& reader) override { ReadFields(reader, this->Self()); }
};

/// Raises `InvalidCastError` when the message is not a `T`.
template <class T>
const T& MessageCast(const MessageBase& message) {
    if (const auto* typed = dynamic_cast<const T*>(&message)) return *typed;
    throw InvalidCastError(typeid(message), typeid(T));
}

}  // namespace Velmor
