#include "platform/net/enet_host.h"

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

#include <enet/enet.h>
#include <fmt/format.h>

#include "base/errors.h"
#include "base/log.h"
#include "base/time_source.h"

/// Takes the place of the shared library's own clock, which is the wall clock: retransmission then follows a
/// `ManualTime`, and isn't upset when the date is set.
extern "C" enet_uint32 enet_time_get() {  // NOLINT(readability-identifier-naming)
    return static_cast<enet_uint32>(Base::Time::Elapsed() / std::chrono::milliseconds(1));
}

namespace Platform {
namespace {

constexpr enet_uint8 kReliableChannel = 0;
constexpr enet_uint8 kUnreliableChannel = 1;
constexpr std::size_t kChannelCount = 2;
constexpr std::size_t kFrameByteSize = 1;
constexpr std::size_t kChecksumSize = 4;
constexpr std::size_t kMaxDatagramSize = 1 << 20;
/// What an admitted peer may have waiting in unfinished fragments and out-of-order packets.
constexpr std::size_t kMaxWaitingData = 4 * kMaxDatagramSize;
/// What a peer that nobody has admitted may send in one packet, and have waiting in all: before its owner admits it,
/// a fair peer sends its key and an authorization, tens of bytes each. So a thousand that wait cost a few MiB, not GiB.
constexpr std::size_t kMaxUnadmittedPacketSize = 4096;
constexpr std::size_t kMaxUnadmittedWaitingData = 4096;
static_assert(IUdpHost::kMaxBacklog == 4 * kMaxDatagramSize);
/// A flood must not keep one poll busy for ever.
constexpr int kMaxEventsPerService = 1024;
/// ENet's own time-out only reclaims the peers of links that have ended.
constexpr enet_uint32 kAbandonedPeerTimeoutMs = 30'000;
/// Of a peer that nobody admitted: its handshake, or the goodbye to it. Nobody waits for it.
constexpr enet_uint32 kUnadmittedPeerTimeoutMs = 1'000;
/// A newcomer's time to prove itself before others may push it out: a few round trips, and the owner's ticks.
constexpr Base::TimeSpan kNewcomerGrace = std::chrono::seconds(1);

ENetAddress ToEnet(const EndPoint& endPoint) {
    return {std::bit_cast<enet_uint32>(endPoint.Address), endPoint.Port};
}

EndPoint FromEnet(const ENetAddress& address) {
    return {std::bit_cast<IpAddress>(address.host), address.port};
}

std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::size_t MaxSinglePacketSize(const ENetPeer& peer) {
    return peer.mtu - sizeof(ENetProtocolHeader) - kChecksumSize - sizeof(ENetProtocolSendFragment) - kFrameByteSize;
}

void LeaveTimeoutsToUs(ENetPeer& peer) {
    enet_peer_timeout(&peer, 0, kAbandonedPeerTimeoutMs, kAbandonedPeerTimeoutMs);
}

void GiveUpSoon(ENetPeer& peer) {
    enet_peer_timeout(&peer, 0, kUnadmittedPeerTimeoutMs, kUnadmittedPeerTimeoutMs);
}

/// ENet frees a packet once every peer that it went to has acknowledged it, or has been reset; ours each go to one.
void ForgetBacklog(ENetPacket* packet) {
    *static_cast<std::size_t*>(packet->userData) -= packet->dataLength;
}

bool IsShakingHands(const ENetPeer& peer) {
    return peer.state != ENET_PEER_STATE_DISCONNECTED && peer.state < ENET_PEER_STATE_CONNECTED;
}

/// A slot for each connection that may be admitted, for each that may wait, and for each admitted one that has ended
/// while its goodbye is resent.
std::size_t PeerSlots(const UdpSettings& settings) {
    return static_cast<std::size_t>(2 * settings.MaxConnections + settings.MaxPendingConnections);
}

}  // namespace

EnetHost::EnetHost(Role role, const EndPoint& local, const UdpSettings& settings, const UdpTimings& timings)
    : _role(role),
      _connectionKey(settings.ConnectionKey),
      _timings(timings),
      _maxConnections(settings.MaxConnections),
      _maxPendingConnections(std::max(settings.MaxPendingConnections, 1)) {
    // The first checksum fills ENet's table, which two threads must not do at once.
    [[maybe_unused]] static const auto initialized = (enet_initialize(), enet_crc32(nullptr, 0));
    const ENetAddress address = ToEnet(local);
    _host = enet_host_create(&address, role == Role::Server ? PeerSlots(settings) : 1, kChannelCount, 0, 0);
    if (_host == nullptr) throw Base::Error(fmt::format("Can't open a UDP socket on {}", local.ToString()));
    _backlogs = std::make_unique<std::size_t[]>(_host->peerCount);
    LiftLimits();
    // The checksum covers the connection's random number. Without it, a socket that gets the port of one that has just
    // closed takes what is still being resent to that one, its disconnect included, for its own.
    _host->checksum = &enet_crc32;
    // ENet's own seed is the host's address and the second, which two sockets in a row share.
    _host->randomSeed = std::random_device()();

    if (settings.Faults.Any()) _faults.emplace(settings.Faults);
    if (!_faults && role != Role::Server) return;
    _host->intercept = &Intercept;
    // A host has no field for its owner, and a compressor without functions is never used.
    _host->compressor.context = this;
}

EnetHost::~EnetHost() {
    enet_host_destroy(_host);
}

void EnetHost::Connect(const EndPoint& server) {
    const ENetAddress address = ToEnet(server);
    ENetPeer* peer = enet_host_connect(_host, &address, kChannelCount, 0);
    if (peer == nullptr) throw Base::Error(fmt::format("Can't connect to {}", server.ToString()));
    LeaveTimeoutsToUs(*peer);
    _links[server] = {.Peer = peer,
                      .Deadline = Base::Time::Elapsed() + _timings.ReconnectDelay * _timings.MaxConnectAttempts};
    enet_host_flush(_host);
}

std::uint16_t EnetHost::LocalPort() const {
    return _host->address.port;
}

std::optional<UdpEvent> EnetHost::Poll() {
    if (_events.empty()) {
        Service();
        WatchLinks();
    }
    if (_events.empty()) return std::nullopt;
    UdpEvent event = std::move(_events.front());
    _events.pop_front();
    return event;
}

bool EnetHost::Send(const EndPoint& remote, std::span<const std::uint8_t> data, UdpDelivery delivery) {
    const auto found = _links.find(remote);
    if (found == _links.end() || !found->second.IsAccepted) return false;
    ENetPeer& peer = *found->second.Peer;

    // ENet would quietly send a long unreliable datagram reliably.
    const std::size_t limit = delivery == UdpDelivery::Unreliable ? MaxSinglePacketSize(peer) : kMaxDatagramSize;
    if (data.size() > limit) {
        throw Base::ArgumentError(fmt::format("A datagram of {} bytes exceeds the limit of {}", data.size(), limit));
    }
    if (BacklogOf(peer) + kFrameByteSize + data.size() > IUdpHost::kMaxBacklog) {
        Base::Log::Warning("[UdpHost] Cut off {}: more than {} bytes sent to it wait to be acknowledged",
                           remote.ToString(), IUdpHost::kMaxBacklog);
        End(found->second, UdpDisconnectReason::Backlogged);
        // Frees what waits for it at once.
        enet_peer_disconnect_now(&peer, 0);
        return false;
    }
    SendFrame(peer, static_cast<Frame>(delivery), data);
    return true;
}

bool EnetHost::Disconnect(const EndPoint& remote, std::span<const std::uint8_t> data) {
    const auto found = _links.find(remote);
    if (found == _links.end()) return false;

    ENetPeer& peer = *found->second.Peer;
    if (_role == Role::Server && !found->second.IsAdmitted) GiveUpSoon(peer);
    End(found->second, UdpDisconnectReason::LocalClose);
    SendFrame(peer, Frame::Goodbye, data);
    enet_peer_disconnect_later(&peer, 0);
    return true;
}

bool EnetHost::Admit(const EndPoint& remote) {
    const auto found = _links.find(remote);
    if (_role != Role::Server || found == _links.end() || !found->second.IsAccepted) return false;
    if (found->second.IsAdmitted) return true;
    const auto admitted = std::ranges::count_if(_links, [](const auto& entry) { return entry.second.IsAdmitted; });
    if (admitted >= _maxConnections) return false;
    found->second.IsAdmitted = true;
    return true;
}

std::optional<UdpLinkInfo> EnetHost::LinkInfo(const EndPoint& remote) const {
    const auto found = _links.find(remote);
    if (found == _links.end() || !found->second.IsAccepted) return std::nullopt;
    const ENetPeer& peer = *found->second.Peer;
    return UdpLinkInfo{static_cast<int>(peer.roundTripTime), static_cast<int>(peer.mtu),
                       static_cast<int>(MaxSinglePacketSize(peer))};
}

void EnetHost::BeginClose() {
    _host->duplicatePeers = 0;  // Admits nobody new.
    while (!_links.empty()) Disconnect(EndPoint(_links.begin()->first), {});
    // A handshake that ENet has begun would otherwise become a link.
    for (ENetPeer& peer : std::span(_host->peers, _host->peerCount)) {
        if (peer.state < ENET_PEER_STATE_CONNECTED) enet_peer_disconnect_now(&peer, 0);
    }
}

bool EnetHost::Linger() {
    Service();
    return std::ranges::any_of(std::span(_host->peers, _host->peerCount),
                               [](const ENetPeer& peer) { return peer.state != ENET_PEER_STATE_DISCONNECTED; });
}

void EnetHost::Service() {
    LimitBackOff();
    if (_faults) WakeForHeldDatagrams();

    ENetEvent event;
    for (int count = 0; count < kMaxEventsPerService; ++count) {
        const int serviced = enet_host_service(_host, &event, 0);
        // What `Intercept` lowered held for the datagram that it let through, which ENet has taken in by now.
        LiftLimits();
        if (serviced <= 0) break;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            OnPeerConnected(*event.peer);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            OnPeerDisconnected(*event.peer);
        } else {
            const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet, enet_packet_destroy);
            OnPacket(*event.peer, {packet->data, packet->dataLength});
        }
    }
}

