/*
 * Implements the codecs for optional dates and integer sets, and gives names to common template
 * reads. An absent date has no flag of its own: it travels as a default date. Failures in a set
 * are rethrown with context that names the operation.
 */
#include "framework/serialization/codec.h"

namespace Velmor {

void Codec<std::optional<Base::DateTime>>::Write(ITypeWriter& writer, const std::optional<Base::DateTime>& date) {
    writer.Write(date.value_or(Base::DateTime()));
}

void Codec<std::optional<Base::DateTime>>::Read(ITypeReader& reader, std::optional<Base::DateTime>& date) {
    // Peeks through a copy of the reader, so that `reader` still stands before the date.
    const bool isAbsent = ITypeReader(reader).ReadLong() == 0;
    // Read even when the date is absent, to move the reader past it.
    date = reader.ReadDate();
    if (isAbsent) date.reset();
}

void Codec<Base::OrderedSet<int>>::Write(ITypeWriter& writer, const Base::OrderedSet<int>& set) try {
    Detail::WriteItems(writer, set);
} catch (...) {
    RethrowWithContext("Error serializing HashSet<int>");
}

void Codec<Base::OrderedSet<int>>::Read(ITypeReader& reader, Base::OrderedSet<int>& set) try {
    // Drops what a reused set held. The whole list is read before the first Add, so a failed read
    // leaves the set empty.
    set.Clear();
    for (const int member : ReadListOfInt(reader)) set.Add(member);
} catch (...) {
    RethrowWithContext("Error deserializing HashSet<int>");
}

std::optional<std::uint8_t> ReadNullableByte(ITypeReader& reader) {
    return ReadNullable<std::uint8_t>(reader);
}

std::optional<int> ReadNullableInt(ITypeReader& reader) {
    return ReadNullable<int>(reader);
}

std::optional<float> ReadNullableFloat(ITypeReader& reader) {
    return ReadNullable<float>(reader);
}

std::optional<Base::Guid> ReadNullableGuid(ITypeReader& reader) {
    return ReadNullable<Base::Guid>(reader);
}

std::optional<Base::DateTime> ReadNullableDate(ITypeReader& reader) {
    // Uses the date codec instead of ReadNullable, to match how Write stores an absent date.
    return Read<std::optional<Base::DateTime>>(reader);
}

std::vector<int> ReadListOfInt(ITypeReader& reader) {
    return ReadList<int>(reader);
}

std::vector<std::string> ReadListOfString(ITypeReader& reader) {
    return ReadList<std::string>(reader);
}

Bytes ReadListOfByte(ITypeReader& reader) {
    return ReadList<std::uint8_t>(reader);
}

Base::OrderedSet<int> ReadIntHashSet(ITypeReader& reader) {
    return Read<Base::OrderedSet<int>>(reader);
}

}  // namespace Velmor
