#pragma once

namespace Velmor {

class IVelmorClientPeerConfig {
public:
    virtual ~IVelmorClientPeerConfig() = default;

    virtual int PollPackageQueueIntervalMs() const = 0;
    /// Whether the peer dispatches by itself, on the thread pool, instead of waiting for `ProcessMessages`.
    virtual bool StartOtherThreadMessageProcessing() const = 0;
    virtual int MaxPacketSize() const = 0;
    virtual int SendTickMs() const = 0;
};

}  // namespace Velmor
