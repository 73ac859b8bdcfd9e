/*
 * Carries one room's traffic between the host's threads and the rules behind the bridge. What the
 * host hands in is first checked or recorded against the member list, under the members' mutex,
 * and then posted to the bridge. What the rules send comes back through `Send` and `SendToAll`,
 * which pass it to the outbox for members that are in. A join so has two halves: `Join` records
 * the member and posts `TakeIn`, which marks it as in, puts it to the rules, and then either sends
 * the acceptance or takes the member out again.
 */
#include "tools/dev-server/hosted_room.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/logging/log_summarizer.h"

namespace DevServer {

using namespace Shared::Gameplay;
using namespace Velmor;

// The bridge is the last member, so the outbox, the flags and the member list, which its calls
// back into this object use, are built before it.
HostedRoom::HostedRoom(const Services& services, Base::Guid roomId, int gameParametersId, int capacity)
    : _roomId(roomId),
      _gameParametersId(gameParametersId),
      _capacity(capacity),
      _logger(services.Logger),
      _outbox(services.Schedulers),
      _scheduler(services.Schedulers.GetTaskScheduler()),
      _bridge(services.Logger, *this, *this, *this, *_scheduler, services.Storage) {
    // The destructor doesn't run for an object whose constructor throws, so a failed start must
    // clean up here.
    try {
        _bridge.Start();
    } catch (...) {
        _bridge.Cleanup();
        throw;
    }
}

HostedRoom::~HostedRoom() {
    _bridge.Cleanup();
}

bool HostedRoom::Admits(const PropertyDictionary& joinProperties) const {
    const std::optional<std::string> playerId = GetString(joinProperties, JoinProperty::PlayerId);
    // Two missing identifiers would compare equal, so the first test is needed: players that give
    // none never count as the same one.
    const auto isSamePlayer = [&](const auto& entry) { return playerId && entry.second.PlayerId == playerId; };
    const std::scoped_lock lock(_membersMutex);
    // Waiting joins are counted apart from members, since a player that leaves early frees its
    // seat but not its posted work. With a capacity of 4, four joins that left before they were
    // taken in give 0 members and 4 waiting, and a fifth is turned away.
    return _isOpen && std::ssize(_members) < _capacity && _joinsWaiting < _capacity &&
           std::ranges::none_of(_members, isSamePlayer);
}

bool HostedRoom::IsFinished() const {
    const std::scoped_lock lock(_membersMutex);
    // A join adds its member at once, so a room found finished just before stops counting as
    // finished while that member is there.
    return _isFinished && _members.empty();
}

void HostedRoom::CheckFinished() {
    // The host asks every second, and a room that is held up must not gather the questions.
    if (_isCheckingFinished.exchange(true)) return;
    _bridge.Post([this] {
        // Cleared before the rules are asked, so that a request made during the answer posts
        // another check instead of being lost.
        _isCheckingFinished = false;
        _isFinished = _bridge.IsGameFinished();
    });
}

void HostedRoom::Join(const Base::Guid& sessionId, PeerHandle peer, const PropertyDictionary& joinProperties,
                      JoinAnswers answers) {
    {
        const std::scoped_lock lock(_membersMutex);
        // Recorded before the work is posted: a message that comes right after the join finds its
        // sender, and queues behind `TakeIn`.
        _members.Add(sessionId, {std::move(peer), GetString(joinProperties, JoinProperty::PlayerId)});
        ++_joinsWaiting;
    }
    _bridge.Post([this, sessionId, joinProperties, answers = std::move(answers)] {
        TakeIn(sessionId, joinProperties, answers);
    });
}

void HostedRoom::TakeIn(const Base::Guid& sessionId, const PropertyDictionary& joinProperties,
                        const JoinAnswers& answers) {
    // This marks the member as in before the rules see it, so that what they send it while they
    // take it in gets through. One that has left meanwhile is not put to them, and gets no answer.
    const PeerHandle peer = Enter(sessionId);
    if (!peer) return;
    const bool wasOpen = _isOpen;
    try {
        _bridge.ProcessNewPlayer(sessionId, joinProperties);
    } catch (const std::exception& refusal) {
        RemoveMember(sessionId);
        // The rules may have closed the room for a last player who never came.
        _isOpen = wasOpen;
        return answers.Refused(refusal);
    }
    _outbox.SendFrameworkMessage(*answers.Accepted, peer);
}

void HostedRoom::Leave(const Base::Guid& sessionId, const Payload& reason, std::string logSender) {
    // Removed at once, so nothing more is sent to it, though the rules learn of the departure only
    // when the posted work runs.
    RemoveMember(sessionId);
    PostAs(std::move(logSender), [this, sessionId, reason] { _bridge.ProcessPlayerDisconnected(sessionId, reason); });
}

void HostedRoom::Receive(std::shared_ptr<const MessageBase> message, std::size_t length, const Base::Guid& sessionId,
                         std::string logSender) {
    // A message of 72 bytes costs 72 + 128 = 200, so 5242 of them fit in the 1048576 allowed, and
    // the next is dropped.
    const std::size_t cost = length + kCostOfAMessage;
    std::shared_ptr<Backlog> waiting;
    {
        const std::scoped_lock lock(_membersMutex);
        const Member* member = _members.Find(sessionId);
        if (!member) return;
        waiting = member->Waiting;
        if (waiting->Bytes + cost > kBytesWaiting) {
            // Under the sender that the host names, so a flood costs a line a second.
            return _logger.Error(fmt::format(
                "[DevServer] The room is behind with a member's messages, {} bytes of them, and drops what comes next",
                waiting->Bytes));
        }
        waiting->Bytes += cost;
    }
    // The work shares the backlog rather than looking the member up again, as the member may be
    // gone by then. The cost is given back before the rules run, so an error of theirs can't leave
    // it counted.
    PostAs(std::move(logSender), [this, message = std::move(message), cost, sessionId, waiting = std::move(waiting)] {
        {
            const std::scoped_lock lock(_membersMutex);
            waiting->Bytes -= cost;
        }
        _bridge.ProcessMessage(*message, sessionId);
    });
}

void HostedRoom::PostAs(std::string logSender, std::function<void()> work) {
    // The sender is named inside the posted work, so that the name is in force just while that
    // work runs.
    _bridge.Post([logSender = std::move(logSender), work = std::move(work)] {
        const SummarizingLogger::Sender sender(logSender);
        work();
    });
}

int HostedRoom::Send(const MessageBase& message, const Base::Guid& sessionId) {
    const std::scoped_lock lock(_membersMutex);
    const Member* member = _members.Find(sessionId);
    return member && member->IsIn ? _outbox.SendRoomMessage(message, member->Peer) : 0;
}

// Returns the length from the last send, not a sum over the members, and 0 when nobody was sent
// anything.
int HostedRoom::SendToAll(const MessageBase& message, const Base::Guid& exceptionSessionId) {
    const std::scoped_lock lock(_membersMutex);
    int length = 0;
    for (const auto& [sessionId, member] : _members) {
        if (member.IsIn && sessionId != exceptionSessionId) length = _outbox.SendRoomMessage(message, member.Peer);
    }
    return length;
}

std::optional<int> HostedRoom::GetRoomProperty(std::uint8_t key) const {
    return key == RoomProperty::GameParametersId ? std::optional(_gameParametersId) : std::nullopt;
}

PeerHandle HostedRoom::Enter(const Base::Guid& sessionId) {
    const std::scoped_lock lock(_membersMutex);
    // Counted down even when the member has gone; otherwise each early departure would use up a
    // waiting place for good, and `Admits` would end up refusing everyone.
    --_joinsWaiting;
    Member* member = _members.Find(sessionId);
    if (!member) return nullptr;
    member->IsIn = true;
    return member->Peer;
}

void HostedRoom::RemoveMember(const Base::Guid& sessionId) {
    PeerHandle peer;
    {
        const std::scoped_lock lock(_membersMutex);
        const Member* member = _members.Find(sessionId);
        // A second removal does nothing, so a `Leave` may follow a refused join.
        if (!member) return;
        peer = member->Peer;
        _members.Remove(sessionId);
    }
    _outbox.Forget(peer);
}

}  // namespace DevServer
