/*
 * Gives the steering components their shared parts: the agent, the character's own attack state,
 * chasing and facing. Update calls Drive only where the character is steered and then records its
 * position. A derived class that overrides OnActivate must call this one before using the agent.
 */
#include "client/battle/npc/npc_driver.h"

#include "client/battle/character/ownership.h"
#include "client/battle/npc/s_target_component.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Battle {

void NpcDriver::Describe(Engine::Schema<NpcDriver>& schema) {
    schema.Inherit<CharacterComponent>().Inject(&NpcDriver::_storageContainer, &NpcDriver::_myRoomInfoProvider);
}

void NpcDriver::OnActivate() {
    _agent = RequireComponent<Engine::NavAgent>();
    _mySTarget = RequireComponent<STargetComponent>();
    _lastPosition = GetNode().Position();
}

void NpcDriver::Update() {
    if (IsDrivenHere(GetCharacter(), *_myRoomInfoProvider)) Drive();
    // Recorded after Drive, which still needs the previous position for FaceMovement. It is also
    // kept current while another client drives, so a handover doesn't leave a stale one.
    _lastPosition = GetNode().Position();
}

Engine::NavAgent& NpcDriver::Agent() const {
    return *_agent;
}

ISTarget& NpcDriver::Self() const {
    return *_mySTarget;
}

float NpcDriver::DistanceTo(const ISTarget& target) const {
    return glm::distance(GetNode().Position(), target.Position());
}

void NpcDriver::UseCatalogueSpeed() {
    _agent->SetSpeed(_storageContainer->RequireStorage()->Characters.At(GetCharacter().Id()).MoveSpeed);
}

void NpcDriver::Chase(const ISTarget* target) {
    // Wandering and chasing set destinations on the same agent, so wandering is switched off while
    // there is a target.
    GetCharacter().SetComponentActive(CharacterComponentType::BotMoving, !target);
    if (!target) return;
    // Follows the switch above, because ending the wandering stops the agent through
    // RandomMove::Stop.
    _agent->SetStopped(false);
    _agent->SetDestination(target->Position());
}

void NpcDriver::FaceMovement() {
    if (!_mySTarget->IsEngaged()) GetCharacter().FaceAwayFrom(_lastPosition);
}

}  // namespace Code::Battle
