/*
 * Defines how objects and bytes meet: an object lists its own fields on a writer or reader, and a
 * serializer supplies that writer or reader. The overloads for spans, slices and streams all
 * narrow down to the two virtual functions, so another format has to override only those.
 */
#pragma once

#include "framework/serialization/type_reader.h"
#include "framework/serialization/type_writer.h"

namespace Velmor {

/// Every record and message.
class ISerializable {
public:
    virtual ~ISerializable() = default;

    virtual void Serialize(ITypeWriter& writer) const = 0;
    virtual void Deserialize(ITypeReader& reader) = 0;
};

/// Turns whole objects into bytes and back. Bytes after an object are ignored. Safe from any thread.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    virtual void Serialize(const ISerializable& serializable, Stream& output) const = 0;
    virtual void Deserialize(ISerializable& serializable, ByteSpan bytes) const = 0;

    Bytes Serialize(const ISerializable& serializable) const;

    template <class T>
    T DeserializeAs(ByteSpan bytes) const {
        // `T` needs a default constructor. If reading throws, the half-filled object is discarded
        // and the caller gets nothing.
        T result;
        Deserialize(result, bytes);
        return result;
    }
    template <class T>
    T DeserializeAs(ByteSpan bytes, int offset, int length) const {
        return DeserializeAs<T>(Slice(bytes, offset, length));
    }
    /// Consumes the whole stream.
    template <class T>
    T DeserializeAs(Stream& input) const {
        return DeserializeAs<T>(ReadToEnd(input));
    }

private:
    static Bytes ReadToEnd(Stream& input);
};

// The using-declaration keeps the one-argument `Serialize` visible, which the override would
// otherwise hide.
class BinarySerializer final : public ISerializer {
public:
    using ISerializer::Serialize;

    void Serialize(const ISerializable& serializable, Stream& output) const override;
    void Deserialize(ISerializable& serializable, ByteSpan bytes) const override;
};

}  // namespace Velmor
