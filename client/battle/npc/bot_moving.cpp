/*
 * Runs a RandomMove on the character's navigation agent, pausing it while the character has an
 * attacker. The base class calls Drive only on the client that steers the character.
 */
#include "client/battle/npc/bot_moving.h"

#include "client/battle/npc/s_target_component.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "platform/application/random.h"

namespace Code::Battle {

void BotMoving::Describe(Engine::Schema<BotMoving>& schema) {
    schema.Inherit<NpcDriver>().Inject(&BotMoving::_random);
}

void BotMoving::OnActivate() {
    // Must come first: the speed and the RandomMove both use the agent that the base class looks
    // up here.
    NpcDriver::OnActivate();
    UseCatalogueSpeed();
    _moveBehaviour = std::make_unique<RandomMove>(Agent(), *_random);
    _moveBehaviour->Start();
}

void BotMoving::OnDeactivate() {
    if (_moveBehaviour) _moveBehaviour->Stop();
}

void BotMoving::Drive() {
    if (Self().IsBusy()) return _moveBehaviour->Stop();
    // Does nothing if already started, so calling it every frame simply resumes wandering once the
    // attack is over.
    _moveBehaviour->Start();
    _moveBehaviour->OnUpdate();
    FaceMovement();
}

void SheepAnimationController::Describe(Engine::Schema<SheepAnimationController>& schema) {
    schema.Field("_botMoving", &SheepAnimationController::_botMoving)
        .Field("_animator", &SheepAnimationController::_animator)
        .Field("_agent", &SheepAnimationController::_agent);
}

}  // namespace Code::Battle
