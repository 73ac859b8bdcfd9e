#include <climits>

#include "framework/serialization/entity_dictionary.h"
#include "tests/support/wire.h"

namespace Velmor {
namespace {

using namespace Testing;
using Base::DateTime;

struct Egg final : Entity<Egg> {};

struct Hen final : Entity<Hen> {
    std::string Name;

    Hen() = default;
    Hen(int id, std::string name) : Name(std::move(name)) { Id = id; }

    static void Fields(auto& self, auto& field) { field(self.Name); }
};

template <class T>
std::string ReadError(std::string_view hex) {
    return ErrorOf([&] { Decode<T>(hex); });
}

const std::string kEndOfInput = EndOfStreamError().what();

TEST(CodecTest, CompactIntTakesItsShortestForm) {
    const std::pair<int, const char*> cases[] = {{0, "01 00"},
                                                 {255, "01 ff"},
                                                 {256, "02 00 01"},
                                                 {-1, "02 ff ff"},
                                                 {32767, "02 ff 7f"},
                                                 {32768, "03 00 80 00 00"},
                                                 {65535, "03 ff ff 00 00"},
                                                 {-32768, "02 00 80"},
                                                 {-32769, "03 ff 7f ff ff"},
                                                 {INT_MAX, "03 ff ff ff 7f"},
                                                 {INT_MIN, "03 00 00 00 80"}};
    for (const auto& [value, hex] : cases) ExpectWire(value, hex);
}

TEST(CodecTest, PrimitivesAreLittleEndian) {
    ExpectWire(true, "01");
    ExpectWire(std::int8_t{-2}, "fe");
    ExpectWire(std::int16_t{-2}, "fe ff");
    ExpectWire(std::uint16_t{7777}, "61 1e");
    ExpectWire(std::uint32_t{1}, "01 00 00 00");
    ExpectWire(std::int64_t{-2}, "fe ff*7");
    ExpectWire(std::uint64_t{1} << 63, "00*7 80");
    ExpectWire(1.5f, "00 00 c0 3f");
    ExpectWire(Base::TimeSpan(std::chrono::milliseconds(1)), "10 27 00*6");
    ExpectWire(*Base::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"),
               "33 22 11 00 55 44 77 66 88 99 aa bb cc dd ee ff");
    EXPECT_TRUE(Decode<bool>("02"));
}

TEST(CodecTest, StringsAndArraysCarryTheirLengths) {
    ExpectWire(std::string("abc"), "03 61 62 63");
    ExpectWire(std::string("й🐑"), "06 d0 b9 f0 9f 90 91");
    ExpectWire(std::string(127, 'a'), "7f 61*127");
    ExpectWire(std::string(128, 'a'), "80 01 61*128");
    ExpectWire(std::string(200, 'a'), "c8 01 61*200");
    ExpectWire(Bytes(), "01 00");
    EXPECT_EQ(Hex(Written([](ITypeWriter& writer) { writer.Write(static_cast<const char*>(nullptr)); })), "00");
    EXPECT_EQ(Decode<std::string>("05 61 ff 62 e2 82"), "a\uFFFDb\uFFFD");
}

TEST(CodecTest, ValuesKeepTheirOrderAcrossTheWritersBuffer) {
    ExpectWire(std::vector<int>(300, 0x03030303), "02 2c 01, 03*1500");
    ExpectWire(std::vector{Bytes(500, 7), Bytes(20, 8), Bytes(600, 9)},
               "01 03, 02 f4 01 07*500, 01 14 08*20, 02 58 02 09*600");
}

TEST(CodecTest, DatesKeepTheirTicksAndTheirKind) {
    ExpectWire(DateTime(5), "05 00*6 40");
    for (const char* hex : {"05 00*7", "05 00*6 40", "05 00*6 80"}) EXPECT_EQ(Decode<DateTime>(hex).Ticks(), 5) << hex;
    for (const char* hex : {"05 00*7", "00*7 40", "05 00*6 80", "ff*7 bf"}) ExpectWire(Decode<DateTime>(hex), hex);
    ExpectWire(Decode<DateTime>("05 00*6 80") + Base::TimeSpan(1), "06 00*6 80");
    EXPECT_EQ(Decode<DateTime>("ff*7 bf").Ticks(), -1);
    ExpectWire(std::optional<DateTime>(), "00*8");
    EXPECT_EQ(Decode<std::optional<DateTime>>(Encode(std::optional(DateTime()))), std::nullopt);
}

TEST(CodecTest, AbsentValuesAreFlaggedAndAbsentCollectionsEmpty) {
    ExpectWire(std::optional<Base::Guid>(), "00");
    ExpectWire(std::optional(Base::Guid()), "01 00*16");
    ExpectWire(std::optional(300), "01 02 2c 01");
    ExpectWire(std::optional<Hen>(), "00");
    ExpectWire(std::optional(Hen(300, "")), "01, 02 2c 01, 00");
    ExpectWire(std::optional<std::vector<int>>(), "01 00");
    ExpectWire(std::shared_ptr<Base::OrderedSet<int>>(), "01 00");
    ExpectWire(EntityDictionary<Hen>(), "01 00");
    EXPECT_THROW(Encode(std::vector<std::shared_ptr<Hen>>(1)), Base::MissingValueError);
}

TEST(CodecTest, RecordIsItsIdThenItsBody) {
    Egg egg;
    egg.Id = 300;
    ExpectWire(egg, "02 2c 01");
}

TEST(CodecTest, RepeatedKeysCollapseInSetsAndKeepTheFirstRecord) {
    EXPECT_EQ(Decode<Base::OrderedSet<int>>("01 03, 02 2c 01, 01 05, 02 2c 01"), (Base::OrderedSet<int>{300, 5}));

    const auto hens = Decode<EntityDictionary<Hen>>("01 03, 01 09 01 61, 01 07 01 62, 01 09 01 63");
    EXPECT_EQ(Hex(Encode(hens)), "01 02 01 09 01 61 01 07 01 62");
    EXPECT_EQ(hens[8], nullptr);
    EXPECT_THROW(hens.At(8), Base::KeyNotFoundError);
}

TEST(CodecTest, BadInputFailsWithoutTrustingItsCounts) {
    EXPECT_EQ(ReadError<int>("00"), "Unknown int type while serializing: 0");
    EXPECT_EQ(ReadError<int>("04 01"), "Unknown int type while serializing: 4");
    EXPECT_EQ(ReadError<int>("03 01 02 03"), kEndOfInput);
    EXPECT_EQ(ReadError<Base::Guid>("00*15"), kEndOfInput);
    EXPECT_EQ(ReadError<std::string>("ff ff ff ff 07 61"), kEndOfInput);
    EXPECT_EQ(ReadError<std::vector<Hen>>("03 ff ff ff 7f"), kEndOfInput);
    for (const char* hex : {"ff ff ff ff 08", "80 80 80 80 80 00"}) {
        EXPECT_EQ(ReadError<std::string>(hex), "A string's length exceeds 31 bits");
    }
    EXPECT_THROW(Decode<Bytes>("02 ff ff"), Base::ArgumentError);
    EXPECT_EQ(Decode<Bytes>("03 ff ff ff 7f, 01 02"), (Bytes{1, 2}));
    EXPECT_TRUE(Decode<std::vector<int>>("02 ff ff").empty());
}

TEST(CodecTest, ErrorsNameTheFormTheyHappenedIn) {
    const std::string hen = "<Velmor::(anonymous namespace)::Hen>: ";
    EXPECT_EQ(ReadError<std::optional<Hen>>("01"), "Error serializing entity " + hen + kEndOfInput);
    EXPECT_EQ(ReadError<EntityDictionary<Hen>>("01 01"), "Error deserializing EntityDictionary" + hen + kEndOfInput);
    EXPECT_EQ(ReadError<Base::OrderedSet<int>>("01 01"), "Error deserializing HashSet<int>: " + kEndOfInput);
}

enum class Kind : int { Small = 1 };

/// An enumeration of a whole int, in a record that writes it as one byte and in one that writes two.
struct Coop final : Entity<Coop> {
    Kind Narrow{};
    Kind Wide{};
    int Count = 0;

