#pragma once

#include <string>

#include "base/task.h"
#include "engine/container/injected.h"
#include "engine/math/math.h"

namespace Code::Battle {
class IParticlesInvoker;
class ISoundInvoker;
}  // namespace Code::Battle
namespace Code::Services {
class IAdNetworkManager;
class IVibrationService;
}  // namespace Code::Services

namespace Code::Meta {

class IBuildingConfiguration;
class IBuildingItem;
class IBuildingProgressService;
class IBuildingZoneService;

/// All that follows a purchase: its effects, the zones and the progress.
class IBuildingHandler {
public:
    virtual ~IBuildingHandler() = default;

    virtual void OnBuildingBought(const IBuildingItem& item) = 0;
};

class BuildingHandler final : public IBuildingHandler, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<BuildingHandler>& schema);

    void OnBuildingBought(const IBuildingItem& item) override;

private:
    /// The confetti and the card wait for the screen to be clear: a zone that the building completes shows an ad.
    Base::Task<> Celebrate(Engine::Vector3 position, std::string name);

    Engine::Injected<IBuildingZoneService> _buildingZoneService;
    Engine::Injected<Battle::ISoundInvoker> _soundInvoker;
    Engine::Injected<Battle::IParticlesInvoker> _particlesInvoker;
    Engine::Injected<Services::IVibrationService> _vibrationService;
    Engine::Injected<IBuildingConfiguration> _buildingConfiguration;
    Engine::Injected<IBuildingProgressService> _buildingProgressService;
    Engine::Injected<Services::IAdNetworkManager> _adManager;
};

}  // namespace Code::Meta