void EnetHost::OnPeerConnected(ENetPeer& peer) {
    // ENet answers jitter by dropping unreliable packets, which would only make the other players stutter.
    peer.packetThrottleDeceleration = 0;
    if (_role == Role::Client) {
        SendFrame(peer, Frame::Hello, BytesOf(_connectionKey));
        return;
    }

    const EndPoint remote = FromEnet(peer.address);
    if (const auto stale = _links.find(remote); stale != _links.end()) {
        // A new socket has the port of one that vanished.
        enet_peer_reset(stale->second.Peer);
        End(stale->second, UdpDisconnectReason::Timeout);
    }
    const Base::TimeSpan now = Base::Time::Elapsed();
    if (!MakeRoomForNewcomer(now)) {
        enet_peer_disconnect_now(&peer, 0);
        return;
    }
    LeaveTimeoutsToUs(peer);
    _links[remote] = {.Peer = &peer,
                      .Arrival = ++_arrivals,
                      .Arrived = now,
                      .AdmissionDeadline = now + _timings.AdmissionTimeout,
                      .Deadline = now + _timings.DisconnectTimeout};
}

/// The one to go is the one that has waited longest past its grace, one that has said nothing before one that has. So
/// an authorizing player finds a slot unless more than `MaxPendingConnections` come within its grace.
bool EnetHost::MakeRoomForNewcomer(Base::TimeSpan now) {
    Link* oldest = nullptr;
    int pending = 0;
    for (auto& [remote, link] : _links) {
        if (link.IsAdmitted) continue;
        ++pending;
        if (now - link.Arrived < kNewcomerGrace) continue;
        if (!oldest || std::pair(link.HasSpoken, link.Arrival) < std::pair(oldest->HasSpoken, oldest->Arrival))
            oldest = &link;
    }
    if (pending < _maxPendingConnections) return true;
    if (!oldest) return false;
    PushOut(*oldest);
    return true;
}