    static void Fields(auto& self, auto& field) {
        field(self.Narrow, As<std::uint16_t>(self.Wide), AsByte(self.Count));
    }
};

TEST(CodecTest, AValueThatDoesNotFitItsWireWidthFailsTheWrite) {
    const auto coop = [](int narrow, int wide, int count) {
        Coop coop;
        coop.Narrow = static_cast<Kind>(narrow);
        coop.Wide = static_cast<Kind>(wide);
        coop.Count = count;
        return coop;
    };
    ExpectWire(coop(255, 65535, 255), "01 00, ff, ff ff, ff");
    const std::tuple<Coop, std::string> refused[] = {
        {coop(300, 0, 0), "Velmor::(anonymous namespace)::Kind 300 doesn't fit in the 1 byte of its wire form"},
        {coop(-1, 0, 0), "Velmor::(anonymous namespace)::Kind -1 doesn't fit in the 1 byte of its wire form"},
        {coop(0, 65536, 0), "Velmor::(anonymous namespace)::Kind 65536 doesn't fit in the 2 bytes of its wire form"},
        {coop(0, 0, 256), "int 256 doesn't fit in the 1 byte of its wire form"},
    };
    for (const auto& [record, error] : refused) {
        EXPECT_EQ(ErrorOf([&] { Encode(record); }), error);
    }
}

TEST(SerializerTest, ReadsASliceOrAStreamAndIgnoresWhatFollows) {
    const BinarySerializer serializer;
    const Bytes bytes = FromHex("ff, 01 07 01 61, ff");
    EXPECT_EQ(serializer.DeserializeAs<Hen>(bytes, 1, 5).Name, "a");
    EXPECT_THROW(serializer.DeserializeAs<Hen>(bytes, 1, 3), EndOfStreamError);
    EXPECT_THROW(serializer.DeserializeAs<Hen>(bytes, 1, 6), Base::ArgumentOutOfRangeError);
    EXPECT_THROW(serializer.DeserializeAs<Hen>(bytes, INT_MAX, INT_MAX), Base::ArgumentOutOfRangeError);

    MemoryStream stream;
    serializer.Serialize(Hen(7, "a"), stream);
    EXPECT_EQ(serializer.DeserializeAs<Hen>(stream).Id, 7);
}

TEST(EntityDictionaryTest, CanBeChangedWhileWalkedAndCopiesShareNothing) {
    EntityDictionary<Hen> hens{{2, "a"}, {1, "b"}};
    hens.Add(Hen(2, "x"));
    hens.Remove(5);
    const EntityDictionary<Hen> copy = hens;
    hens.At(2).Name = "c";

    std::string names;
    for (const Hen& hen : hens) {
        hens.Remove(1);
        hens.Remove(2);
        hens.Add(Hen(3, "d"));
        names += hen.Name;
    }

    EXPECT_EQ(names, "cb");
    EXPECT_EQ(hens.Count(), 1);
    EXPECT_EQ(copy.At(2).Name, "a");
}

}  // namespace
}  // namespace Velmor
