/*
 * Receives the room's attack events from Initialize until Flush. The start and the end of an
 * attack can also be passed in through the interface, while an NPC's attack comes in by the room
 * subscription alone.
 */
#pragma once

#include "client/battle/room_flow/room_calls.h"
#include "client/services/lifecycle/initializable.h"
#include "engine/container/injected.h"

namespace Shared::Data {
struct AttackEvent;
struct EndAttackEvent;
struct NpcAttackEvent;
}  // namespace Shared::Data
namespace Code::Network {
class IRoomApi;
}

namespace Code::Battle {

class IAlertManager;
class ICharacterManager;
class IMyRoomInfoProvider;
class IParticlesInvoker;
class IPlayerCharacterStatsProvider;
class IPlayerSexHandler;

/// Acts out the attacks that the room announces. Either character may have left the scene by then, and the end of an
/// attack may come without its start.
class IAttackHandler : public Services::IInitializable {
public:
    // An event whose place fails the bounds check is logged and dropped.
    virtual void AttackProcess(const Shared::Data::AttackEvent& event) = 0;
    // Works without an earlier start event, because it looks both characters up again and keeps no
    // record of running attacks.
    virtual void OnEndAttack(const Shared::Data::EndAttackEvent& event) = 0;
};

class AttackHandler final : public IAttackHandler {
public:
    static void Describe(Engine::Schema<AttackHandler>& schema);

    Base::Task<bool> Initialize() override;
    void Flush() override { _roomHandlers.Clear(); }
    void AttackProcess(const Shared::Data::AttackEvent& event) override;
    void OnEndAttack(const Shared::Data::EndAttackEvent& event) override;

private:
    void OnNpcAttack(const Shared::Data::NpcAttackEvent& event);
    bool IsMine(int characterIndex) const;

    Engine::Injected<Network::IRoomApi> _roomApi;
    Engine::Injected<ICharacterManager> _characterManager;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<IPlayerSexHandler> _playerSexHandler;
    Engine::Injected<IParticlesInvoker> _particlesInvoker;
    Engine::Injected<IAlertManager> _alertManager;
    Engine::Injected<IPlayerCharacterStatsProvider> _playerCharacterStatsProvider;
    // The handlers are registered with a pointer to this object, so they must be cleared before it
    // goes away.
    RoomHandlers _roomHandlers;
};

}  // namespace Code::Battle
