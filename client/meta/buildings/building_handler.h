/*
 * Declares the step that closes a purchase, behind an interface that the building service calls
 * with the bought item. That call comes last, once the item is built, the save is written and the
 * locks are refreshed, so an implementation may count on `IsBuilt` being true. The collaborators
 * are injected, which is why forward declarations are enough here.
 */
#pragma once

#include "engine/container/injected.h"

namespace Code::Battle {
class IParticlesInvoker;
class ISoundInvoker;
}  // namespace Code::Battle
namespace Code::Services {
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

class BuildingHandler final : public IBuildingHandler {
public:
    static void Describe(Engine::Schema<BuildingHandler>& schema);

    void OnBuildingBought(const IBuildingItem& item) override;

private:
    Engine::Injected<IBuildingZoneService> _buildingZoneService;
    Engine::Injected<Battle::ISoundInvoker> _soundInvoker;
    Engine::Injected<Battle::IParticlesInvoker> _particlesInvoker;
    Engine::Injected<Services::IVibrationService> _vibrationService;
    Engine::Injected<IBuildingConfiguration> _buildingConfiguration;
    Engine::Injected<IBuildingProgressService> _buildingProgressService;
};

}  // namespace Code::Meta
