#pragma once

#include "tools/tour/driver.h"

namespace Code::Meta {
class IBuildingItem;
}

namespace Tour {

/// What a player does between battles, by pointer events alone. What doesn't come off raises an error that says so.
class Farmer {
public:
    explicit Farmer(Driver& driver) : _driver(driver) {}

    int Hammers() const;
    int Stage() const;
    /// The first plot that isn't built, in the order of the zones; null on a finished farm.
    const Code::Meta::IBuildingItem* NextPlot() const;
    bool CanAfford(const Code::Meta::IBuildingItem& plot) const;

    /// Around whatever is in the way.
    void WalkTo(Engine::Vector3 place);
    /// Returns in the frame in which the building appears.
    void Build(const Code::Meta::IBuildingItem& plot);
    /// Once a portal or a button has asked for a battle: returns when its controls are up.
    void AwaitBattle();
    /// Taps a button that leads to the farm as soon as it can be reached, and returns when the ram can walk there.
    void ReturnToFarm(std::string_view button);
    void SitThroughAds();

private:
    Engine::Vector3 Here() const;

    Driver& _driver;
};

}  // namespace Tour
