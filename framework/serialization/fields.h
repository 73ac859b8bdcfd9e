#pragma once

#include "framework/serialization/codec.h"

// A record lists its fields once, and both writing and reading come from that list:
//
//     struct Hit final : Velmor::Entity<Hit> {
//         int Damage = 0;
//         HitKind Kind{};
//         std::optional<int> Attacker;
//
//         static void Fields(auto& self, auto& field) { field(self.Damage, AsInt(self.Kind), self.Attacker); }
//     };
//
// Each field takes the form that `Codec` gives its type, unless one of the wrappers below chooses another. Fields are
// read in order, so a later call may depend on an earlier field: `if (self.Damage > 0) field(self.Attacker)`.

namespace Velmor {
namespace Detail {

/// A field, const when it is being written, and the codec that it uses in place of its type's.
template <class Form, class Field>
struct FieldIn {
    Field& Value;
};

template <class Wire>
struct CastCodec {
    static void Write(ITypeWriter& writer, const auto& value) { Codec<Wire>::Write(writer, Narrowed<Wire>(value)); }
    template <class T>
    static void Read(ITypeReader& reader, T& value) {
        value = static_cast<T>(Velmor::Read<Wire>(reader));
    }
};

/// The low byte alone, for a wire form that drops the rest on purpose.
struct LowByteCodec {
    template <class T>
    static void Write(ITypeWriter& writer, const T& value) {
        writer.Write(static_cast<std::uint8_t>(static_cast<NumberOf<T>>(value) & 0xff));
    }
    template <class T>
    static void Read(ITypeReader& reader, T& value) {
        value = static_cast<T>(reader.ReadByte());
    }
};

struct UnflaggedCodec {
    static void Write(ITypeWriter& writer, const auto& holder) {
        Velmor::Write(writer, Base::Required(holder, "field without a presence flag"));
    }
    static void Read(ITypeReader& reader, auto& holder) {
        Codec<std::remove_cvref_t<decltype(*holder)>>::Read(reader, Emplace(holder));
    }
};

template <auto WriteFunction, auto ReadFunction>
struct FunctionCodec {
    static void Write(ITypeWriter& writer, const auto& value) { WriteFunction(writer, value); }
    static void Read(ITypeReader& reader, auto& value) { value = ReadFunction(reader); }
};

template <class T>
void WriteField(ITypeWriter& writer, const T& field) {
    Codec<T>::Write(writer, field);
}
template <class Form, class Field>
void WriteField(ITypeWriter& writer, const FieldIn<Form, Field>& field) {
    Form::Write(writer, field.Value);
}

template <class T>
void ReadField(ITypeReader& reader, T& field) {
    Codec<T>::Read(reader, field);
}
template <class Form, class Field>
void ReadField(ITypeReader& reader, FieldIn<Form, Field>&& field) {
    Form::Read(reader, field.Value);
}

}  // namespace Detail

/// The `field` of a field list while writing. Inlined by force: a call would pass the address of every field.
struct FieldWriter {
    ITypeWriter& Writer;

    [[gnu::always_inline]] void operator()(const auto&... fields) const { (Detail::WriteField(Writer, fields), ...); }
};

/// The `field` of a field list while reading.
struct FieldReader {
    ITypeReader& Reader;

    template <class... Fields>
    [[gnu::always_inline]] void operator()(Fields&&... fields) const {
        (Detail::ReadField(Reader, static_cast<Fields&&>(fields)), ...);
    }
};

template <class T>
void WriteFields(ITypeWriter& writer, const T& self) {
    const FieldWriter field{writer};
    T::Fields(self, field);
}

template <class T>
void ReadFields(ITypeReader& reader, T& self) {
    const FieldReader field{reader};
    T::Fields(self, field);
}

/// The wrappers, as a base class so that a field list in any namespace can use them unqualified.
struct FieldForms {
    /// Cast to and from `Wire`.
    template <class Wire, class Field>
    static Detail::FieldIn<Detail::CastCodec<Wire>, Field> As(Field& field) {
        return {field};
    }
    static auto AsInt(auto& field) { return As<int>(field); }
    static auto AsByte(auto& field) { return As<std::uint8_t>(field); }
    /// Its low byte, whatever the rest holds: where the other side reads no more.
    template <class Field>
    static Detail::FieldIn<Detail::LowByteCodec, Field> LowByte(Field& field) {
        return {field};
    }

    /// An optional with a presence flag, also where its type has none: a date, a string or a collection.
    template <class Field>
    static Detail::FieldIn<Detail::FlaggedCodec<std::remove_const_t<Field>>, Field> Flagged(Field& field) {
        return {field};
    }

    /// An optional without its presence flag: writing fails while it is absent.
    template <class Field>
    static Detail::FieldIn<Detail::UnflaggedCodec, Field> Unflagged(Field& field) {
        return {field};
    }

    /// Through a pair of functions: `With<&WriteTimers, &ReadTimers>(self.Timers)`.
    template <auto WriteFunction, auto ReadFunction, class Field>
    static Detail::FieldIn<Detail::FunctionCodec<WriteFunction, ReadFunction>, Field> With(Field& field) {
        return {field};
    }

    /// The list of whatever declares none: an empty body.
    static void Fields(auto& /*self*/, auto& /*field*/) {}
};

/// A serializable object that is its field list and nothing more.
template <class Derived>
class Record : public ISerializable, public FieldForms {
public:
    void Serialize(ITypeWriter& writer) const override { WriteFields(writer, static_cast<const Derived&>(*this)); }
    void Deserialize(ITypeReader& reader) override { ReadFields(reader, static_cast<Derived&>(*this)); }
};

}  // namespace Velmor
