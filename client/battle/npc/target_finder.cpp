/*
 * Tries the kinds in a fixed order and returns the first character that passes, so kind outranks
 * distance.
 */
#include "client/battle/npc/target_finder.h"

#include "client/battle/npc/s_target_component.h"
#include "client/battle/spawning/character_manager.h"

namespace Code::Battle {

ISTarget* TargetFinder::FindTarget() const {
    using enum Shared::Data::CharacterType;
    for (const auto type : {Raw, Dog, Sheep, Wolf}) {
        const bool mustBeAttacking = type == Raw || type == Dog;
        for (const Character* character : _characterManager.GetCharactersByType(type)) {
            ISTarget& target = STargetComponent::Of(*character);
            // Any kind is skipped while busy; the first two kinds must also be in an attack.
            if (target.IsBusy() || (mustBeAttacking && !target.InAttack())) continue;
            if (glm::distance(target.Position(), _transform->Position()) <= _findingDistance) return &target;
        }
    }
    return nullptr;
}

}  // namespace Code::Battle
