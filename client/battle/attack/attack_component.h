#pragma once

#include "client/battle/attack/attack_request.h"
#include "client/battle/character/character_component.h"
#include "engine/data/data_event.h"

namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Battle {

class IMyRoomInfoProvider;
class InteractionTrigger;
class IPlayerCharacterStatsProvider;
class IRepositoryContainer;
class ISTarget;

/// Asks the room to let the own character attack whoever is in range, and holds it still while an attack runs. The
/// room refuses silently, so the request is repeated for as long as the target stays.
class AttackComponent final : public CharacterComponent {
public:
    static constexpr float ATTACK_EVENT_DELAY = 1;

    static void Describe(Engine::Schema<AttackComponent>& schema);

    CharacterComponentType Type() const override { return CharacterComponentType::Attack; }

    /// The last one chosen, or null.
    ISTarget* Target() const;
    bool InAttack() const;
    void SetInAttack(bool inAttack);

    /// The room has confirmed the attack.
    void StartAttack();
    /// The room has ended it.
    void FinishAttack();
    void RemoveTarget(int characterIndex);

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnBeforeDestroy() override;
    void Update() override;

    void StopAttack();
    ISTarget* FindTarget() const;
    bool IsFairGame(const ISTarget& target) const;
    bool IsReadyForQueen() const;

    Engine::Injected<IPlayerCharacterStatsProvider> _stats;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<Network::IRoomApi> _roomApi;
    Engine::Ref<InteractionTrigger> _interactionTrigger;
    Engine::Ref<Engine::Node> _interactionUI;
    Engine::DataEvent<> _onStartAttack;
    Engine::DataEvent<> _onStopAttack;

    Engine::Ref<ISTarget> _target;
    Engine::Ref<ISTarget> _sTargetComponent;
    float _lastAttackEventTime = kLongAgo;
    int _queenSexLevel = 0;
};

}  // namespace Code::Battle
