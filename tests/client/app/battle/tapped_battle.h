#pragma once

#include <map>
#include <set>

#include "base/guid.h"
#include "client/network/peer/client_status.h"
#include "client/network/peer/message_type.h"
#include "client/network/room/connection_status_provider.h"
#include "tests/client/app/battle_harness.h"

namespace Testing {

/// A single battle whose line to its real room can be listened to and meddled with.
class TappedBattle : public BattleHarness {
public:
    /// Starts the game.
    TappedBattle();
    ~TappedBattle() { Quit(); }

    /// Hands the battle an event, as if the room had sent it.
    template <class Event>
    void Deliver(const Event& event) {
        for (const auto& [id, handler] : std::map(_handlers)) {
            if (handler.first == Event::kOperationCode) handler.second(event);
        }
    }
    /// Lets `change` alter each response of this class, or raise in its place.
    template <class Response>
    void Tamper(std::function<void(Response&)> change) {
        _tampering[Response::kOperationCode] = [change](Velmor::MessageBase& it) {
            change(dynamic_cast<Response&>(it));
        };
    }
    template <class Response>
    void TimeOut() {
        Tamper<Response>([](Response&) { throw Base::OperationCanceled(); });
    }
    /// The room's answers of this class never come, nor does a time-out.
    template <class Response>
    void Withhold() {
        _withheld.insert(Response::kOperationCode);
    }
    /// The room never hears events of this class.
    template <class Event>
    void Lose() {
        _lost.insert(Event::kOperationCode);
    }
    /// The second half of a lost connection: the first is only `ReportDisconnect`.
    void DropConnection() {
        using Status = Velmor::VelmorClientStatus;
        Service<Velmor::IVelmorClientPeerListener>().OnStatusChanged(Status::InRoom, Status::Disconnected);
    }
    void ReportDisconnect() { Service<Code::Network::IConnectionStatusProvider>().OnDisconnectedFromRoom().Raise(); }

    template <class Event>
    std::vector<Event> Sent() const {
        std::vector<Event> events;
        for (const auto& [session, message] : _sent) {
            if (const auto* event = dynamic_cast<const Event*>(message.get())) events.push_back(*event);
        }
        return events;
    }
    /// The sessions of the joins whose peers sent events of this class.
    template <class Event>
    std::set<Base::Guid> SessionsThatSent() const {
        std::set<Base::Guid> sessions;
        for (const auto& [session, message] : _sent) {
            if (dynamic_cast<const Event*>(message.get())) sessions.insert(session);
        }
        return sessions;
    }
    void ForgetSent() { _sent.clear(); }
    int HandlerCount() const { return static_cast<int>(_handlers.size()); }

    int JoinsToRefuse = 0;
    /// The session of each attempt to join.
    std::vector<Base::Guid> Sessions;
    int TimesLeft = 0;

private:
    class Peer;

    std::map<Base::Guid, std::pair<std::uint8_t, Velmor::MessageCallback>> _handlers;
    std::map<std::uint8_t, std::function<void(Velmor::MessageBase&)>> _tampering;
    std::set<std::uint8_t> _lost;
    std::set<std::uint8_t> _withheld;
    std::vector<std::pair<Base::Guid, std::unique_ptr<Velmor::MessageBase>>> _sent;
};

}  // namespace Testing
