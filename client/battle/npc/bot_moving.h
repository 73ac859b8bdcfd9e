#pragma once

#include <memory>

#include "client/battle/npc/npc_driver.h"
#include "client/battle/npc/random_move.h"

namespace Engine {
class Animator;
}

namespace Code::Battle {

/// Lets a character wander, except while it is being attacked.
class BotMoving final : public NpcDriver {
public:
    static void Describe(Engine::Schema<BotMoving>& schema);

    CharacterComponentType Type() const override { return CharacterComponentType::BotMoving; }

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void Drive() override;

    Engine::Injected<Platform::IRandom> _random;
    std::unique_ptr<IMoveBehaviour> _moveBehaviour;
};

/// Only names the parts of an animal that move it.
class SheepAnimationController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SheepAnimationController>& schema);

private:
    Engine::Ref<BotMoving> _botMoving;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::NavAgent> _agent;
};

}  // namespace Code::Battle
