#pragma once

#include "base/task.h"
#include "engine/container/injected.h"
#include "shared/model/room/events.h"

namespace Code::Battle {

class IAttackHandler;
class ICharacterManager;

class IAttackEventEmulator {
public:
    virtual ~IAttackEventEmulator() = default;
    virtual Base::Task<> Emulate(Shared::Data::AttackEvent attackEvent) = 0;
};

/// Plays an attack from start to end on this client alone, without the room.
class AttackEventEmulator final : public IAttackEventEmulator, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<AttackEventEmulator>& schema);

    Base::Task<> Emulate(Shared::Data::AttackEvent attackEvent) override;

private:
    Base::Task<> RunTired(int characterIndex);

    Engine::Injected<IAttackHandler> _attackHandler;
    Engine::Injected<ICharacterManager> _characterManager;
};

}  // namespace Code::Battle
