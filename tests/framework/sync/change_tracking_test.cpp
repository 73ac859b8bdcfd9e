#include "framework/sync/changes_container.h"
#include "framework/sync/custom_version.h"
#include "framework/sync/get_all_messages.h"
#include "framework/sync/sync_events.h"
#include "tests/support/wire.h"

namespace Velmor {
namespace {

using namespace Testing;
using Indexes = std::vector<int>;
using UpdateInfoHelper::Split;

struct Egg final : DataLight<Egg> {
    Egg() = default;
    explicit Egg(int index) { Id = Index = index; }
};

/// A message of code 42 on one of the bases.
template <class Envelope>
struct Concrete final : MessageOf<Concrete<Envelope>, 42, Envelope> {
    using Concrete::MessageOf::MessageOf;
};

std::shared_ptr<ChangeSet> IntChangesOf(const Indexes& objects) {
    auto changes = std::make_shared<ChangeSet>();
    for (const int index : objects) changes->TrackChange(index, 1, 1);
    return changes;
}

TEST(ChangeSetTest, LastValueOfEachFieldTravelsInTheMapOfItsType) {
    ChangeSet changes;
    changes.TrackChange(5, 7, 1);
    changes.TrackChange(5, 7, 300);
    ExpectWire(changes, "01 00, 01 01 01 05 01 01 07 02 2c 01, 01 00, 01 00, 01 00, 01 00");

    changes.RemoveChanges(5);
    EXPECT_TRUE(changes.IsEmpty());
    changes.TrackChange(1, 3, std::optional<float>());
    changes.TrackChange(2, 4, std::optional<std::uint8_t>(9));
    changes.TrackChange(3, 5, std::uint8_t{8});
    changes.TrackChange(1, 6, std::optional(7));
    ExpectWire(changes,
               "01 00, 01 00, 01 01 01 01 01 01 06 01 01 07, 01 01 01 03 01 01 05 08,"
               "01 01 01 02 01 01 04 01 09, 01 01 01 01 01 01 03 00");
    EXPECT_EQ(ChangeSet::GetAllRecords(changes), (Base::OrderedSet<int>{1, 3, 2}));
}

TEST(ChangeSetTest, ReadingKeepsTheFirstOfARepeatAndNamesTheMapThatFails) {
    const auto changes = Decode<ChangeSet>(
        "01 00, 01 02, 01 05 01 02 07 01 01 07 01 02, 01 05 01 01 08 01 03, 01 00, 01 00, 01 00, 01 00");
    EXPECT_EQ(changes.IntChanges(), (FieldMap<int>{{5, {{7, 1}}}}));

    std::string hex = "01 00";
    for (const char* type : {"int", "int?", "byte", "byte?", "float?"}) {
        EXPECT_EQ(
            ErrorOf([&] { Decode<ChangeSet>(hex + " 04"); }),
            fmt::format("Error serializing ConcurrentDictionary<int, ConcurrentDictionary<ChangeFieldIndexes, {}>>: "
                        "Unknown int type while serializing: 4",
                        type));
        hex += " 01 00";
    }
}

TEST(ChangeSetTest, SizeIsEstimatedPerObjectAndField) {
    ChangeSet changes;
    EXPECT_EQ(changes.GetSizeInBytes(), 20);
    changes.TrackChange(1, 1, std::uint8_t{1});
    EXPECT_EQ(changes.GetSizeInBytes(), 27);
    changes.TrackChange(1, 2, 1);
    EXPECT_EQ(changes.GetSizeInBytes(), 37);
    EXPECT_EQ(IntChangesOf({1})->GetSizeInBytes(), 30);
}

TEST(ChangesContainerTest, InsertedOrDeletedIndexIgnoresFurtherChangesUntilTheFlush) {
    ChangesContainer<Egg> eggs;
    EXPECT_TRUE(eggs.IsEmpty());
    eggs.TrackInsert(Egg(4));
    eggs.TrackInsert(Egg(5));
    eggs.TrackChange(4, 1, 1);
    eggs.TrackDelete(4);
    eggs.TrackInsert(Egg(4));
    EXPECT_FALSE(eggs.IsEmpty());
    ExpectWire(eggs, "01 00, 01 01 00 01 00 01 00 01 00 01 00 01 00, 01 01 01 04, 01 01 01 05");

    const InsertedInfo<Egg> inserted = eggs.GetInsertedInfo(2);
    const DeletedInfo deleted = eggs.GetDeletedInfo(2);
    ExpectWire(inserted, "01 00, 01 01 01 05, 01 02");
    ExpectWire(deleted, "01 00, 01 01 01 04, 01 02");

    eggs.Flush();
    EXPECT_TRUE(eggs.IsEmpty() && inserted.InsertedItems->empty() && deleted.DeletedItems->empty());
    eggs.TrackChange(4, 1, 1);
    const UpdatedInfo updated = eggs.GetUpdatedInfo(3);
    EXPECT_FALSE(updated.ChangeSet->IsEmpty());
    eggs.Flush();
    EXPECT_TRUE(updated.ChangeSet->IsEmpty());
}

TEST(UpdateInfoHelperTest, ObjectsAreDealtInTurn) {
    const std::vector<ChangeSet> halves = Split(*IntChangesOf({9, 8, 7, 6, 5}), 2);
    ASSERT_EQ(halves.size(), 2U);
    EXPECT_EQ(halves[0].IntChanges().Keys(), (Indexes{9, 7, 5}));
    EXPECT_EQ(halves[1].IntChanges().Keys(), (Indexes{8, 6}));
    const std::vector<ChangeSet> quarters = Split(*IntChangesOf({1}), 4);
    ASSERT_EQ(quarters.size(), 4U);
    EXPECT_EQ(quarters[0].IntChanges().Keys(), Indexes{1});
    EXPECT_TRUE(quarters[1].IsEmpty() && quarters[2].IsEmpty() && quarters[3].IsEmpty());
    EXPECT_TRUE(Split(*IntChangesOf({1}), 0).empty());
}

TEST(UpdateInfoHelperTest, SizesDecideTheNumberOfParts) {
    auto oneByteField = std::make_shared<ChangeSet>();
    oneByteField->TrackChange(1, 1, std::uint8_t{1});
    const UpdatedInfo twentySevenBytes(oneByteField, 7);
    ASSERT_EQ(Split(twentySevenBytes, 30).size(), 1U);
    EXPECT_EQ(Split(twentySevenBytes, 30).at(0).ChangeSet, oneByteField);

    const UpdatedInfo sixtyBytes(IntChangesOf({1, 2, 3, 4}), 7);
    EXPECT_EQ(Split(sixtyBytes, 61).at(0).ChangeSet, sixtyBytes.ChangeSet);
    EXPECT_EQ(Split(sixtyBytes, 30).size(), 3U);
    EXPECT_EQ(Split(sixtyBytes, 30).back().Revision, 7);
    EXPECT_THROW(Split(sixtyBytes, 0), Base::ArgumentError);

    EXPECT_EQ(Split(Indexes{1, 2, 3, 4, 5, 6, 7}, 3), (std::vector<Indexes>{{1, 2, 3}, {4, 5, 6}, {7}}));
    EXPECT_EQ(Split(Indexes{1, 2, 3, 4, 5, 6}, 3), (std::vector<Indexes>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_TRUE(Split(Indexes{}, 3).empty());
    EXPECT_THROW(Split(Indexes{1}, 0), Base::ArgumentError);
}

TEST(SyncMessagesTest, BasesWriteTheirListsAndChangeId) {
    using namespace RepositorySync;
    ExpectWire(Concrete<GetAllRequestBase>(), "2a 00*16");
    ExpectWire(Concrete<GetAllResponse<Egg>>(std::vector<Egg>(), 5), "2a 00 00, 01 00, 01 05");
    ExpectWire(Concrete<GetAllResponse<Egg>>(), "2a 00 00, 01 00, 01 00");
    EXPECT_TRUE(Decode<Concrete<GetAllResponse<Egg>>>("2a 00 00, 01 00, 01 00").Records.empty());
    ExpectWire(Concrete<ForceSyncEventBase>(), "2a");
    ExpectWire(Concrete<ConfirmChangeIdEventBase>(7), "2a 01 07");
    EXPECT_FALSE(Concrete<ConfirmChangeIdEventBase>().IsReliable());
    ExpectWire(Concrete<UpdateEventBase>(std::vector{UpdatedInfo(IntChangesOf({}), 2)}, 3),
               "2a, 01 01, 01 00, 01, 01 00, 01 00 01 00 01 00 01 00 01 00, 01 02, 01 03");
    ExpectWire(Concrete<InsertEventBase<Egg>>(std::vector<InsertedInfo<Egg>>(1), 3),
               "2a, 01 01, 01 00 01 00 01 00, 01 03");
    ExpectWire(Concrete<DeleteEventBase>(std::vector<DeletedInfo>(1), 3), "2a, 01 01, 01 00 01 00 01 00, 01 03");
    EXPECT_THROW(Encode(ChangesContainerInfo<Egg>(nullptr, 1)), Base::NotImplementedError);
}

TEST(CustomVersionTest, PartsCarryOverUpToTheLastMajor) {
    using enum VersionComponent;
    const std::tuple<CustomVersion, VersionComponent, const char*> cases[] = {{{1, 2, 3}, Build, "1.2.4"},
                                                                              {{1, 2, 9999}, Build, "1.3.0"},
                                                                              {{1, 999, 5}, Minor, "2.0.0"},
                                                                              {{1, 2, 3}, Major, "2.0.0"},
                                                                              {{1, 2, 3}, VersionComponent(), "1.2.3"}};
    for (auto [version, component, expected] : cases) {
        version.Increment(component);
        EXPECT_EQ(version.ToString(), expected);
    }

    CustomVersion last{99, 999, 9999};
    EXPECT_EQ(ErrorOf([&] { last.Increment(Build); }), "Maximum major version 99 reached");
    EXPECT_EQ(last.ToString(), "99.999.9999");
}

}  // namespace
}  // namespace Velmor
