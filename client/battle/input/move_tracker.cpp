/*
 * Measures the straight line between the positions of successive updates and reports it to the
 * quest tracker in whole units.
 */
#include "client/battle/input/move_tracker.h"

#include "base/numeric.h"
#include "client/battle/quests/quest_tracker.h"
#include "engine/engine.h"

namespace Code::Battle {

void MoveTracker::Describe(Engine::Schema<MoveTracker>& schema) {
    schema.Inherit<CharacterComponent>().Inject(&MoveTracker::_questTracker);
}

void MoveTracker::Update() {
    const Engine::Vector3 position = GetNode().Position();
    _uncountedDistance += glm::distance(_lastPosition, position);
    _lastPosition = position;

    const int units = Base::Truncate(_uncountedDistance);
    if (units < 1) return;
    // Only the reported part is taken off: steps of 0.7 and 0.6 make 1.3, which reports 1 and
    // carries about 0.3 over.
    _uncountedDistance -= static_cast<float>(units);
    _questTracker->IncreaseValue(Services::QuestType::Walking, units);
}

}  // namespace Code::Battle
