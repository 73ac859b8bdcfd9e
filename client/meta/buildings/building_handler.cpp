#include "client/meta/buildings/building_handler.h"

#include "base/time_source.h"
#include "client/battle/effects/particles_invoker.h"
#include "client/battle/effects/sound_invoker.h"
#include "client/meta/buildings/building_configuration.h"
#include "client/meta/buildings/building_item.h"
#include "client/meta/buildings/building_progress_service.h"
#include "client/meta/buildings/building_zone_service.h"
#include "client/services/ads/ad_network_manager.h"
#include "client/services/audio/vibration_service.h"
#include "engine/engine.h"

namespace Code::Meta {
namespace {

using namespace std::chrono_literals;

constexpr auto kAdCheckInterval = 100ms;

}  // namespace

void BuildingHandler::Describe(Engine::Schema<BuildingHandler>& schema) {
    schema.Inject(&BuildingHandler::_buildingZoneService, &BuildingHandler::_soundInvoker,
                  &BuildingHandler::_particlesInvoker, &BuildingHandler::_vibrationService,
                  &BuildingHandler::_buildingConfiguration, &BuildingHandler::_buildingProgressService,
                  &BuildingHandler::_adManager);
}

void BuildingHandler::OnBuildingBought(const IBuildingItem& item) {
    _soundInvoker->Play(_buildingConfiguration->BuiltSound(), item.Position());
    _vibrationService->Invoke(_buildingConfiguration->BuiltVibration());
    _buildingZoneService->RefreshControllers();
    Celebrate(item.Position(), item.Name());
}

Base::Task<> BuildingHandler::Celebrate(Engine::Vector3 position, std::string name) {
    while (_adManager->IsShowingFullScreenAd()) co_await Base::Time::Delay(kAdCheckInterval);
    _particlesInvoker->Play(_buildingConfiguration->BuiltParticleId(), position);
    _buildingProgressService->IncreaseBuiltCount(name);
}

}  // namespace Code::Meta
