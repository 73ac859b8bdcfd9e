/*
 * Places a character that another client drives. Each update looks up the interpolated data by
 * character index and copies the Captain's position and yaw to the character, then turns it along
 * its movement unless it is in an attack. Characters driven by this client are left to their own
 * drivers.
 */
#include "client/battle/movement_sync/net_movement.h"

#include "client/battle/character/ownership.h"
#include "client/battle/movement_sync/character_transform_data_provider.h"
#include "client/battle/npc/s_target_component.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "engine/container/container.h"
#include "framework/logging/logger.h"

namespace Code::Battle {

void NetMovement::Describe(Engine::Schema<NetMovement>& schema) {
    schema.Inherit<CharacterComponent>().Inject(&NetMovement::_positionsProvider, &NetMovement::_myRoomInfoProvider,
                                                &NetMovement::_logger);
}

void NetMovement::OnActivate() {
    _sTargetComponent = STargetComponent::Of(GetCharacter());
}

void NetMovement::OnUpdate() {
    Character& character = GetCharacter();
    if (IsDrivenHere(character, *_myRoomInfoProvider)) return;
    const auto* data = _positionsProvider->TryGetInterpolatedCharacterTransformData(character.CharacterIndex());
    // Without interpolated data the character keeps its place, and this isn't logged as an error.
    if (!data) return;
    const auto* captain = data->LerpedRidiverTransform.Find(Shared::Data::ZararoType::Captain);
    if (!captain) {
        _logger->Error("Can not get Captain data");
        return;
    }

    character.Transform().SetPosition(captain->Position);
    character.Transform().SetEulerAngles({0, captain->RotationYEuler, 0});
    // Needs the new position set and the old one still in _lastPosition, as the direction comes
    // from the two. During an attack the received yaw stands.
    if (!_sTargetComponent->IsEngaged()) character.FaceAwayFrom(_lastPosition);
    _lastPosition = GetNode().Position();
}

}  // namespace Code::Battle
