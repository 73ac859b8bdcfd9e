#pragma once

#include <memory>

#include "client/battle/attack/attack_request.h"
#include "client/battle/npc/npc_driver.h"
#include "client/battle/npc/target_finder.h"

namespace Code::Battle {

/// A bot ram or a boar: hunts what its `TargetFinder` picks, and wanders while it is tired or finds nothing.
class RawBotComponent final : public NpcDriver {
public:
    static constexpr float FINDING_DELAY = 0.2f;
    /// The room refuses an attack silently, as when two bots go for one sheep. This is how long a bot waits for it.
    static constexpr float kConfirmationTimeout = 2;

    static void Describe(Engine::Schema<RawBotComponent>& schema);

    CharacterComponentType Type() const override { return CharacterComponentType::RawBot; }

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void Update() override;
    void Drive() override;

    void Attack();
    void CheckConfirmation();

    Engine::Injected<ICharacterManager> _characterManager;
    Engine::Injected<Network::IRoomApi> _roomApi;
    float _findingDistance = 7;
    float _attackDistance = 2;

    std::unique_ptr<ITargetFinder> _targetFinder;
    Engine::Ref<ISTarget> _target;
    float _lastFindingTime = kLongAgo;
    Engine::Ref<ISTarget> _unconfirmedTarget;
    float _attackRequestTime = 0;
};

}  // namespace Code::Battle
