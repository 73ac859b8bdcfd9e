#pragma once

#include <string>

#include "framework/messages/delivery.h"
#include "framework/pooling/once_disposable.h"
#include "platform/net/reliable_udp.h"

namespace Velmor {

enum class VelmorDisconnectReason {
    PeerLeave = 0,       ///< One of the two sides closed the connection.
    ConnectionLost = 1,  ///< Every other end, a failed connect included.
};

/// Why a connection ended. It lasts for the call that it is passed to.
class IDisconnectInfo {
public:
    virtual ~IDisconnectInfo() = default;

    virtual VelmorDisconnectReason Reason() const = 0;
    /// What the other side sent with its close.
    virtual Velmor::Payload Payload() const = 0;
    virtual std::string ToString() const = 0;
};

class SimpleDisconnectInfo final : public IDisconnectInfo {
public:
    explicit SimpleDisconnectInfo(VelmorDisconnectReason reason) : _reason(reason) {}

    VelmorDisconnectReason Reason() const override { return _reason; }
    Velmor::Payload Payload() const override { return {}; }
    std::string ToString() const override { return "Velmor.Common.Udp.Sockets.SimpleDisconnectInfo"; }

private:
    VelmorDisconnectReason _reason;
};

class ReliableUdpDisconnectInfo final : public IDisconnectInfo, public OnceDisposable {
public:
    ReliableUdpDisconnectInfo(Platform::UdpDisconnectReason reason, Bytes data)
        : _reason(reason), _data(reason == Cause::RemoteClose ? std::move(data) : Bytes()) {}

    VelmorDisconnectReason Reason() const override {
        const bool wasClosed = _reason == Cause::RemoteClose || _reason == Cause::LocalClose;
        return wasClosed ? VelmorDisconnectReason::PeerLeave : VelmorDisconnectReason::ConnectionLost;
    }
    Velmor::Payload Payload() const override { return _data; }
    std::string ToString() const override { return "Velmor.ReliableUdpAdapter.ReliableUdpDisconnectInfo"; }

private:
    using Cause = Platform::UdpDisconnectReason;

    void DisposeImpl() override { _data = Bytes(); }

    Cause _reason;
    Bytes _data;
};

}  // namespace Velmor
