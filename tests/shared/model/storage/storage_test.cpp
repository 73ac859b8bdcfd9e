/*
 * Checks how the rest of the program reads a loaded storage: global parameters by name, levels by
 * experience, currencies by type or id, and the container that keeps the storage up to date. Most
 * tests build a small storage from JSON and call the helpers on it, often with duplicate or
 * missing rows to show which one wins. The container test runs on a manual clock, so the times of
 * the checks are exact and nothing waits.
 */
#include "base/manual_time.h"
#include "framework/scheduling/task_scheduler.h"
#include "shared/model/storage/player_levels.h"
#include "shared/model/storage/storage_container.h"
#include "shared/model/storage/storage_helpers.h"
#include "tests/shared/model/samples.h"
#include "tests/support/recording_logger.h"

namespace Shared::Data {
namespace {

using namespace Testing;
using namespace Testing::Samples;
using namespace StorageHelpers;
using namespace std::chrono_literals;

// An empty parameter is the Id, two texts and five flags for the nullable values.
TEST(GlobalParameterTest, OnlyAFlagOfOneBringsAValue) {
    ExpectWire(GlobalParameter(), "01 00, 00, 00, 00*5");
    // The flags 02 and ff count as absent, and no value is read after them. If they were taken as
    // present, the following bytes would be consumed as an int or a float and the 01 01 of
    // BoolValue would be missed.
    const auto parameter = Decode<GlobalParameter>("01 00, 00, 00, 02, ff, 01 01, 00, 00");
    EXPECT_EQ(parameter.IntValue, std::nullopt);
    EXPECT_EQ(parameter.FloatValue, std::nullopt);
    EXPECT_EQ(parameter.BoolValue, true);
}

TEST(GlobalParameterTest, IsFoundByExactNameAndNeverConverted) {
    // Two rows are named "Full". The first in the table wins, although its Id 9 is the higher one,
    // so the int is 1 and not 99.
    const DataStorage storage = StorageJson::Read(R"({"GlobalParameters": [
        {"Id": 9, "Name": "Full", "StringValue": "s", "IntValue": 1, "FloatValue": 2, "BoolValue": true,
         "DatetimeValue": "2000-01-01", "LongValue": 3},
        {"Id": 1, "Name": "Full", "IntValue": 99},
        {"Id": 2, "Name": "Float", "FloatValue": 1, "StringValue": null}]})");

    EXPECT_EQ(GetParameterValue<std::string>(storage, "Full"), "s");
    EXPECT_EQ(GetParameterValue<int>(storage, "Full"), 1);
    EXPECT_EQ(GetParameterValue<float>(storage, "Full"), 2);
    EXPECT_TRUE(GetParameterValue<bool>(storage, "Full"));
    EXPECT_EQ(GetParameterValue<Base::DateTime>(storage, "Full"), kDate);
    EXPECT_EQ(GetParameterValue<std::int64_t>(storage, "Full"), 3);

    EXPECT_EQ(ErrorOf([&] { GetParameterValue<int>(storage, "full"); }), "Parameter full was not found");
    // The row does have a FloatValue of 1, but asking for an int looks only at IntValue.
    EXPECT_EQ(ErrorOf([&] { GetParameterValue<int>(storage, "Float"); }), "Parameter has null value");
    EXPECT_EQ(ErrorOf([&] { GetParameterValue<std::string>(storage, "Float"); }), "Parameter has null value");
    EXPECT_EQ(ErrorOf([&] { GetParameterValue<double>(storage, "Full"); }), "Unknown parameter type double");
    // A missing date is reported as an unknown type and not as a null value, so callers can't tell
    // the two cases apart by the text.
    EXPECT_EQ(ErrorOf([&] { GetParameterValue<Base::DateTime>(storage, "Float"); }),
              "Unknown parameter type Base::DateTime");

    int number = 0;
    std::int64_t unserved = 0;
    EXPECT_TRUE(TryGetParameterValue(storage, "Full", number) && number == 1);
    // A failed call overwrites the output: number was 1 from the line before and is 0 now.
    EXPECT_TRUE(!TryGetParameterValue(storage, "Float", number) && number == 0);
    EXPECT_FALSE(TryGetParameterValue(storage, "None", number));
    // The Try form does not serve 64-bit ints, even though GetParameterValue returns 3 for the
    // same parameter.
    EXPECT_FALSE(TryGetParameterValue(storage, "Full", unserved));
}