void EnetHost::PushOut(Link& link) {
    ENetPeer& peer = *link.Peer;
    End(link, UdpDisconnectReason::Timeout);
    enet_peer_disconnect_now(&peer, 0);
}

/// A link that ends well has ended by a goodbye before ENet's disconnect comes.
void EnetHost::OnPeerDisconnected(ENetPeer& peer) {
    if (Link* link = FindLink(peer)) {
        End(*link, link->IsAccepted ? UdpDisconnectReason::Timeout : UdpDisconnectReason::ConnectFailed);
    }
}

void EnetHost::OnPacket(ENetPeer& peer, std::span<const std::uint8_t> packet) {
    Link* link = FindLink(peer);
    if (link == nullptr || packet.empty()) return;

    const auto frame = static_cast<Frame>(packet.front());
    const auto body = packet.subspan(kFrameByteSize);
    if (frame == Frame::Goodbye) {
        End(*link, UdpDisconnectReason::RemoteClose, body);
        enet_peer_disconnect(&peer, 0);
    } else if (link->IsAccepted) {
        OnFrame(*link, frame, body);
    } else {
        OnHandshakeFrame(*link, frame, body);
    }
}

void EnetHost::OnHandshakeFrame(Link& link, Frame frame, std::span<const std::uint8_t> body) {
    ENetPeer& peer = *link.Peer;
    if (frame == Frame::Unreliable) return;  // It overtook the accept.

    if (_role == Role::Client) {
        if (frame == Frame::Accept) return Accept(link);
        End(link, frame == Frame::Reject ? UdpDisconnectReason::Rejected : UdpDisconnectReason::InvalidProtocol);
        enet_peer_disconnect(&peer, 0);
    } else if (frame == Frame::Hello && std::ranges::equal(body, BytesOf(_connectionKey))) {
        SendFrame(peer, Frame::Accept);
        Accept(link);
    } else {
        End(link, UdpDisconnectReason::Rejected);
        GiveUpSoon(peer);
        SendFrame(peer, Frame::Reject);
        enet_peer_disconnect_later(&peer, 0);
    }
}

