/*
 * Pins down the text and key formats in which small values are stored, and what a reader gets for
 * absent or malformed ones. Each saver test works on its own local store, often writing raw text
 * to imitate old or damaged data. The last two tests cover list helpers and the runtime copy of a
 * settings asset.
 */
#include "client/services/storage/savers.h"

#include <gtest/gtest.h>

#include "client/services/storage/collection_extensions.h"
#include "client/services/storage/runtime_settings_asset.h"

namespace Code::Services {
namespace {

TEST(SaversTest, ListsAreSeparatedTextAndABadPieceIsTheDefault) {
    using namespace EnumerableToStringSaver;
    Platform::SettingsStore store;
    Save(store, "list", std::vector{1, 2, 3});
    // An empty optional writes nothing, so the earlier "1,2,3" stays; an empty vector, further
    // down, does overwrite it.
    Save(store, "list", std::optional<std::vector<int>>());
    EXPECT_EQ(store.GetString("list"), "1,2,3");

    store.SetString("list", "1;;x;1");
    // The empty piece and the x both become 0 and keep their places. The set then holds just 1 and
    // 0.
    EXPECT_EQ(TryLoadAsArray<int>(store, "list", ';'), (std::vector{1, 0, 0, 1}));
    EXPECT_EQ(TryLoadAsHashSet<int>(store, "list", ';').size(), 2);

    Save(store, "list", std::vector<int>());
    EXPECT_TRUE(LoadStringedValues(store, "list").empty());
}

TEST(SaversTest, AnItemsZeroReadsAsAbsent) {
    Platform::SettingsStore store;
    int value = 7;
    EXPECT_FALSE(ItemSaver::LoadInt(store, "chest", ItemSaver::STATUS, 3, value));
    EXPECT_EQ(value, -1);

    ItemSaver::SaveInt(store, "chest", ItemSaver::STATUS, 3, 0);
    // A stored 0 and a missing key both return false; only the value, 0 or -1, tells them apart.
    EXPECT_FALSE(ItemSaver::LoadInt(store, "chest", ItemSaver::STATUS, 3, value));
    EXPECT_EQ(value, 0);

    store.SetInt("chest_3_status", 2);
    EXPECT_TRUE(ItemSaver::LoadInt(store, "chest", ItemSaver::STATUS, 3, value));
}

TEST(SaversTest, DatesOfEveryKindAreReadAndImpossibleOnesRefused) {
    Platform::SettingsStore store;
    const Base::DateTime date(1000);
    DateTimeSaver::Save(store, "date", date);
    // The top two bits hold the kind of date and the lower 62 the ticks: this is 2^62 + 1000.
    EXPECT_EQ(store.GetString("date"), "4611686018427388904");

    // The negative text is -2^63 + 1000, another kind with the same ticks. 2^62 - 1 has no kind
    // bits and too many ticks, and the row of nines overflows 64 bits.
    const std::pair<const char*, std::optional<Base::DateTime>> cases[] = {
        {"1000", date},
        {"4611686018427388904", date},
        {"-9223372036854774808", date},
        {"4611686018427387903", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"12 o'clock", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        store.SetString("date", text);
        EXPECT_EQ(DateTimeSaver::TryLoad(store, "date"), expected) << text;
    }
}

TEST(CollectionExtensionsTest, RemovesNeighboursAndFindsTheFirst) {
    std::vector list{2, 4, 5, 6};
    // 2 and 4 are adjacent, so a removal that skipped the element after an erased one would leave
    // 4 behind.
    CollectionExtensions::RemoveIf(list, [](int value) { return value % 2 == 0; });

    EXPECT_EQ(list, std::vector{5});
    EXPECT_EQ(CollectionExtensions::TryFirstOrDefault(list), 5);
    EXPECT_FALSE(CollectionExtensions::TryFirstOrDefault(std::vector<int>()));
}

TEST(RuntimeSettingsAssetTest, OnlyTheCopyIsRenamedAndPrepared) {
    struct Tuning final : RuntimeSettingsAsset<Tuning> {
        Tuning() { _name = "Tuning"; }
        void OnCreateRuntimeInstance() override { ++Speed; }
        int Speed = 1;
    } const asset;

    const auto copy = asset.CreateRuntimeInstance();

    EXPECT_EQ(copy->Name(), "[RUNTIME] Tuning");
    EXPECT_EQ(copy->Speed, 2);
    EXPECT_EQ(asset.Speed, 1);
}

}  // namespace
}  // namespace Code::Services
