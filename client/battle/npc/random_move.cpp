/*
 * Moves an agent through alternating stands and walks, with one end time for whichever state is
 * current. Start enters the first stand, OnUpdate makes the changes, and Stop returns to None so
 * that Start can work again.
 */
#include "client/battle/npc/random_move.h"

#include "engine/navigation/nav_agent.h"
#include "platform/application/random.h"

namespace Code::Battle {

RandomMove::RandomMove(Engine::NavAgent& agent, Platform::IRandom& random) : _agent(agent), _random(random) {
    agent.Warp(agent.GetNode().Position());
}

void RandomMove::OnUpdate() {
    const bool timeIsUp = Now() >= _stateEndTime;
    if (_currentState == MoveState::Stand) {
        if (timeIsUp) Walk();
    } else if (_currentState == MoveState::Movement) {
        // Arrival or the time limit ends a walk, whichever comes first.
        if (timeIsUp || glm::distance(_agent->GetNode().Position(), _moveTarget) <= COMPLETE_DISTANCE) Stand();
    }
}

void RandomMove::Start() {
    if (IsStarted()) return;
    _agent->SetStopped(false);
    Stand();
}

void RandomMove::Stop() {
    if (!IsStarted()) return;
    // Only an agent on the mesh is told to stop, but the velocity is cleared either way.
    if (_agent->IsOnMesh()) _agent->SetStopped(true);
    _agent->SetVelocity(Engine::Vector3(0));
    _currentState = MoveState::None;
}

void RandomMove::Stand() {
    _currentState = MoveState::Stand;
    _stateEndTime = Now() + _random.Range(MIN_STAND_TIME, MAX_STAND_TIME);
}

void RandomMove::Walk() {
    // Keeps only the direction of the random point; the length is drawn separately. Direction
    // (0.6, 0.8) with distance 5 moves the goal by 3 in x and 4 in z, at the same height.
    const Engine::Vector2 direction = Engine::Normalized(_random.InsideUnitCircle());
    const Engine::Vector2 offset = direction * _random.Range(MIN_DISTANCE, MAX_DISTANCE);
    _moveTarget = _agent->GetNode().Position() + Engine::Vector3(offset.x, 0, offset.y);
    _agent->SetDestination(_moveTarget);
    _currentState = MoveState::Movement;
    _stateEndTime = Now() + MAX_MOVE_TIME;
}

float RandomMove::Now() const {
    return _agent->GetClock().Time();
}

}  // namespace Code::Battle