void EnetHost::OnFrame(Link& link, Frame frame, std::span<const std::uint8_t> body) {
    ENetPeer& peer = *link.Peer;
    if (frame > Frame::ReliableOrdered) {
        End(link, UdpDisconnectReason::InvalidProtocol);
        enet_peer_disconnect(&peer, 0);
        return;
    }
    link.Deadline = Base::Time::Elapsed() + _timings.DisconnectTimeout;
    link.HasSpoken = true;
    _events.push_back({.Type = UdpEvent::Kind::Received,
                       .Remote = FromEnet(peer.address),
                       .Data = {body.begin(), body.end()},
                       .Delivery = static_cast<UdpDelivery>(frame)});
}

void EnetHost::WatchLinks() {
    const Base::TimeSpan now = Base::Time::Elapsed();
    for (auto next = _links.begin(); next != _links.end();) {
        Link& link = (next++)->second;
        ENetPeer& peer = *link.Peer;
        const bool wasAcknowledged =
            std::exchange(link.LastAcknowledgement, peer.lastReceiveTime) != peer.lastReceiveTime;
        if (wasAcknowledged && link.IsAccepted) link.Deadline = now + _timings.DisconnectTimeout;

        if (_role == Role::Server && !link.IsAdmitted && now >= link.AdmissionDeadline) {
            PushOut(link);
        } else if (now >= link.Deadline) {
            End(link, link.IsAccepted ? UdpDisconnectReason::Timeout : UdpDisconnectReason::ConnectFailed);
            enet_peer_disconnect_now(&peer, 0);
        } else if (link.IsAccepted && now >= link.NextPing) {
            link.NextPing = now + _timings.PingInterval;
            enet_peer_ping(&peer);
            enet_host_flush(_host);
        }
    }
}

/// ENet waits half a second for its first answer and doubles the wait with every loss: seconds of stall on a bad link.
void EnetHost::LimitBackOff() {
    const auto retryDelay = static_cast<enet_uint32>(_timings.ReconnectDelay.count());
    for (ENetPeer& peer : std::span(_host->peers, _host->peerCount)) {
        // A handshake that stalls would keep its slot for half a minute.
        if (_role == Role::Server && IsShakingHands(peer)) GiveUpSoon(peer);
        const bool isMeasured = peer.lastReceiveTime != 0;
        const enet_uint32 longestWait =
            std::max(retryDelay, isMeasured ? peer.roundTripTime + 4 * peer.roundTripTimeVariance : 0);

        ENetList& unacknowledged = peer.sentReliableCommands;
        for (auto node = enet_list_begin(&unacknowledged); node != enet_list_end(&unacknowledged); node = node->next) {
            auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
            command.roundTripTimeout = std::min(command.roundTripTimeout, longestWait);
        }
        peer.nextTimeout = _host->serviceTime;
    }
}

