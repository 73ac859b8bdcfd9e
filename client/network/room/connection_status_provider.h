#pragma once

#include <mutex>
#include <optional>

#include "base/signal.h"
#include "client/network/peer/client_status.h"

namespace Code::Network {

/// Whether the client is in a room. Safe from any thread.
class IConnectionStatusProvider {
public:
    virtual ~IConnectionStatusProvider() = default;

    /// Forgets the status, as each new client peer does.
    virtual void Reset() = 0;
    /// Stays true after a disconnect that the client asked for.
    virtual bool IsConnectedToRoom() const = 0;

    /// Raised once, on the caller's thread, for each requested disconnect, ping and replaced peer; and twice, on a
    /// timer thread, for a lost connection (the second time on the main thread, if that was telling of a join step
    /// just then). A handler must therefore hold its owner weakly, and never wait for the main thread.
    virtual Base::Signal<>& OnDisconnectedFromRoom() = 0;
};

/// Remembers the last status that the current client peer reported.
class ConnectionStatusProvider final : public IConnectionStatusProvider, public Velmor::IVelmorClientPeerListener {
public:
    void Reset() override;
    bool IsConnectedToRoom() const override;
    Base::Signal<>& OnDisconnectedFromRoom() override { return _onDisconnectedFromRoom; }

    void OnStatusChanged(Velmor::VelmorClientStatus prevStatus, Velmor::VelmorClientStatus newStatus) override;
    std::optional<Velmor::VelmorConnectionStatus> GetStatus() const;

private:
    Base::Signal<> _onDisconnectedFromRoom;
    mutable std::mutex _mutex;
    std::optional<Velmor::VelmorConnectionStatus> _connectionStatus;
};

}  // namespace Code::Network
