/*
 * Tells the container which implementation stands behind each interface of the farm.
 * FarmSceneController gets its character manager and building services from these bindings,
 * FarmCharacterManager its character factory, and both that manager and FarmOverlayPanel the
 * camera provider. Input, camera, character, particle and sound types are taken from the battle
 * code.
 */
#include "client/meta/farm/farm_scene_installer.h"

#include "client/battle/camera/camera_controller.h"
#include "client/battle/effects/particles_invoker.h"
#include "client/battle/effects/sound_invoker.h"
#include "client/battle/game_loop/input_handler.h"
#include "client/battle/input/input_provider.h"
#include "client/meta/buildings/building_configuration.h"
#include "client/meta/buildings/building_handler.h"
#include "client/meta/buildings/building_progress_service.h"
#include "client/meta/buildings/building_provider.h"
#include "client/meta/buildings/building_service.h"
#include "client/meta/buildings/building_zone_service.h"
#include "client/meta/farm_character/energy_provider.h"
#include "client/meta/farm_character/farm_character_manager.h"
#include "client/services/panels/panel_handler.h"
#include "engine/engine.h"

namespace Code::Meta {

void FarmSceneInstaller::Describe(Engine::Schema<FarmSceneInstaller>& schema) {
    // The string names the field in the schema separately from the C++ member, so renaming the
    // member alone does not change it.
    schema.Field("_buildingConfiguration", &FarmSceneInstaller::_buildingConfiguration);
}

void FarmSceneInstaller::InstallBindings(Engine::Container& container) {
    Services::BindPanels<Services::FarmPanelHandler>(container);
    container.Bind<Battle::IInputProvider>().To<Battle::InputProvider>();
    container.Bind<Battle::IInputHandler>().To<Battle::InputHandler>();
    // ToComponentInScene takes a component that the scene already holds, so the farm scene must
    // contain a FarmCharacterManager. The same goes for the other bindings of this kind.
    container.Bind<IFarmCharacterManager>().ToComponentInScene<FarmCharacterManager>();
    container.Bind<Battle::Character::Factory>().To<Battle::CharacterFactory>();
    container.Bind<Battle::ICameraControllerProvider>().To<Battle::CameraControllerProvider>();
    BindBuildingServices(container);
    container.Bind<IEnergyProvider>().To<EnergyProvider>();
    container.Bind<Battle::IParticlesInvoker>().ToComponentInScene<Battle::ParticlesInvoker>();
    container.Bind<Battle::ISoundInvoker>().ToComponentInScene<Battle::SoundInvoker>();
}

void FarmSceneInstaller::BindBuildingServices(Engine::Container& container) const {
    container.Bind<IBuildingService>().To<BuildingService>();
    container.Bind<IBuildingProvider>().ToComponentInScene<BuildingProvider>();
    // Binds the object that the described field holds instead of having the container make one, so
    // the field must be filled before the bindings are installed.
    container.Bind<IBuildingConfiguration>().ToInstance(_buildingConfiguration);
    // The second type names the configuration interface, which the instance bound just above
    // supplies.
    container.Bind<IBuildingInfoProvider>().To<BuildingInfoProvider, IBuildingConfiguration>();
    container.Bind<IBuildingHandler>().To<BuildingHandler>();
    container.Bind<IBuildingProgressService>().To<BuildingProgressService>();
    container.Bind<IBuildingProgressHandler>().To<BuildingProgressHandler>();
    container.Bind<IBuildingZoneService>().ToComponentInScene<BuildingZoneService>();
}

}  // namespace Code::Meta
