#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "base/ordered_map.h"
#include "shared/rules/gameplay_bridge.h"
#include "tools/dev-server/outbox.h"

namespace DevServer {

/// One room of the real rules, and who is in it. The rules decide everything; this only carries their messages.
///
/// Safe from any thread, and it never waits for the room: what the host hands in is posted to the rules, which take it
/// in order once their lock is free. A room whose sends are slow so holds up only itself. Its members, and its outbox,
/// have locks of their own, which are never held during a call into the rules nor across a send.
///
/// What waits for the rules is bounded, however long they are held up: each member's messages by `kBytesWaiting`, the
/// rest dropped and logged; joins by the room's seats; and one check of the end at a time.
class HostedRoom final : private Shared::Gameplay::IRoomContextApi,
                         private Shared::Gameplay::ISendManagerApi,
                         private Shared::Gameplay::IRoomPropertiesContainerApi {
public:
    /// What every room of a server works with. It must outlive them.
    struct Services {
        Velmor::IVelmorLogger& Logger;
        Velmor::ITaskSchedulerFactory& Schedulers;
        Shared::Data::IStorageContainer& Storage;
    };
    /// How a join ends.
    struct JoinAnswers {
        /// Sent once the player is in, after whatever the rules sent it meanwhile.
        std::shared_ptr<const Velmor::MessageBase> Accepted;
        /// Called with the rules' error, under the room's lock.
        std::function<void(const std::exception&)> Refused;
    };

    /// What one member's messages that wait for the rules may cost at once: their bytes as they came, and
    /// `kCostOfAMessage` for each. A hostile client may send bursts of thousands, which the rules take in as fast as
    /// they come unless something holds them up; this lets a burst of 7000 small ones through, or sixteen of the
    /// longest that a batch carries (64 KiB), and a fair client's 25 a second (a transform every 50 ms, a heartbeat,
    /// its attacks and requests) would take minutes to fill it.
    static constexpr std::size_t kBytesWaiting = 1024 * 1024;
    /// What a message costs besides its bytes while it waits: the posted work, the message's record and its pointers.
    static constexpr std::size_t kCostOfAMessage = 128;

    /// Starts the room, or raises the rules' error. It holds `capacity` players at most.
    HostedRoom(const Services& services, Base::Guid roomId, int gameParametersId, int capacity);
    ~HostedRoom() override;

    Base::Guid GetRoomId() const override { return _roomId; }
    int GameParametersId() const { return _gameParametersId; }
    /// False when the room is closed or full, and when it holds that player already: a client would take its own
    /// earlier attempt for itself. Also false while the rules have as many joins to take in as the room has seats.
    bool Admits(const Velmor::PropertyDictionary& joinProperties) const;
    /// As last checked (see `CheckFinished`), and with nobody joining since.
    bool IsFinished() const;
    /// Asks the rules again, for `IsFinished`.
    void CheckFinished();

    /// The player counts as a member at once. The rules take it in later; if they refuse it, it is a member no more.
    void Join(const Base::Guid& sessionId, Velmor::PeerHandle peer, const Velmor::PropertyDictionary& joinProperties,
              JoinAnswers answers);
    /// The rules' error lines on these two are summarised under `logSender`.
    void Leave(const Base::Guid& sessionId, const Velmor::Payload& reason, std::string logSender);
    /// `length` is the message's on the wire. Dropped when it comes from no member, or its sender has too much
    /// waiting already.
    void Receive(std::shared_ptr<const Velmor::MessageBase> message, std::size_t length, const Base::Guid& sessionId,
                 std::string logSender);

private:
    /// What of a member's waits for the rules. Under the members' lock; it outlives the member, until its work has run.
    struct Backlog {
        std::size_t Bytes = 0;
    };
    struct Member {
        Velmor::PeerHandle Peer;
        std::optional<std::string> PlayerId;
        /// The rules know it, so it hears the room.
        bool IsIn = false;
        std::shared_ptr<Backlog> Waiting = std::make_shared<Backlog>();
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

    void PostAs(std::string logSender, std::function<void()> work);
    /// Under the room's lock.
    void TakeIn(const Base::Guid& sessionId, const Velmor::PropertyDictionary& joinProperties,
                const JoinAnswers& answers);
    /// The member's peer, unless it has gone. The join is taken in either way.
    Velmor::PeerHandle Enter(const Base::Guid& sessionId);
    void RemoveMember(const Base::Guid& sessionId);

    const Base::Guid _roomId;
    const int _gameParametersId;
    const int _capacity;
    Velmor::IVelmorLogger& _logger;
    // Its own, so that a slow send here delays no other room's.
    Outbox _outbox;
    std::atomic<bool> _isOpen = false;
    std::atomic<bool> _isFinished = false;
    std::atomic<bool> _isCheckingFinished = false;

    mutable std::mutex _membersMutex;
    Base::OrderedMap<Base::Guid, Member> _members;
    /// Joins posted to the rules and not taken in yet, whether or not their members are still there.
    int _joinsWaiting = 0;

    const std::shared_ptr<Velmor::ITaskScheduler> _scheduler;
    Shared::Gameplay::GameplayBridge _bridge;
};

}  // namespace DevServer
