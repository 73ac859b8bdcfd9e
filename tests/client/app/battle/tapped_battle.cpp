/*
 * Sits between the battle's client code and the local peer, noting what passes and altering or
 * dropping what a test has asked for. An overridden template puts `Peer` on the real peer's node,
 * and the container hands it the harness, whose lists and sets they share. Those settings are read
 * at each call, so make them before the traffic they concern.
 */
#include "tests/client/app/battle/tapped_battle.h"

#include "client/network/local/local_app_client_peer.h"
#include "client/network/room/session_provider.h"
#include "framework/rooms/join_info.h"

namespace Testing {

using namespace Code::Network;
using Joined = Base::Task<Velmor::JoinInfo>;

/// Stands in front of the local peer on its node.
class TappedBattle::Peer final : public Engine::Component, public IAppClientPeer {
public:
    static void Describe(Engine::Schema<Peer>& schema) { schema.Inject(&Peer::_tap, &Peer::_session); }

    Joined DirectConnectToGameServerToRandomRoom(int backendId, std::string address, std::uint16_t port,
                                                 int gameParametersId, JoiningPlayer player) override {
        // Noted ahead of the refusal, so `Sessions` holds refused attempts too. With
        // `JoinsToRefuse` at 2, two joins see 2 and 1 and throw; the third sees 0 and goes
        // through.
        _joinedAs = _session->SessionId();
        _tap->Sessions.push_back(_joinedAs);
        if (_tap->JoinsToRefuse-- > 0) throw Base::Error("The room is full");
        return Real().DirectConnectToGameServerToRandomRoom(backendId, address, port, gameParametersId, player);
    }
    void DisconnectFromRoom() override {
        ++_tap->TimesLeft;
        Real().DisconnectFromRoom();
    }

    Base::Guid RegisterHandler(const Velmor::MessageType& type, Velmor::MessageCallback handler, bool once) override {
        const Base::Guid id = Real().RegisterHandler(type, handler, once);
        // Kept under the real peer's id, so that unregistering by that id removes both entries.
        _tap->_handlers[id] = {type.OperationCode, handler};
        return id;
    }
    void UnregisterOperationHandler(Base::Guid id) override {
        _tap->_handlers.erase(id);
        Real().UnregisterOperationHandler(id);
    }
    void SendEvent(const Velmor::EventBase& eve) override {
        // Recorded before the check for loss, so `Sent` includes events that the room never gets.
        _tap->_sent.emplace_back(_joinedAs, eve.Clone());
        if (!_tap->_lost.contains(eve.OperationCode)) Real().SendEvent(eve);
    }
    Base::Task<Response> Request(const Velmor::RequestBase& request, const Velmor::MessageType& type) override {
        // Nothing completes this source, so the coroutine stays suspended here and the real peer
        // isn't asked.
        if (_tap->_withheld.contains(type.OperationCode)) co_await Base::CompletionSource<>().GetTask();
        // A clone, so that tampering leaves the real peer's own object alone.
        const std::shared_ptr response = (co_await Real().Request(request, type))->Clone();
        const auto change = _tap->_tampering.find(response->OperationCode);
        if (change != _tap->_tampering.end()) change->second(*response);
        co_return std::static_pointer_cast<Velmor::ResponseBase>(response);
    }

    void Initialize(ClientPeerServices services) override { Real().Initialize(std::move(services)); }
    Joined JoinRoom(Velmor::PropertyDictionary, Velmor::PropertyDictionary) override {
        throw Base::NotImplementedError();
    }
    Joined DirectJoinGame(std::string, std::uint16_t, std::uint16_t, JoiningPlayer) override {
        throw Base::NotImplementedError();
    }
    Base::Task<int> Ping(std::string, std::uint16_t, int) override { throw Base::NotImplementedError(); }
    int GetRtt() const override { return 0; }
    void Destroy() override { Real().Destroy(); }

private:
    LocalAppClientPeer& Real() const { return RequireComponent<LocalAppClientPeer>(); }

    Engine::Injected<TappedBattle> _tap;
    Engine::Injected<ICurrentSessionProvider> _session;
    Base::Guid _joinedAs;
};

TappedBattle::TappedBattle() {
    Options.Types.Add<Peer>();
    Options.AssetOverrides.Set("templates/network/local_client_peer.json", R"({"Peer": {}, "LocalAppClientPeer": {}})");
    // `Options` must be filled before the start, while the container to bind in is there only
    // after it.
    Start();
    World().Project().GetContainer().Bind<TappedBattle>().ToInstance(*this);
}

}  // namespace Testing
