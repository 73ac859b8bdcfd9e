/*
 * Checks the random helpers by counting outcomes. Tally seeds the shared sources with a fixed
 * number, draws 6000 times and returns how often each outcome came, so the counts repeat from run
 * to run and the tolerances do not fail now and then. The tests look at the lowest and highest
 * outcome or at the share of each.
 */
#include "shared/model/random/rewards_helper.h"
#include "tests/support/wire.h"

namespace Shared::Data {
namespace {

using namespace Testing;

constexpr int kDraws = 6000;

/// How often each outcome comes, from a fixed seed.
auto Tally(auto draw) {
    SeedRandomSources(1);
    std::map<decltype(draw()), int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[draw()];
    return counts;
}

TEST(RandomTest, DrawsFillTheirRangeAndStayInIt) {
    RandomProvider random;
    const auto expectRange = [](auto draw, int lowest, int highest) {
        const auto counts = Tally([&] { return static_cast<int>(draw()); });
        EXPECT_EQ(counts.begin()->first, lowest);
        EXPECT_EQ(counts.rbegin()->first, highest);
    };
    expectRange([&] { return random.Next(-2, 3); }, -2, 2);
    // An empty range gives its start, while a start above the end, as in the last check, throws.
    expectRange([&] { return random.Next(5, 5); }, 5, 5);
    expectRange([&] { return random.NextPercent(); }, 1, 100);
    expectRange([&] { return random.NextBool(); }, 0, 1);
    expectRange([&] { return random.Next(2.0f, 7.0f); }, 2, 6);
    // The shift keeps the top two bits, so -2 and 1 stand for the lowest and the highest quarter
    // of the int range.
    expectRange([&] { return random.Next() >> 30; }, -2, 1);
    EXPECT_THROW(random.Next(6, 5), Base::ArgumentError);
}

TEST(RandomTest, ShuffleGivesEveryOrderAlikeAndRepeatsWithItsSeed) {
    const auto shuffled = [] {
        std::vector list{1, 2, 3};
        ListExtensions::Shuffle(list);
        return list;
    };
    const auto counts = Tally(shuffled);
    EXPECT_EQ(counts.size(), 6);
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, kDraws / 6.0, 100);
    // Tally seeds again on each call, so equal counts mean that Shuffle draws from the seeded
    // source alone.
    EXPECT_EQ(Tally(shuffled), counts);
}

TEST(RandomTest, APickFollowsTheWeights) {
    const auto pick = [](const Base::OrderedMap<int, int>& weights) {
        // Each draw makes a new provider, yet the draws must continue one sequence; starting from
        // the seed each time would pick the same item 6000 times.
        return RewardsHelper::PickRandomItem(weights, RandomProvider().GetRandom());
    };
    auto counts = Tally([&] { return pick({{7, 4}, {8, 1}, {9, 1}}); });
    // Weight 4 out of 6 makes 4000 of the 6000 draws.
    EXPECT_NEAR(counts[7], 4000, 150);
    EXPECT_NEAR(counts[8], 1000, 100);
    EXPECT_EQ(pick({{7, 0}, {8, 0}}), 7);

    EXPECT_EQ(ErrorOf([&] { pick({}); }), "Error getting random value in dict");
    EXPECT_EQ(ErrorOf([&] { pick({{-1, 1}}); }), "Error getting random value in dict");
    EXPECT_THROW(pick({{1, 20'000'000}, {2, 20'000'000}}), Base::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Shared::Data
