#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/network/room/room_channel.h"
#include "framework/properties/property_dictionary.h"

namespace Platform {
class IUdpTransport;
}
namespace Shared::Data {
class IStorageContainer;
}
namespace Velmor {
class IRequestSender;
class ITaskSchedulerFactory;
class IVelmorClientPeerConfig;
class IVelmorClientPeerListener;
class IVelmorLogger;
struct JoinInfo;
}  // namespace Velmor

namespace Code::Network {

class IAppClientPeerConfig;
class IConnectionStatusProvider;
class ICurrentSessionProvider;
class IRouteProvider;

/// What the factory hands to a new client peer. It is shared because a peer's timer threads may outlast the container.
struct ClientPeerServices {
    std::shared_ptr<Velmor::IVelmorLogger> Logger;
    std::shared_ptr<IAppClientPeerConfig> Config;
    std::shared_ptr<Velmor::IVelmorClientPeerConfig> FrameworkConfig;
    std::shared_ptr<IConnectionStatusProvider> ConnectionStatusProvider;
    /// The status provider's other face.
    std::shared_ptr<Velmor::IVelmorClientPeerListener> StatusListener;
    std::shared_ptr<ICurrentSessionProvider> SessionProvider;
    std::shared_ptr<IRouteProvider> RouteProvider;
    std::shared_ptr<Velmor::IRequestSender> RequestSender;
    std::shared_ptr<Velmor::ITaskSchedulerFactory> TaskSchedulerFactory;
    std::shared_ptr<Velmor::ISerializer> Serializer;
    std::shared_ptr<Shared::Data::IStorageContainer> StorageContainer;
    std::shared_ptr<Platform::IUdpTransport> Transport;

    /// Whether a message may be sent. If not, that is logged.
    bool CheckInRoom() const;
};

/// Who joins, as the room learns it from the join properties.
struct JoiningPlayer {
    std::string PlayerId;
    std::string NickName;
    std::vector<int> ActiveBoosters;

    Velmor::PropertyDictionary JoinProperties(int backendId) const;
};

/// One stay in one room, remote or in-process: a component that the peer factory makes from a template.
/// Main thread only, but for `SendEvent`.
class IAppClientPeer : public IRoomChannel {
public:
    virtual void Initialize(ClientPeerServices services) = 0;

    /// Through the route's matchmaker.
    virtual Base::Task<Velmor::JoinInfo> JoinRoom(Velmor::PropertyDictionary matchMakingProperties,
                                                  Velmor::PropertyDictionary joinGameProperties) = 0;
    virtual Base::Task<Velmor::JoinInfo> DirectConnectToGameServerToRandomRoom(int backendId,
                                                                               std::string gameServerAddress,
                                                                               std::uint16_t gameServerPort,
                                                                               int gameParametersId,
                                                                               JoiningPlayer player) = 0;
    /// Creates a room over HTTP, and joins it.
    virtual Base::Task<Velmor::JoinInfo> DirectJoinGame(std::string gameServerAddress, std::uint16_t gameServerPort,
                                                        std::uint16_t httpPort, JoiningPlayer player) = 0;
    /// Raises `OnDisconnectedFromRoom`, and reports no status.
    virtual void DisconnectFromRoom() = 0;

    /// Milliseconds until a connection stands; at least `timeoutMs` if none does.
    virtual Base::Task<int> Ping(std::string address, std::uint16_t port, int timeoutMs) = 0;

    /// Destroys the peer's node.
    virtual void Destroy() = 0;
};

}  // namespace Code::Network
