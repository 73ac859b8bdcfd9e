/*
 * Replaces the network under a client with two queues in a ScriptedLink: events the test scripts
 * for the host, and datagrams the host has sent. Nothing happens on its own. The test queues an
 * event, and the host sees it, and changes its state, only when it is polled. Link gives access to
 * the newest host's queues. PeerConfig supplies matching settings for the peer above the
 * transport.
 */
#pragma once

#include <deque>

#include "client/network/batching/packet_info.h"
#include "client/network/peer/client_peer_config.h"
#include "platform/net/reliable_udp.h"

namespace Testing {

/// The far side of one host: what the host was told, and what it is to report.
struct ScriptedLink {
    struct Datagram {
        Velmor::Bytes Data;
        Platform::UdpDelivery Delivery;
    };

    // Call it after the host's Connect, which fills in Remote. The link comes up only once the
    // host polls this event.
    void Accept() { Events.push_back({.Type = Platform::UdpEvent::Kind::Connected, .Remote = Remote}); }
    void Deliver(Velmor::Bytes datagram, Platform::UdpDelivery delivery = Platform::UdpDelivery::ReliableUnordered) {
        Events.push_back({Platform::UdpEvent::Kind::Received, Remote, std::move(datagram), delivery});
    }
    // Sending still works until the host polls this event, and events queued earlier are reported
    // first.
    void End(Platform::UdpDisconnectReason reason, Velmor::Bytes data = {}) {
        Events.push_back({Platform::UdpEvent::Kind::Disconnected, Remote, std::move(data), {}, reason});
    }

    /// The messages of the batches sent since the last call.
    std::vector<Velmor::Bytes> TakeMessages() {
        std::vector<Velmor::Bytes> messages;
        // Takes the list and leaves it empty, so the next call returns only newer messages.
        for (const Datagram& batch : std::exchange(Sent, {})) {
            // One datagram can hold several messages. Two batches with two and one messages come
            // back as three entries, in the order they were sent.
            for (Velmor::BatchReader reader(batch.Data, 0); const auto place = reader.Next();) {
                const Velmor::ByteSpan message = Velmor::Slice(batch.Data, place->Offset, place->Length);
                messages.emplace_back(message.begin(), message.end());
            }
        }
        return messages;
    }

    Platform::EndPoint Remote;
    std::deque<Platform::UdpEvent> Events;
    std::vector<Datagram> Sent;
    // Whether the host may send. It follows the events the host has polled, not those still
    // queued.
    bool IsUp = false;
    bool IsClosed = false;
};

/// A transport without sockets, for one thread and a manual clock. "nowhere" has no address; other names have two.
class ScriptedTransport final : public Platform::IUdpTransport {
public:
    static constexpr Platform::UdpLinkInfo kLinkInfo{.RoundTripTimeMs = 45, .Mtu = 1400, .MaxSinglePacketSize = 1000};

    /// Of the host that was made last.
    ScriptedLink& Link() { return *_link; }

    std::unique_ptr<Platform::IUdpHost> CreateHost(const Platform::UdpTimings& /*timings*/) override {
        // Each host gets a fresh link and keeps its own share of it. Making a second host
        // redirects Link to the new one, while the first goes on with its old queues.
        return std::make_unique<Host>(_link = std::make_shared<ScriptedLink>());
    }
    std::vector<Platform::IpAddress> Resolve(const std::string& hostName) override {
        if (hostName == "nowhere") return {};
        // Two addresses let a test follow what happens when a client moves on from the first to
        // the second.
        return {{10, 0, 0, 1}, {10, 0, 0, 2}};
    }
    /// At once, on the caller's thread.
    Base::Task<std::vector<Platform::IpAddress>> LookUp(std::string hostName) override {
        return Base::Completed(Resolve(hostName));
    }

private:
    class Host final : public Platform::IUdpHost {
    public:
        explicit Host(std::shared_ptr<ScriptedLink> link) : _link(std::move(link)) {}

        void Listen(std::uint16_t /*port*/) override {}
        // Only notes the address. The connection stays pending until the test calls Accept or End.
        void Connect(const Platform::EndPoint& server) override { _link->Remote = server; }
        std::uint16_t LocalPort() const override { return 0; }

        std::optional<Platform::UdpEvent> Poll() override {
            // Once closed, the host reports nothing more, even if events are still queued.
            if (_link->IsClosed || _link->Events.empty()) return std::nullopt;
            Platform::UdpEvent event = std::move(_link->Events.front());
            _link->Events.pop_front();
            // Any event other than a disconnection marks the link as up.
            _link->IsUp = event.Type != Platform::UdpEvent::Kind::Disconnected;
            return event;
        }
        bool Send(const Platform::EndPoint& /*remote*/, Velmor::ByteSpan data,
                  Platform::UdpDelivery delivery) override {
            // Data sent while the link is down is dropped and the call returns false, so Sent
            // holds only what went out over a live link.
            if (_link->IsUp) _link->Sent.push_back({{data.begin(), data.end()}, delivery});
            return _link->IsUp;
        }
        bool Disconnect(const Platform::EndPoint& /*remote*/, Velmor::ByteSpan /*data*/) override {
            // Returns whether there was a connection to end, so a second call returns false. No
            // Disconnected event is queued for it.
            return std::exchange(_link->IsUp, false);
        }
        bool Admit(const Platform::EndPoint& /*remote*/) override { return _link->IsUp; }
        std::optional<Platform::UdpLinkInfo> LinkInfo(const Platform::EndPoint& /*remote*/) const override {
            return _link->IsUp ? std::optional(kLinkInfo) : std::nullopt;
        }
        void Close() override {
            _link->IsUp = false;
            _link->IsClosed = true;
        }

    private:
        // Shared with the transport, so a test can still read what was sent after the host is
        // gone.
        std::shared_ptr<ScriptedLink> _link;
    };

    std::shared_ptr<ScriptedLink> _link;
};

/// The game's settings, but for who dispatches.
class PeerConfig final : public Velmor::IVelmorClientPeerConfig {
public:
    explicit PeerConfig(bool dispatchesItself = false) : _dispatchesItself(dispatchesItself) {}

    int PollPackageQueueIntervalMs() const override { return 20; }
    bool StartOtherThreadMessageProcessing() const override { return _dispatchesItself; }
    // Well below the 1000 that kLinkInfo reports for a single packet, so a few hundred bytes are
    // enough to reach this limit first.
    int MaxPacketSize() const override { return 300; }
    int SendTickMs() const override { return 20; }

private:
    bool _dispatchesItself;
};

}  // namespace Testing
