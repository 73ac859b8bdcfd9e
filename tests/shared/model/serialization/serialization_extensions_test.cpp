/*
 * Pins the byte form of nullable values, sets, lists and maps, and the text in front of their
 * errors. ExpectForm does the work for a single form: it writes the value, reads the bytes back
 * through the given reader, and then reads them again with the last byte cut off. The type comes
 * from the reader alone, so the expected value can be given as a braced list.
 */
#include "shared/model/serialization/serialization_extensions.h"

#include "tests/support/wire.h"

namespace Shared::Data::SerializationExtensions {
namespace {

using namespace Testing;

/// `value` is written as `hex` and `read` gives it back. One byte short, the read fails with `context` in front.
template <class T>
void ExpectForm(T (*read)(ITypeReader&), const std::type_identity_t<T>& value, std::string_view hex,
                std::string_view context) {
    SCOPED_TRACE(hex);
    const Velmor::Bytes bytes = FromHex(hex);
    EXPECT_EQ(Hex(Written([&](ITypeWriter& writer) { SerializationExtensions::Write(writer, value); })), Hex(bytes));
    ITypeReader whole(bytes);
    // Compares what is written again instead of the values, so the types need no equality of their
    // own.
    EXPECT_EQ(Hex(Encode(read(whole))), Hex(bytes));
    ITypeReader cut(std::span(bytes).first(bytes.size() - 1));
    // Only the front of the error is compared; what follows the context is left open.
    EXPECT_EQ(ErrorOf([&] { read(cut); }).substr(0, context.size()), context);
}

TEST(SerializationExtensionsTest, NullableValuesSetsAndLists) {
    // The cut leaves nothing to read here. Nullables add no context of their own, so the error is
    // that of the plain read.
    ExpectForm(ReadNullableBool, std::nullopt, "00", "Unable to read");
    ExpectForm(ReadNullableBool, true, "01 01", "Unable to read");
    // A ushort takes two fixed bytes and a uint four, unlike an int, which is led by its byte
    // count.
    ExpectForm(ReadNullableUshort, 300, "01 2c 01", "Unable to read");
    ExpectForm(ReadNullableUint, 1, "01 01 00 00 00", "Unable to read");
    // 9 stays in front of 2, so a set travels in the order of insertion and is not sorted.
    ExpectForm(ReadByteHashSet, {9, 2}, "01 02, 09, 02", "Error deserializing HashSet<byte>: ");
    ExpectForm(ReadIntHashSet, {9, 2}, "01 02, 01 09, 01 02", "Error deserializing HashSet<int>: ");
    ExpectForm(ReadIntList, {2, 2}, "01 02, 01 02, 01 02", "Error deserializing list<int>: ");
    // An empty list is a count of 0. The cut falls inside that count, and the error still names
    // the list.
    ExpectForm(ReadIntList, {}, "01 00", "Error deserializing list<int>: ");

    const Velmor::Bytes twice = FromHex("01 02, 01 09, 01 09");
    ITypeReader reader(twice);
    // The count says two, but a repeated value is dropped without an error and one remains.
    EXPECT_EQ(ReadIntHashSet(reader), Base::OrderedSet<int>{9});
    ExpectForm(ReadUshortList, {300}, "01 01, 2c 01", "Error deserializing list<ushort>: ");
    ExpectForm(ReadStringList, {"a"}, "01 01, 01 61", "Error deserializing list<string>: ");
}

TEST(SerializationExtensionsTest, Maps) {
    const auto named = [](std::string_view types) { return fmt::format("Error serializing Dictionary<{}>: ", types); };
    ExpectForm(ReadIntByteDictionary, {{3, 7}}, "01 01, 01 03, 07", named("int, byte"));
    ExpectForm(ReadByteByteDictionary, {{3, 7}}, "01 01, 03, 07", named("byte, byte"));
    // Despite its name this reader takes byte keys, as the single 03 and the types in the error
    // show.
    ExpectForm(ReadIntDictionary, {{3, 7}}, "01 01, 03, 01 07", named("byte, int"));
    ExpectForm(ReadIntIntDictionary, {{3, 7}}, "01 01, 01 03, 01 07", named("int, int"));
    ExpectForm(ReadIntIntDictionary, {}, "01 00", named("int, int"));
    ExpectForm(ReadIntFloatDictionary, {{3, 1.5f}}, "01 01, 01 03, 00 00 c0 3f", named("int, float"));
    ExpectForm(ReadNullableIntDictionary, {{3, 7}}, "01 01, 03, 01 01 07", named("byte, int?"));
    // An absent value is 00 behind its key, so the key 4 is kept and the entry counts.
    ExpectForm(ReadNullableByteDictionary, {{3, 7}, {4, std::nullopt}}, "01 02, 03, 01 07, 04, 00",
               named("byte, byte?"));
    ExpectForm(ReadNullableFloatDictionary, {{3, 1.5f}}, "01 01, 03, 01 00 00 c0 3f", named("byte, float?"));
    // Records are nullable inside a map: 01 leads the default character, and the entry without one
    // below is just 00. The error gives the class with its namespace.
    ExpectForm(ReadByteDictionary<PlayerCharacter>, {{3, PlayerCharacter()}}, "01 01, 03, 01 01 00 01 00",
               named("byte, Shared::Data::PlayerCharacter"));
    ExpectForm(ReadUShortDictionary<PlayerCharacter>, {{3, std::nullopt}}, "01 01, 03 00, 00",
               named("ushort, Shared::Data::PlayerCharacter"));
}

}  // namespace
}  // namespace Shared::Data::SerializationExtensions
