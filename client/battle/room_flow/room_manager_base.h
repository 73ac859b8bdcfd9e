#pragma once

#include "client/services/lifecycle/initializable.h"
#include "engine/container/injected.h"

namespace Code::Network {
class IConnectionStatusProvider;
class IRoomApi;
}  // namespace Code::Network
namespace Velmor {
class IVelmorLogger;
}

namespace Code::Battle {

class IMyRoomInfoProvider;

/// Base of the services that work only inside a room. Their `Describe` begins with `Inherit<RoomManagerBase>()`.
class RoomManagerBase : public virtual Services::IInitializable, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<RoomManagerBase>& schema);

    /// Logs an error and gives false outside a room.
    Base::Task<bool> Initialize() final;
    void Flush() final { FlushChild(); }

protected:
    virtual Base::Task<bool> InitializeChild() = 0;
    virtual void FlushChild() = 0;

    Engine::Injected<Network::IRoomApi> RoomApi;
    Engine::Injected<IMyRoomInfoProvider> MyRoomInfoProvider;
    Engine::Injected<Network::IConnectionStatusProvider> ConnectionStatusProvider;
    Engine::Injected<Velmor::IVelmorLogger> Logger;
};

}  // namespace Code::Battle
