/*
 * Covers the small value helpers: price and time arithmetic, number parsing, enumerations, lookups
 * in records and comparison of maps. The cases sit mainly on the edges, such as halves, zero
 * totals, overflow, null and failed lookups, since that is where callers depend on an exact
 * result.
 */
#include "base/manual_time.h"
#include "shared/model/time/time_provider.h"
#include "shared/model/values/collection_extensions.h"
#include "shared/model/values/number_extensions.h"
#include "tests/shared/model/samples.h"

namespace Shared::Data {
namespace {

using namespace Testing;
using namespace Testing::Samples;
using namespace std::chrono_literals;

TEST(HelpersTest, TheRemainingPriceRoundsToEvenAndIsAtLeastOne) {
    // Each case is remaining, price, total and the expected result of remaining * price / total.
    // 15 / 10 is 1.5 and gives 2, while 25 / 10 is 2.5 and also gives 2, because halves go to the
    // even number. A total of zero gives 1.
    const std::array<int, 4> cases[] = {{30, 10, 60, 5}, {1, 10, 60, 1}, {1, 1, 100, 1}, {15, 1, 10, 2},
                                        {25, 1, 10, 2},  {5, 10, 0, 1},  {0, 10, 0, 1}};
    for (const auto& [remaining, price, total, expected] : cases) {
        EXPECT_EQ(DataStorage::CalcRemainingPrice(remaining, price, total), expected) << remaining << " of " << total;
    }
    // The product is far beyond an int, and the result falls back to the minimum of 1.
    EXPECT_EQ(PriceHelper::CalcRemainingPrice(10, std::numeric_limits<float>::max(), 1), 1);
}

TEST(HelpersTest, RemainingSecondsAreWholeAndNeverNegative) {
    Base::ManualTime time(kDate);
    time.Advance(2100ms);
    // 10 - 2.1 leaves 7.9 seconds, which is cut to 7 and not rounded up.
    EXPECT_EQ(TimeHelper::GetRemainingSeconds(kDate, 10, BL::TimeProvider()), 7);
    EXPECT_EQ(TimeHelper::GetRemainingSeconds(kDate, 1, BL::TimeProvider()), 0);
}

// The results follow the smaller of half the first number and third - second - 1: 23 - 20 - 1 is
// 2, while 40 - 20 - 1 is 19 and stops at 5.
TEST(HelpersTest, TheNeighbourIndexStopsAtHalfAndMayBeNegative) {
    EXPECT_EQ(LeaderBoardInfo::CalculateNeighbourIndex(10, 20, 40), 5);
    EXPECT_EQ(LeaderBoardInfo::CalculateNeighbourIndex(10, 20, 23), 2);
    EXPECT_EQ(LeaderBoardInfo::CalculateNeighbourIndex(10, 20, 5), -16);
    // Subtracting from the lowest int is expected to wrap round to a large positive number, which
    // then stops at half.
    EXPECT_EQ(LeaderBoardInfo::CalculateNeighbourIndex(10, 20, std::numeric_limits<int>::min()), 5);
}

TEST(HelpersTest, NumbersAndEnumerations) {
    // A comma is accepted as the decimal separator.
    EXPECT_EQ(FloatExtensions::GetFloat("1,5"), 1.5f);
    EXPECT_EQ(FloatExtensions::GetFloat(-1.5), -1.5f);
    EXPECT_THROW(FloatExtensions::GetFloat("1.5x"), Base::FormatError);
    // The percentage becomes a factor on top of one: 1 + 20 / 100.
    EXPECT_EQ(FloatExtensions::GetFromPercent(20), 1.2f);

    using enum CurrencyType;
    EXPECT_EQ(EnumExtensions::GetValues<CurrencyType>(), (std::vector{Currency1, Currency2, Real, Other, Shard, Ad}));
}

TEST(HelpersTest, RecordsAreLookedUp) {
    using namespace EntityDictionaryExtensions;
    const Player player = Profile();
    std::shared_ptr<const PlayerSkin> skin;
    EXPECT_TRUE(TryGetValue(player.Skins, 8, skin) && skin->SkinId == 9);
    // The record has Id 8 and SkinId 9, so the failed search for 9 shows that the key is the Id.
    // It also clears the pointer left by the search before.
    EXPECT_TRUE(!TryGetValue(player.Skins, 9, skin) && !skin);
    EXPECT_EQ(ErrorOf([&] { GetWithAssert(player.Skins, 9); }),
              "There is no Shared::Data::PlayerSkin with id 9 in collection");
    EXPECT_TRUE(IsNullOrEmpty<PlayerSkin>(nullptr) && !IsNullOrEmpty(&player.Skins));

    PlayerSkin first;
    EXPECT_TRUE(EnumerableExtensions::TryFirstOrDefault(player.Skins, first) && first.Id == 8);
    // On an empty collection the output is reset to a default record, so the Id 8 from the line
    // above is gone.
    EXPECT_TRUE(!EnumerableExtensions::TryFirstOrDefault(Player().Skins, first) && first.Id == 0);
}

TEST(HelpersTest, MapsAreEqualInAnyOrderButTheirListsAreNot) {
    using Lists = Base::OrderedMap<std::uint8_t, Velmor::Bytes>;
    const Lists map{{1, {1, 2}}, {2, {}}};
    const auto equals = [&](const Lists& other) { return DictionaryExtensions::IsEqual(&map, &other); };
    EXPECT_TRUE(equals({{2, {}}, {1, {1, 2}}}));
    EXPECT_FALSE(equals({{1, {2, 1}}, {2, {}}}));
    // The sizes are equal here, so the keys themselves have to be compared. The next case has all
    // the keys of the first map plus one more.
    EXPECT_FALSE(equals({{1, {1, 2}}, {3, {}}}));
    EXPECT_FALSE(equals({{1, {1, 2}}, {2, {}}, {3, {}}}));

    const Lists* none = nullptr;
    // Two null maps are equal, but a null map never equals one that has entries.
    EXPECT_TRUE(DictionaryExtensions::IsEqual(none, none) && !DictionaryExtensions::IsEqual(&map, none));
}

}  // namespace
}  // namespace Shared::Data
