#pragma once

#include <gtest/gtest.h>

#include "client/meta/buildings/building_item.h"
#include "client/meta/buildings/building_service.h"
#include "client/meta/farm_character/farm_character_manager.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "engine/graphics/sprite_renderer.h"
#include "tests/client/app/battle_harness.h"

namespace Testing {

/// The real farm, and the real battle behind its portals. A test fails on any error that it hasn't named.
class FarmFixture : public testing::Test, public BattleHarness {
protected:
    FarmFixture() { Options.AssetOverrides.Remove("scenes/farm.json"); }

    void TearDown() override {
        Quit();
        EXPECT_EQ(BattleErrors(ExpectedErrors), Texts{});
    }

    /// Starts from a save in which `builtIndexes` stand.
    void StartWith(int hammers, std::string_view builtIndexes = "") {
        Start();
        Hammers().Add(hammers);
        Device().Settings.SetString(Code::Meta::BuildingService::kBuiltIndexesKey, builtIndexes);
        Restart();
    }

    Code::Services::IHammerCurrencyProvider& Hammers() const {
        return Service<Code::Services::IHammerCurrencyProvider>();
    }
    Character& Ram() const {
        return Base::Required(Service<Code::Meta::IFarmCharacterManager>().MyCharacter(), "The ram");
    }
    Code::Meta::BuildingItem& Plot(std::string_view name) const {
        return Base::Required(NodeAt(name).GetComponent<Code::Meta::BuildingItem>(), name);
    }
    float ArcOf(std::string_view path) const { return NodeAt(path).GetComponent<Engine::SpriteRenderer>()->Arc(); }

    /// In a straight line, by the joystick. False when something is in the way.
    bool Walk(Vector3 goal) {
        const auto left = [&] { return (goal - PositionOf(Ram())) * Vector3(1, 0, 1); };
        for (int frame = 0; frame < 500 && glm::length(left()) > 0.2f; ++frame) Steer(left());
        Halt();
        return glm::length(left()) < 0.5f;
    }

    /// Puts the ram there at once, for tests that count the time from its arrival.
    void Place(Vector3 point) {
        Ram().Transform().SetPosition(point);
        Step();
    }
    void StandOn(std::string_view path) { Place(NodeAt(path).Position()); }
    void StepOff() { Place(Vector3(0)); }

    Texts ExpectedErrors;
};

}  // namespace Testing