TEST(LevelsTest, TheRowWithTheMostExperienceReachedCountsAndTheFirstOfEquals) {
    const FixedStorageContainer container(StorageJson::Read(R"({
        "CharacterLevels": [{"Id": 1, "Level": 2, "Experience": 100}, {"Id": 2, "Level": 1},
                            {"Id": 3, "Level": 3, "Experience": 100}],
        "PlayerLevels": [{"Id": 1, "Level": 5, "Experience": 300}, {"Id": 2, "Level": 6, "Experience": 301}]})"));
    // PlayerHelpers reads CharacterLevels here. With 99 points only the row without Experience is
    // reached, which gives level 1; the lowest PlayerLevels row would need 300.
    EXPECT_EQ(PlayerHelpers::GetLevel(99, container), 1);
    // Rows 1 and 3 both need 100 points, and the first of them counts, so the result is 2 and not
    // 3.
    EXPECT_EQ(PlayerHelpers::GetLevel(100, container), 2);
    EXPECT_EQ(ErrorOf([&] { PlayerHelpers::GetLevel(-1, container); }),
              "Error getting player's level. Experience = -1");
    // The maximum is taken by experience and not by Level, so the tie again goes to level 2.
    EXPECT_EQ(GetMaxCharacterLevel(*container.GetStorage()).Level, 2);
    EXPECT_EQ(ErrorOf([] { GetMaxCharacterLevel(DataStorage()); }), "Error getting max level");

    const PlayerLevelProvider provider(container);
    // The thresholds 300 and 301 lie next to each other, so a profile that counts one point more
    // or less gets another result.
    EXPECT_EQ(Profile().GetLevel(provider), 5);
    EXPECT_EQ(provider.GetMaxPlayerLevel().Level, 6);
}

TEST(DataStorageTest, FindsCurrenciesMergesAProfileAndResets) {
    DataStorage storage = StorageJson::Read(R"({"Currencies": [{"Id": 7, "Type": 10}, {"Id": 10, "Type": 10}]})");
    // Both rows have the type Ad, and the first is returned. The plain number 10 below selects by
    // Id instead, so the type of the argument decides which search runs.
    EXPECT_EQ(storage.GetCurrency(CurrencyType::Ad), &storage.Currencies.At(7));
    EXPECT_EQ(storage.GetCurrency(10), &storage.Currencies.At(10));
    EXPECT_EQ(storage.GetCurrency(CurrencyType::Real), nullptr);

    storage.SetPlayerDelta(Profile(), SerializationRules::General);
    // Merging an empty player under the loot box rules must leave the nickname from the first
    // merge alone.
    storage.SetPlayerDelta(Player(), SerializationRules::LootBoxes);
    EXPECT_EQ(storage.Player.value().NickName, "n");

    storage.ResetStorage();
    EXPECT_EQ(storage.Currencies.Count(), 0);
    EXPECT_EQ(storage.DatabaseVersion, "");
}

TEST(StorageContainerTest, ChecksOnItsScheduleAndIsReadyOnlyWithAStorageAtRest) {
    // A container whose check finishes at once, so each recorded update has the time of the check
    // itself.
    struct Container final : StorageContainer {
        using StorageContainer::IsUpdating;

        Container(Velmor::IVelmorLogger& logger, Velmor::ISerializer& serializer,
                  Velmor::ITaskSchedulerFactory& factory)
            : StorageContainer(nullptr, logger, serializer, factory) {}

        Base::Task<> CheckUpdates() override {
            SetStorage(std::make_shared<DataStorage>());
            ChangeStatus(StorageContainerStatus::Updated);
            return Base::Completed();
        }
    };
    // The clock is not handed to the container or the factory; advancing it is what makes their
    // scheduled work run.
    Base::ManualTime time;
    RecordingLogger logger;
    Velmor::BinarySerializer serializer;
    Velmor::TaskSchedulerFactory factory(logger);
    auto container = std::make_shared<Container>(logger, serializer, factory);
    std::vector<Base::TimeSpan> updates;
    const auto connection = container->SubscribeOnStorageUpdated([&](auto) { updates.push_back(time.Elapsed()); });

    container->Start("1");
    // Start only schedules the first check, so there is no storage yet and requiring one throws.
    EXPECT_FALSE(container->IsReadyForRequests());
    EXPECT_THROW(container->RequireStorage(), Base::MissingValueError);

    time.Advance(6s);
    EXPECT_TRUE(container->IsReadyForRequests());
    // A storage alone is not enough: while an update is running the container reports that it is
    // not ready.
    container->IsUpdating = true;
    EXPECT_FALSE(container->IsReadyForRequests());

    // Drops the only owner the test has. A whole minute then passes without another update, so the
    // schedule neither keeps the container alive nor runs on without it.
    container.reset();
    time.Advance(1min);
    // The first check comes after one second and the next one five seconds later.
    EXPECT_EQ(updates, (std::vector<Base::TimeSpan>{1s, 6s}));
}

}  // namespace
}  // namespace Shared::Data
