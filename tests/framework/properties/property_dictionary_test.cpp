#include "framework/properties/property_dictionary.h"

#include "tests/support/wire.h"

namespace Velmor {
namespace {

using namespace Testing;

TEST(PropertyDictionaryTest, EachKindTravelsUnderItsTypeCode) {
    const std::pair<PropertyValue, std::string> cases[] = {{300, "01 02 2c 01"},
                                                           {std::uint8_t{1}, "02 01"},
                                                           {std::int16_t{-2}, "03 fe ff"},
                                                           {std::uint16_t{2}, "04 02 00"},
                                                           {std::uint32_t{2}, "05 02 00*3"},
                                                           {1.5f, "06 00 00 c0 3f"},
                                                           {true, "07 01"},
                                                           {std::int64_t{-1}, "08 ff*8"},
                                                           {std::uint64_t{2}, "09 02 00*7"},
                                                           {Bytes{7}, "0a 01 01 07"},
                                                           {std::int8_t{-2}, "0b fe"},
                                                           {"abc", "0c 03 61 62 63"},
                                                           {nullptr, "0c 00"}};
    for (const auto& [value, hex] : cases) ExpectWire(PropertyDictionary{{102, value}}, "01 01 66 " + hex);
    ExpectWire(PropertyDictionary{{9, true}, {1, false}}, "01 02, 09 07 01, 01 07 00");
}

TEST(PropertyDictionaryTest, KeyComesBeforeTheTypeCode) {
    const std::pair<PropertyDictionary, const char*> cases[] = {{{{1, std::uint8_t{1}}}, "01 01 01 02 01"},
                                                                {{{9, "abc"}}, "01 01 09 0c 03 61 62 63"},
                                                                {{{2, 300}}, "01 01 02 01 02 2c 01"},
                                                                {{}, "01 00"}};
    for (const auto& [dictionary, hex] : cases) ExpectWire(dictionary, hex);

    EXPECT_EQ(GetString(Decode<PropertyDictionary>("01 01 66 0c 00"), 102), "");
}

TEST(PropertyDictionaryTest, UnknownKindsAndRepeatedKeysFail) {
    EXPECT_EQ(ErrorOf([] { Encode(PropertyDictionary{{1, 1.5}}); }), "Type double is not supported by Write method");
    const Bytes beforeTheFailure =
        Written([](ITypeWriter& writer) { EXPECT_THROW(WriteObjectValue(writer, 1.5), Base::ArgumentError); });
    EXPECT_TRUE(beforeTheFailure.empty());
    EXPECT_THROW(Decode<PropertyDictionary>("01 01, 01 00 00"), Base::FormatError);
    EXPECT_THROW(Decode<PropertyDictionary>("01 01, 01 0d 00"), Base::FormatError);
    EXPECT_THROW(Decode<PropertyDictionary>("01 02, 01 07 01, 01 07 01"), Base::DuplicateKeyError);
}

TEST(PropertyDictionaryTest, GettersAreStrictAboutKinds) {
    const PropertyDictionary properties{{1, std::uint8_t{1}}, {2, nullptr}, {3, "text"}};

    EXPECT_EQ(GetByte(properties, 1), 1);
    EXPECT_THROW(GetInt(properties, 1), InvalidCastError);
    EXPECT_EQ(ErrorOf([&] { GetInt(properties, 7); }), "Property 7 was not found");
    EXPECT_EQ(ErrorOf([&] { GetBool(properties, 2); }), "Property 2 was not found");
    EXPECT_EQ(GetString(properties, 3), "text");
    EXPECT_EQ(GetString(properties, 7), std::nullopt);
}

TEST(PropertyDictionaryTest, EqualityIgnoresOrderButNotKinds) {
    const auto equal = [](const PropertyDictionary& a, const PropertyDictionary& b) {
        return DictionaryHelpers::AreDictionariesEqual(&a, &b);
    };
    const PropertyDictionary withArray{{1, Bytes{1}}};

    EXPECT_TRUE(equal({{1, 1}, {2, "a"}}, {{2, "a"}, {1, 1}}));
    EXPECT_FALSE(equal({{1, 1}}, {{1, std::uint8_t{1}}}));
    EXPECT_FALSE(equal({{1, 1}}, {{1, 1}, {2, 2}}));
    EXPECT_TRUE(equal(withArray, PropertyDictionary(withArray)));
    EXPECT_FALSE(equal(withArray, {{1, Bytes{1}}}));
    EXPECT_TRUE(DictionaryHelpers::AreDictionariesEqual(nullptr, nullptr));
    EXPECT_FALSE(DictionaryHelpers::AreDictionariesEqual(&withArray, nullptr));
}

}  // namespace
}  // namespace Velmor
