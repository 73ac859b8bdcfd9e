#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "base/ordered_map.h"
#include "shared/rules/gameplay_bridge.h"
#include "tools/dev-server/outbox.h"

namespace DevServer {

/// One room of the real rules, and who is in it. The rules decide everything; this only carries their messages.
///
/// The host calls it one call at a time. The room's timers send meanwhile, so the members have a lock of their own,
/// which is never held during a call into the rules.
class HostedRoom final : private Shared::Gameplay::IRoomContextApi,
                         private Shared::Gameplay::ISendManagerApi,
                         private Shared::Gameplay::IRoomPropertiesContainerApi {
public:
    /// What every room of a server works with. It must outlive them.
    struct Services {
        Velmor::IVelmorLogger& Logger;
        Velmor::ITaskSchedulerFactory& Schedulers;
        Shared::Data::IStorageContainer& Storage;
        DevServer::Outbox& Outbox;
    };

    /// Starts the room, or raises the rules' error.
    HostedRoom(const Services& services, Base::Guid roomId, int gameParametersId);
    ~HostedRoom() override;

    Base::Guid GetRoomId() const override { return _roomId; }
    int GameParametersId() const { return _gameParametersId; }
    /// False when the room is closed, and when it holds that player already: a client would take its own earlier
    /// attempt for itself.
    bool Admits(const Velmor::PropertyDictionary& joinProperties) const;
    bool IsFinished() { return _bridge.IsGameFinished(); }

    /// Leaves no member behind when the rules raise an error.
    void Join(const Base::Guid& sessionId, Velmor::PeerHandle peer, const Velmor::PropertyDictionary& joinProperties);
    void Leave(const Base::Guid& sessionId, const Velmor::Payload& reason);
    void Receive(const Velmor::MessageBase& message, const Base::Guid& sessionId) {
        _bridge.ProcessMessage(message, sessionId);
    }

private:
    struct Member {
        Velmor::PeerHandle Peer;
        std::optional<std::string> PlayerId;
    };

    void Open() override { _isOpen = true; }
    void Close() override { _isOpen = false; }
    // The rules never ask for these two.
    void KickPlayer(const Base::Guid&) override {}
    void Dispose() override {}

    int Send(const Velmor::MessageBase& message, const Base::Guid& sessionId) override;
    int SendToAll(const Velmor::MessageBase& message) override { return SendToAll(message, Base::Guid()); }
    int SendToAll(const Velmor::MessageBase& message, const Base::Guid& exceptionSessionId) override;

    std::optional<int> GetRoomProperty(std::uint8_t key) const override;

    void RemoveMember(const Base::Guid& sessionId);

    const Base::Guid _roomId;
    const int _gameParametersId;
    Outbox& _outbox;
    std::atomic<bool> _isOpen = false;

    mutable std::mutex _membersMutex;
    Base::OrderedMap<Base::Guid, Member> _members;

    const std::shared_ptr<Velmor::ITaskScheduler> _scheduler;
    Shared::Gameplay::GameplayBridge _bridge;
};

}  // namespace DevServer
