/*
 * Checks small value and container types: `Signal`, `OrderedMap`, `Guid`, `Truncate` and the names
 * of types and enumerators. The map tests use both a few entries and many, as the map stores them
 * differently past a certain size.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "base/guid.h"
#include "base/numeric.h"
#include "base/ordered_map.h"
#include "base/signal.h"
#include "base/type_name.h"

namespace Base {
namespace {

// Round 1 runs 'a', which disconnects 'b' before its turn and connects 'c', which has to wait for
// the next round. Round 2 runs 'a', which destroys the signal, and still goes on to 'c'.
TEST(SignalTest, MayBeChangedAndDestroyedWhileItIsRaised) {
    auto signal = std::make_unique<Signal<int>>();
    std::string trace;
    Connection second, late;
    const Connection first = signal->Connect([&](int round) {
        trace += 'a';
        second.Disconnect();
        if (round == 1) late = signal->Connect([&](int) { trace += 'c'; });
        if (round == 2) signal.reset();
    });
    second = signal->Connect([&](int) { trace += 'b'; });

    signal->Raise(1);
    signal->Raise(2);

    EXPECT_EQ(trace, "aac");
}

TEST(OrderedMapTest, KeepsInsertionOrderThroughRemovalsAtAnySize) {
    for (const int size : {4, 100}) {
        OrderedMap<int, int> map;
        // With size 4 the keys go in as 4, 3, 2, 1, and removing 3 leaves 4, 2, 1. Key 3 then
        // returns at the end, while `Set` on the first key changes its value and not its place.
        // With size 100 the removals take 3 to 99 and leave the same order.
        for (int key = size; key > 0; --key) map.Add(key, key * 10);
        for (int key = 3; key < size; ++key) EXPECT_TRUE(map.Remove(key));
        map[3] = 7;
        map.Set(size, 8);

        EXPECT_EQ(map.Keys(), (std::vector{size, 2, 1, 3}));
        EXPECT_EQ(map.Values(), (std::vector{8, 20, 10, 7}));
        EXPECT_EQ(map.At(1), 10);
        EXPECT_THROW(map.Add(2, 0), DuplicateKeyError);
        EXPECT_THROW(map.At(0), KeyNotFoundError);
    }
}

TEST(OrderedMapTest, CopiesAndMovesBetweenSmallAndLargeMapsKeepOnlyTheSourcesEntries) {
    // Strings long enough to own memory; past a few entries the map keeps them on the heap and indexes them.
    const auto filled = [](int size) {
        OrderedMap<int, std::string> map;
        for (int key = 0; key < size; ++key) map.Add(key, std::string(24, static_cast<char>('a' + key)));
        return map;
    };
    const auto expectHolds = [](const OrderedMap<int, std::string>& map, int size) {
        ASSERT_EQ(map.size(), size);
        // Looks past the expected keys as well, so an entry left over from the target's old
        // contents is found.
        for (int key = 0; key <= 40; ++key) {
            const std::string* value = map.Find(key);
            EXPECT_EQ(value ? *value : "", key < size ? std::string(24, static_cast<char>('a' + key)) : "") << key;
        }
    };
    // The pairs of sizes make assignments grow and shrink the target and cross between the two
    // kinds of storage.
    for (const int from : {0, 1, 2, 40}) {
        const OrderedMap<int, std::string> source = filled(from);
        for (const int to : {0, 1, 2, 40}) {
            OrderedMap<int, std::string> copied = filled(to);
            copied = source;
            expectHolds(copied, from);
            OrderedMap<int, std::string> moved = filled(to);
            moved = filled(from);
            expectHolds(moved, from);
        }
        OrderedMap<int, std::string> grown(source);
        grown.Add(from, std::string(24, static_cast<char>('a' + from)));
        expectHolds(grown, from + 1);
        expectHolds(OrderedMap<int, std::string>(std::move(grown)), from + 1);
        expectHolds(source, from);
    }
}

TEST(OrderedMapTest, ACopyThatFailsPartWayLeavesNothingBehind) {
    // Counts what is alive, and fails a copy once the copies run out. (Room left behind on the heap shows under the
    // address sanitizer.)
    struct Counts {
        int Alive = 0;
        int CopiesLeft = 0;
    };
    struct Fragile {
        explicit Fragile(Counts& counts) : Of(&counts) { ++Of->Alive; }
        Fragile(const Fragile& other) : Of(other.Of) {
            // Throws before counting itself: an object whose constructor fails has no destructor
            // run, so counting it would leave `Alive` one too high.
            if (Of->CopiesLeft-- == 0) throw std::runtime_error("no room");
            ++Of->Alive;
        }
        Fragile(Fragile&& other) noexcept : Of(other.Of) { ++Of->Alive; }
        Fragile& operator=(const Fragile&) = default;
        ~Fragile() { --Of->Alive; }

        Counts* Of;
    };
    Counts counts;
    {
        OrderedMap<int, Fragile> map;
        // `CopiesLeft` is still 0, so a copy made while filling would throw; the entries have to
        // be moved in.
        for (int key = 0; key < 4; ++key) map.Add(key, Fragile(counts));
        // Two copies succeed and the third throws. The two must be destroyed again, which brings
        // `Alive` from 6 back to 4.
        counts.CopiesLeft = 2;
        using Map = OrderedMap<int, Fragile>;
        EXPECT_THROW(Map{map}, std::runtime_error);
        EXPECT_EQ(counts.Alive, 4);
    }
    EXPECT_EQ(counts.Alive, 0);
}

TEST(GuidTest, TextSwapsTheFirstThreeGroups) {
    const Guid guid{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
    // The first three groups are bytes 0-3, 4-5 and 6-7 read backwards; the last eight bytes stay
    // in order.
    EXPECT_EQ(guid.ToString(), "03020100-0504-0706-0809-0a0b0c0d0e0f");
    EXPECT_EQ(Guid::Parse("03020100-0504-0706-0809-0A0B0C0D0E0F"), guid);
    EXPECT_FALSE(Guid::Parse("03020100-0504-0706-0809-0a0b0c0d0e0g"));
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
}

TEST(NumericTest, TruncationIsDefinedForEveryFloat) {
    EXPECT_EQ(Truncate(-2.9f), -2);
    EXPECT_EQ(Truncate(NAN), 0);
    // This is one more than an `int32_t` holds, and a plain cast of it, as of NaN or infinity, is
    // undefined behaviour.
    EXPECT_EQ(Truncate(2147483648.0f), INT32_MAX);
    EXPECT_EQ(Truncate(-INFINITY), INT32_MIN);
}

// The gap between 1 and 5 makes `Fruit{2}` a value without a name, for which `EnumName` returns an
// empty text.
enum class Fruit : std::uint8_t { Apple = 1, Pear = 5 };

TEST(TypeNameTest, NamesTypesAndEnumerators) {
    EXPECT_EQ(TypeName<Guid>(), "Guid");
    EXPECT_EQ(TypeName<Fruit>(), "Fruit");
    EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
    EXPECT_EQ(EnumName(Fruit{2}), "");
    EXPECT_EQ(ParseEnum<Fruit>("Apple"), Fruit::Apple);
    EXPECT_FALSE(ParseEnum<Fruit>(""));
}

}  // namespace
}  // namespace Base
