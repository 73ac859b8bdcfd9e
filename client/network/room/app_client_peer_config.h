/*
 * Holds a client peer's settings in one value object and shows them through two interfaces, one
 * for the game's peer and one for the framework's peer inside it. The getters only hand out what
 * the constructor took, with no checks or conversion.
 */
#pragma once

#include "client/network/peer/client_peer_config.h"

namespace Code::Network {

class IAppClientPeerConfig {
public:
    virtual ~IAppClientPeerConfig() = default;

    /// Message pumps per second, at most.
    virtual float ReceiveRate() const = 0;
    virtual int SyncersQueueProcessIntervalMs() const = 0;
};

/// The settings of a client peer, and of the framework's peer inside it.
class AppClientPeerConfig final : public Velmor::IVelmorClientPeerConfig, public IAppClientPeerConfig {
public:
    struct Values {
        int PollPackageQueueIntervalMs = 0;
        bool StartOtherThreadMessageProcessing = false;
        int MaxPacketSize = 0;
        int SendTickMs = 0;
        // The wait between pumps is its reciprocal: 20 gives 0.05 seconds, and the default of 0
        // gives an endless wait, so nothing is dispatched.
        float ReceiveRate = 0;
        int SyncersQueueProcessIntervalMs = 0;
    };

    AppClientPeerConfig() = default;
    explicit AppClientPeerConfig(const Values& values) : _values(values) {}

    int PollPackageQueueIntervalMs() const override { return _values.PollPackageQueueIntervalMs; }
    bool StartOtherThreadMessageProcessing() const override { return _values.StartOtherThreadMessageProcessing; }
    int MaxPacketSize() const override { return _values.MaxPacketSize; }
    int SendTickMs() const override { return _values.SendTickMs; }
    float ReceiveRate() const override { return _values.ReceiveRate; }
    int SyncersQueueProcessIntervalMs() const override { return _values.SyncersQueueProcessIntervalMs; }

private:
    Values _values;
};

}  // namespace Code::Network
