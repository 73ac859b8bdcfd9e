#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "client/network/room/room_channel.h"
#include "engine/container/injected.h"
#include "engine/scene/ref.h"

namespace Engine {
class Container;
}
namespace Velmor {
class IVelmorLogger;
struct JoinInfo;
}  // namespace Velmor

namespace Code::Network {

class CurrentPeer;
class IAppClientPeer;
class IAppClientPeerFactory;
class IConnectionStatusProvider;
class INetworkConfiguration;
class IRouteProvider;
enum class ConnectType;
struct JoiningPlayer;

/// The game parameters of a single battle, whose room runs inside the client.
inline constexpr int kSingleBattleParametersId = 2;

/// The battle's only way to the room, remote or in-process. Main thread only, but for `SendEvent`; a timer thread that
/// calls that holds the API through `Container::ResolveShared`.
///
/// Outside a room, `SendRequest` completes at once with a response that isn't a success. Before the first `Connect`,
/// registering, unregistering and `GetRtt` raise "Peer is null". Handlers belong to the peer of one `Connect`.
class IRoomApi : public IRoomChannel {
public:
    /// Replaces the client peer and joins a room. Raises the join's error, or `OperationCanceled` after 30 seconds.
    virtual Base::Task<> Connect(int gameParametersId, std::string playerId, std::string nickName,
                                 std::function<void()> onConnected = {}, std::vector<int> activeBoosterList = {}) = 0;
    /// Raises `OnDisconnectedFromRoom` inside the call, and completes at once. `IsConnectedToRoom` stays true.
    virtual Base::Task<> Disconnect() = 0;
    /// Of the last random room that was joined.
    virtual std::optional<Base::Guid> RoomId() const = 0;
    /// True from the end of a successful `Connect` until the next `Connect` begins. The connection status may say that
    /// the client is in a room before that, when it is the room of an earlier battle. Safe from any thread.
    virtual bool HasJoined() const = 0;
};

/// Lives with the battle scene. The peer outlives that, so the handlers registered here end with the scene.
class RoomApi final : public IRoomApi, public Base::TaskScope, public Engine::IDisposable {
public:
    static void Describe(Engine::Schema<RoomApi>& schema);
    void OnInjected();
    void Dispose() override;

    Base::Task<> Connect(int gameParametersId, std::string playerId, std::string nickName,
                         std::function<void()> onConnected = {}, std::vector<int> activeBoosterList = {}) override;
    Base::Task<> Disconnect() override;
    std::optional<Base::Guid> RoomId() const override { return _roomId; }
    bool HasJoined() const override { return _hasJoined; }

    Base::Guid RegisterHandler(const Velmor::MessageType& type, Velmor::MessageCallback handler,
                               bool callOnce) override;
    void UnregisterOperationHandler(Base::Guid handlerId) override;
    void SendEvent(const Velmor::EventBase& eve) override;
    Base::Task<Response> Request(const Velmor::RequestBase& request, const Velmor::MessageType& responseType) override;
    int GetRtt() const override;

private:
    Base::Task<Velmor::JoinInfo> Join(IAppClientPeer& peer, ConnectType connectType, int gameParametersId,
                                      JoiningPlayer player) const;

    Engine::Injected<Engine::Container> _container;
    Engine::Injected<IAppClientPeerFactory> _appClientPeerFactory;
    Engine::Injected<INetworkConfiguration> _networkConfiguration;
    Engine::Injected<IRouteProvider> _routeProvider;

    // Shared, since a timer thread may still be in `SendEvent` when the containers end.
    std::shared_ptr<IConnectionStatusProvider> _connectionStatusProvider;
    std::shared_ptr<Velmor::IVelmorLogger> _logger;
    std::shared_ptr<CurrentPeer> _currentPeer;

    Engine::Ref<IAppClientPeer> _joiningPeer;
    std::optional<Base::Guid> _roomId;
    std::atomic<bool> _hasJoined = false;
    std::unordered_set<Base::Guid> _handlerIds;
};

}  // namespace Code::Network
