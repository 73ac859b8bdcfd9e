/*
 * Carries out a player's chores on the farm by steering and tapping through a Driver. Facts such
 * as hammers, stage and plots are read straight from the game's services, while changes come about
 * through pointer events. The waits run the frames, and one that times out raises an error naming
 * what was awaited.
 */
#include "tools/tour/farmer.h"

#include "client/battle/character/character.h"
#include "client/meta/buildings/building_item.h"
#include "client/meta/buildings/building_provider.h"
#include "client/meta/farm_character/farm_character_manager.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "client/services/stages/current_stage_provider.h"
#include "engine/navigation/nav_surface.h"
#include "tools/tour/battle_driver.h"
#include "tools/tour/wayfinding.h"

namespace Tour {

using namespace Code::Meta;
using namespace Code::Services;
using namespace std::chrono_literals;
using Engine::Vector3;

namespace {

/// Wider than the farm, and with more room beside obstacles than the ram needs.
constexpr Engine::NavMesh::Settings kFarmGround{.Min = {-40, -40}, .Max = {40, 40}, .AgentRadius = 0.7f};
// Callers end up within this distance of the place, not exactly on it.
constexpr float kArrival = 0.3f;
/// On the plot's near edge, where the building doesn't hide the ram.
constexpr Vector3 kBuildersPlace{0.5f, 0, 0.6f};

}  // namespace

int Farmer::Hammers() const {
    return _driver.Service<IHammerCurrencyProvider>().Amount();
}

int Farmer::Stage() const {
    return _driver.Service<ICurrentStageProvider>().Get(StageType::Raw);
}

const IBuildingItem* Farmer::NextPlot() const {
    for (const auto& plot : _driver.Service<IBuildingProvider>().Buildings()) {
        if (!plot->IsBuilt()) return plot.Get();
    }
    return nullptr;
}

bool Farmer::CanAfford(const IBuildingItem& plot) const {
    // A plot paid for with an ad needs no hammers.
    return plot.IsAdsPrice() || plot.Price() <= Hammers();
}

void Farmer::WalkTo(Vector3 place) {
    // Built once for each walk, from the obstacles of that moment. The farm must be loaded.
    const Engine::NavMesh ground(kFarmGround, Engine::ObstaclesIn(*_driver.World().FindScene("Farm")));
    const auto stride = [&] {
        if (GroundDistance(Here(), place) <= kArrival) return true;
        // Aims afresh each frame from where the ram now is, so drifting off the path corrects
        // itself. HoldStick runs no frame; WaitFor does.
        _driver.HoldStick(NextCorner(ground, Here(), place) - Here());
        return false;
    };
    _driver.WaitFor(fmt::format("the ram to reach ({}, {})", place.x, place.z), stride);
    _driver.Halt();
}

void Farmer::Build(const IBuildingItem& plot) {
    WalkTo(plot.Position() + kBuildersPlace);
    _driver.WaitFor(fmt::format("the {} to be built", plot.Name()), [&] { return plot.IsBuilt(); });
}

void Farmer::AwaitBattle() {
    _driver.WaitFor("the battle to load", [this] { return _driver.IsLoaded("Game"); });
    BattleDriver(_driver).RequireRunningBattle();
}

void Farmer::ReturnToFarm(std::string_view button) {
    // The battle may have ended with the stick still held.
    _driver.ReleaseStick();
    _driver.WaitFor(button, [&] { return _driver.CanTap(button); });
    _driver.Tap(button);
    _driver.WaitFor("the farm", [this] { return _driver.CanTap("FarmOverlayPanel/SingleButton"); });
    _driver.Advance(500ms);
}

void Farmer::SitThroughAds() {
    // Gives the ad time to appear, as otherwise the wait below could end before it had begun. If
    // none comes, this half second is all that is spent.
    _driver.Advance(500ms);
    _driver.WaitFor("the ad to end", [this] { return !_driver.IsShown("AdCard"); });
}

Vector3 Farmer::Here() const {
    return Base::Required(_driver.Service<IFarmCharacterManager>().MyCharacter(), "The ram").Transform().Position();
}

}  // namespace Tour
