/*
 * Registers two services for injection into the component; it has no schema fields, so a scene
 * configures nothing on it.
 */
#include "client/battle/gathering/poison_ivy.h"

#include "client/battle/room_flow/my_room_info_provider.h"
#include "engine/engine.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Battle {

void PoisonIvy::Describe(Engine::Schema<PoisonIvy>& schema) {
    schema.Inject(&PoisonIvy::_myRoomInfoProvider, &PoisonIvy::_storageContainer);
}

}  // namespace Code::Battle
