/*
 * Gives the base movement its speed from the character's stats and forbids turning while the
 * character's target component is engaged.
 */
#include "client/battle/input/player_input_movement.h"

#include "client/battle/npc/s_target_component.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "engine/engine.h"

namespace Code::Battle {

void PlayerInputMovement::Describe(Engine::Schema<PlayerInputMovement>& schema) {
    schema.Inherit<InputMovement>().Inject(&PlayerInputMovement::_stats);
}

float PlayerInputMovement::MoveSpeed() const {
    return _stats->MoveSpeed();
}

void PlayerInputMovement::OnActivate() {
    // Looked up ahead of the base's activation, so that MayTurn already has a component to ask if
    // it is called from there.
    _sTargetComponent = STargetComponent::Of(GetCharacter());
    InputMovement::OnActivate();
}

bool PlayerInputMovement::MayTurn() const {
    return !_sTargetComponent->IsEngaged();
}

}  // namespace Code::Battle
