/*
 * Celebrates a bought building with sound, particles and vibration taken from the shared
 * configuration, then refreshes the zones and raises the built count. The effects are the same for
 * all buildings; only the place differs.
 */
#include "client/meta/buildings/building_handler.h"

#include "client/battle/effects/particles_invoker.h"
#include "client/battle/effects/sound_invoker.h"
#include "client/meta/buildings/building_configuration.h"
#include "client/meta/buildings/building_item.h"
#include "client/meta/buildings/building_progress_service.h"
#include "client/meta/buildings/building_zone_service.h"
#include "client/services/audio/vibration_service.h"
#include "engine/engine.h"

namespace Code::Meta {

void BuildingHandler::Describe(Engine::Schema<BuildingHandler>& schema) {
    schema.Inject(&BuildingHandler::_buildingZoneService, &BuildingHandler::_soundInvoker,
                  &BuildingHandler::_particlesInvoker, &BuildingHandler::_vibrationService,
                  &BuildingHandler::_buildingConfiguration, &BuildingHandler::_buildingProgressService);
}

void BuildingHandler::OnBuildingBought(const IBuildingItem& item) {
    _soundInvoker->Play(_buildingConfiguration->BuiltSound(), item.Position());
    _particlesInvoker->Play(_buildingConfiguration->BuiltParticleId(), item.Position());
    // Takes no position, unlike the sound and the particles, which play where the building stands.
    _vibrationService->Invoke(_buildingConfiguration->BuiltVibration());
    // A zone that this building completes may show its ad here, over the celebration.
    _buildingZoneService->RefreshControllers();
    // Counted under the item's name, not its index. This comes last, so the zones are refreshed
    // before the count is raised.
    _buildingProgressService->IncreaseBuiltCount(item.Name());
}

}  // namespace Code::Meta
