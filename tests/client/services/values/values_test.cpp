/*
 * Covers bounded numbers, the keyed collections built from them, and named parameters read from
 * static data. Arithmetic is checked through printed values and change events. The collection test
 * also makes sure that summing never ties two collections to the same value object.
 */
#include <gtest/gtest.h>

#include "client/services/values/global_parameters.h"
#include "client/services/values/settings.h"
#include "shared/model/json/model_json.h"
#include "shared/model/storage/storage_container.h"
#include "tests/support/test_world.h"

namespace Code::Services {
namespace {

TEST(ClampedTest, LimitsInTheWrongOrderInvertOnlyTheSettingOfAPercent) {
    // The arguments are minimum, current and maximum, so the limits here are reversed. Reading
    // sorts them: (2 - 1) / (5 - 1) = 0.25.
    Clamped value(5, 2, 1);
    EXPECT_EQ(value.ToString(), "(1, 2, 5)");
    EXPECT_EQ(value.Percent(), 0.25f);

    const auto clone = value.Clone();
    value.SetPercent(0.25f);
    clone->SetPercent(0.25f);

    // Setting 25% runs from the given minimum, 5 + 0.25 * (1 - 5) = 4. The clone received sorted
    // limits, so it gets 1 + 0.25 * 4 = 2.
    EXPECT_EQ(value.Cur(), 4);
    EXPECT_EQ(clone->Cur(), 2);
    // An empty range has no share to compute and gives 0 instead of dividing by zero.
    EXPECT_EQ(Clamped(3, 3, 3).Percent(), 0);
}

TEST(ClampedTest, ALimitedValueReportsHowFarItReallyMoved) {
    Clamped value(0, 3, 5);
    std::vector<float> moves;
    const auto connection = value.CurrentChangeEvent().Connect([&](float by) { moves.push_back(by); });

    value.SetIsLimited(true);
    value.SetStaticLimits(true);
    // Static limits ignore this, so the maximum stays 5. The next two calls move 3 to 5 and 5 to
    // 0, and once unlimited the value goes from 0 to the full 10.
    value.SetMax(100);
    value.SetCur(10);
    value.SetCur(-10);
    value.SetIsLimited(false);
    value.SetCur(10);

    EXPECT_EQ(moves, (std::vector<float>{2, -5, 10}));
    EXPECT_TRUE(value.Peaked());
}

TEST(SettingsTest, SumAddsIntoPresentAndNewEntriesAndLeavesClonesAlone) {
    const Base::LogCapture log;
    // The second Health is dropped with a log entry and the first, 10, stays. Reading the absent
    // Ammo yields a zero without inserting it.
    Settings own({{SettingName::Health, std::make_shared<Clamped>(10)}, {SettingName::Health, Clamped::Zero()}});
    EXPECT_TRUE(own[SettingName::Ammo]->IsZero());
    EXPECT_FALSE(own.Contains(SettingName::Ammo));
    EXPECT_EQ(log.Count("dict.count != list.Count"), 1);

    Settings bonus;
    bonus.Add({SettingName::Health, std::make_shared<Clamped>(1, 2)});
    bonus.Add({SettingName::Ammo, std::make_shared<Clamped>(3)});
    Settings clone = bonus.Clone();
    own.Sum(bonus);
    // Doubles Ammo in bonus to 6. Had own or clone shared that object, their 3 would change too.
    bonus.Sum(own);

    EXPECT_EQ(own[SettingName::Health]->ToString(), "(0, 11, 12)");
    EXPECT_EQ(own[SettingName::Ammo]->ToString(), "(0, 3, 3)");
    EXPECT_EQ(clone[SettingName::Ammo]->ToString(), "(0, 3, 3)");
}

TEST(GlobalParameterProviderTest, GivesDefaultsOnlyUntilTheStaticDataIsLoaded) {
    using namespace Shared::Data;
    struct LateStorage final : IStorageContainer {
        std::shared_ptr<DataStorage> GetStorage() const override { return Storage; }
        bool IsReadyForRequests() const override { return Storage != nullptr; }
        void Start(std::string) override {}
        Base::Connection SubscribeOnStorageUpdated(StatusHandler) override { return {}; }
        std::shared_ptr<DataStorage> Storage;
    } container;
    Testing::TestWorld world;
    // Bound by reference: the storage assigned later is seen through it. The container is declared
    // before the world and so outlives it.
    world.Services().Bind<IStorageContainer>().ToInstance(container);
    GlobalParameterProvider parameters;
    world.Services().Inject(parameters);
    EXPECT_EQ(parameters.GetParameter<int>("Delay"), 0);

    container.Storage = std::make_shared<DataStorage>(
        StorageJson::Read(R"({"GlobalParameters": [{"Id": 1, "Name": "Delay", "IntValue": 180}]})"));

    EXPECT_EQ(parameters.GetParameter<int>("Delay"), 180);
    // Once data is loaded, an unknown name is an error and no longer a default.
    EXPECT_THROW(parameters.GetParameter<int>("Unknown"), Base::KeyNotFoundError);
}

}  // namespace
}  // namespace Code::Services