void EnetHost::Accept(Link& link) {
    link.IsAccepted = true;
    link.Deadline = Base::Time::Elapsed() + _timings.DisconnectTimeout;
    _events.push_back({.Type = UdpEvent::Kind::Connected, .Remote = FromEnet(link.Peer->address)});
}

void EnetHost::SendFrame(ENetPeer& peer, Frame frame, std::span<const std::uint8_t> body) {
    const bool isReliable = frame != Frame::Unreliable;
    ENetPacket* packet = enet_packet_create(nullptr, kFrameByteSize + body.size(),
                                            isReliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
    if (packet == nullptr) throw std::bad_alloc();
    packet->data[0] = static_cast<enet_uint8>(frame);
    packet->userData = &BacklogOf(peer);
    packet->freeCallback = &ForgetBacklog;
    BacklogOf(peer) += packet->dataLength;
    std::ranges::copy(body, packet->data + kFrameByteSize);

    if (enet_peer_send(&peer, isReliable ? kReliableChannel : kUnreliableChannel, packet) < 0) {
        enet_packet_destroy(packet);
    }
    enet_host_flush(_host);
}

void EnetHost::End(Link& link, UdpDisconnectReason reason, std::span<const std::uint8_t> data) {
    const auto entry = std::ranges::find_if(_links, [&link](const auto& other) { return &other.second == &link; });
    if (link.IsAccepted || _role == Role::Client) {
        _events.push_back({.Type = UdpEvent::Kind::Disconnected,
                           .Remote = entry->first,
                           .Data = {data.begin(), data.end()},
                           .Reason = reason});
    }
    _links.erase(entry);
}

EnetHost::Link* EnetHost::FindLink(const ENetPeer& peer) {
    const auto found = _links.find(FromEnet(peer.address));
    return found != _links.end() && found->second.Peer == &peer ? &found->second : nullptr;
}

std::size_t& EnetHost::BacklogOf(const ENetPeer& peer) {
    return _backlogs[static_cast<std::size_t>(&peer - _host->peers)];
}

/// ENet takes datagrams only from its socket, so the host sends itself a byte for each, for `Intercept` to replace.
void EnetHost::WakeForHeldDatagrams() {
    const ENetAddress self = ToEnet({kLoopbackAddress, LocalPort()});
    enet_uint8 byte = 0;
    const ENetBuffer buffer{.data = &byte, .dataLength = 1};
    for (int due = _faults->CountDue(); due > 0; --due) enet_socket_send(_host->socket, &self, &buffer, 1);
}

void EnetHost::LiftLimits() {
    _host->maximumPacketSize = kMaxDatagramSize + kFrameByteSize;
    _host->maximumWaitingData = kMaxWaitingData;
}

// ENet's limits are the host's, and it reads them as it takes in each datagram: lowered for this one, they hold for
// its sender alone.
void EnetHost::LimitDatagramOf(const EndPoint& sender) {
    if (_role != Role::Server) return;
    const auto found = _links.find(sender);
    if (found != _links.end() && found->second.IsAdmitted) return;
    _host->maximumPacketSize = kMaxUnadmittedPacketSize;
    _host->maximumWaitingData = kMaxUnadmittedWaitingData;
}

int EnetHost::Intercept(ENetHost* host, ENetEvent* /*event*/) {
    constexpr int kSwallowed = 1;
    constexpr int kPassedOn = 0;
    EnetHost& self = *static_cast<EnetHost*>(host->compressor.context);
    if (self._faults) {
        const EndPoint sender = FromEnet(host->receivedAddress);
        if (sender != EndPoint{kLoopbackAddress, host->address.port}) {
            self._faults->Put(sender, {host->receivedData, host->receivedDataLength});
        }
        const auto datagram = self._faults->TakeDue();
        if (!datagram) return kSwallowed;
        std::ranges::copy(datagram->Bytes, host->receivedData);
        host->receivedDataLength = datagram->Bytes.size();
        host->receivedAddress = ToEnet(datagram->Sender);
    }
    self.LimitDatagramOf(FromEnet(host->receivedAddress));
    return kPassedOn;
}

}  // namespace Platform
