// Plays any server to a client peer that is joining, with a handler for every room message.
//
// The first byte's low bit chooses the matchmaker's road. Datagrams follow, each behind a length byte; an empty one is
// a lost connection. Whatever they hold, the join must end, and the peer must be able to join again.

#include <cstdlib>

#include "base/manual_time.h"
#include "client/network/peer/velmor_client_peer.h"
#include "shared/model/room/message_factory.h"
#include "tests/support/recording_logger.h"
#include "tests/support/scripted_transport.h"

namespace {

using namespace Velmor;
using namespace std::chrono_literals;

class Client {
public:
    Client() {
        for (const auto& [code, create] : Shared::Data::MessageFactory::TypesMap()) {
            _peer->RegisterHandler({code, "any", create}, [](const MessageBase&) {}, /*callOnce=*/false);
        }
    }

    Base::Task<JoinInfo> Join(bool byMatchMaker) {
        _peer->Disconnect();
        return byMatchMaker ? _peer->JoinGame("server", 1, {}, {}, {})
                            : _peer->DirectConnectToGameServerToRandomRoom("server", 1, {}, {}, {});
    }

    void Receive(Bytes datagram) {
        Testing::ScriptedLink& link = _transport->Link();
        datagram.empty() ? link.End(Platform::UdpDisconnectReason::Timeout) : link.Deliver(std::move(datagram));
        _time.Advance(10ms);
        _peer->ProcessMessages();
        _time.Advance();
    }

    void LeaveAndWait() {
        _peer->Disconnect();
        _time.Advance(VelmorClientPeer::JoinGameTimeout);
    }

private:
    Base::ManualTime _time;
    std::shared_ptr<IVelmorLogger> _logger = std::make_shared<Testing::RecordingLogger>();
    std::shared_ptr<Testing::ScriptedTransport> _transport = std::make_shared<Testing::ScriptedTransport>();
    std::shared_ptr<VelmorClientPeer> _peer =
        VelmorClientPeer::Create({_logger, std::make_shared<TaskSchedulerFactory>(*_logger),
                                  std::make_shared<BinarySerializer>(), nullptr, _transport},
                                 nullptr, Testing::PeerConfig());
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Client client;
    ITypeReader script({data, size});

    const auto fuzzed = client.Join(script.ReadByte() % 2 == 1);
    while (script.Remaining() > 0) {
        const std::size_t length = script.ReadByte();
        const ByteSpan datagram = script.ReadRaw(std::min(length, script.Remaining()));
        client.Receive({datagram.begin(), datagram.end()});
    }
    client.LeaveAndWait();
    try {
        fuzzed.Result();
    } catch (const VelmorClientException&) {
        // A refusal, and a cancellation below, are proper ends. Anything else escapes.
    } catch (const Base::OperationCanceled&) {
    }

    const auto proper = client.Join(/*byMatchMaker=*/false);
    client.Receive({1, 1, 0, VelmorOperationCode::Connect});
    client.Receive({1, 3, 0, VelmorOperationCode::AuthorizationResponse, 0, 0});
    client.Receive({1, 4, 0, VelmorOperationCode::JoinRandomRoomResponse, 0, 0, 0});
    if (proper.Status() != Base::TaskStatus::Succeeded) std::abort();
    return 0;
}
