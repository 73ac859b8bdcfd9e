#include <filesystem>
#include <limits>
#include <ranges>
#include <thread>

#include "base/child_process.h"
#include "client/network/batching/packet_info.h"
#include "client/network/room/app_client_peer_factory.h"
#include "client/network/room/remote_app_client_peer.h"
#include "client/network/routes/route_provider.h"
#include "client/network/transport/reliable_sock.h"
#include "framework/messages/session_messages.h"
#include "framework/rooms/join_info.h"
#include "framework/rooms/matchmaking_messages.h"
#include "framework/rooms/room_flow_messages.h"
#include "shared/model/room/requests.h"
#include "shared/rules/host/host_apis.h"
#include "tests/support/recording_logger.h"
#include "tests/tools/dev-server/loopback_fixture.h"
#include "tests/tools/dev-server/slow_clients.h"
#include "tools/dev-server/game_host.h"
#include "tools/dev-server/web_service.h"

namespace DevServer {
namespace {

using namespace std::chrono_literals;
using Testing::FromHex;
using Testing::LoopbackPlayer;
using Testing::SmallCatalogue::kOnline;

constexpr std::string_view kAuthorize = "01 11*16";
/// The room {1: int 1}, and the player {2: int 1}.
constexpr std::string_view kJoin = "16 11*16 0101 01 01 0101 0101 02 01 0101";

/// A client that speaks in bytes, and is silent whenever it isn't polled.
class RawClient {
public:
    explicit RawClient(std::uint16_t port) : _server{Platform::kLoopbackAddress, port} { _host->Connect(_server); }

    void SendDatagram(Velmor::ByteSpan bytes,
                      Platform::UdpDelivery delivery = Platform::UdpDelivery::ReliableUnordered) {
        _host->Send(_server, bytes, delivery);
    }
    void Send(std::string_view message) { SendDatagram(Velmor::PacketInfo({}, FromHex(message), {}, 300).Data()); }

    /// The next message that isn't a broadcast of changes.
    std::optional<std::string> Receive() {
        while (const auto event = _host->Poll()) {
            for (auto reader = Velmor::PacketInfo::GetOffsetInfo(event->Data); const auto place = reader.Next();) {
                const std::string message = Testing::Hex(Velmor::Slice(event->Data, place->Offset, place->Length));
                if (!message.starts_with("fe") || message.starts_with("fe 15")) _received.push_back(message);
            }
        }
        if (_received.empty()) return std::nullopt;
        const std::string message = _received.front();
        _received.pop_front();
        return message;
    }

private:
    const Platform::EndPoint _server;
    const std::unique_ptr<Platform::IUdpHost> _host = Platform::UdpTransport().CreateHost();
    std::deque<std::string> _received;
};

/// Web clients that are slow, in every way and in number: more that say nothing than the server holds at once, and
/// as many as it holds that trickle their heads or their bodies, and return when they are cut off.
struct SlowCrowds {
    explicit SlowCrowds(std::uint16_t port) {
        using enum Testing::SlowCrowd::Pace;
        using Testing::SlowCrowd;
        All.push_back(std::make_unique<SlowCrowd>(port, 300, Silent));
        All.push_back(std::make_unique<SlowCrowd>(port, 64, TrickledHead, SlowCrowd::WhenCut::Return));
        All.push_back(std::make_unique<SlowCrowd>(port, 64, TrickledBody, SlowCrowd::WhenCut::Return));
        for (const auto& crowd : All) EXPECT_TRUE(Testing::PollUntil([&] { return crowd->HasStarted(); }));
    }

    std::vector<std::unique_ptr<Testing::SlowCrowd>> All;
};

/// A matchmaker that authorizes everyone and, once they ask, sends them to one room. It ticks on a thread of its own.
class Matchmaker {
public:
    Matchmaker(std::uint16_t gameServerPort, Base::Guid room)
        : _joinInfo(kAddress, gameServerPort, room, Velmor::JoinStatus::RoomIsReady, 1, 4) {
        _socket.AddEventCallbacks(
            [this](const Platform::EndPoint& client, const Velmor::DataPacket& packet) { OnPacket(client, packet); },
            [this](const Platform::EndPoint& client) {
                _toGreet.push_back(client);
                return true;
            },
            [](const Platform::EndPoint&, const Velmor::IDisconnectInfo&) {});
        _socket.Listen(0);
        _ticking = std::jthread([this](const std::stop_token& stop) {
            for (; !stop.stop_requested(); std::this_thread::sleep_for(1ms)) Tick();
        });
    }

    std::uint16_t Port() const { return _socket.LocalPort(); }

private:
    void Tick() {
        _socket.Tick();
        for (const Platform::EndPoint& client : std::exchange(_toGreet, {})) Send(client, Velmor::ConnectedEvent());
    }
    void OnPacket(const Platform::EndPoint& client, const Velmor::DataPacket& packet) {
        for (Velmor::BatchReader reader(*packet.Buffer, 0); const auto place = reader.Next();) {
            const std::uint8_t code = packet.Buffer->at(place->Offset);
            if (code == Velmor::VelmorOperationCode::Authorization && _socket.AdmitPeer(client))
                Send(client, Velmor::AuthorizationResponse());
            if (code == Velmor::VelmorOperationCode::EnterMatchMaking) {
                Send(client, Velmor::EnterMatchMakingResponse(Velmor::MatchMakingErrorCode::OK));
                Send(client, Velmor::JoinInfoEvent(_joinInfo));
            }
        }
    }
    void Send(const Platform::EndPoint& client, const Velmor::MessageBase& message) {
        const Velmor::PacketInfo batch({.IsReliable = true}, Velmor::BinarySerializer().Serialize(message), {}, 300);
        _socket.Send(client, batch.Data(), batch.Options());
    }

    const Velmor::JoinInfo _joinInfo;
    Testing::RecordingLogger _logger;
    Platform::UdpTransport _transport;
    Velmor::ReliableUdpSock _socket{_logger, _transport};
    std::vector<Platform::EndPoint> _toGreet;
    std::jthread _ticking;
};

class ServerTest : public Testing::LoopbackTest {
protected:
    ServerTest() {
        ManualClock.emplace();
        StartServer();
    }

    std::string Next(RawClient& client) {
        std::optional<std::string> message;
        Until([&] { return (message = client.Receive()).has_value(); });
        return *message;
    }

    /// The reply's code and result.
    std::string Ask(RawClient& client, std::string_view message) {
        client.Send(message);
        return Next(client).substr(0, 5);
    }

    Base::Guid RoomOf(const std::string& name) {
        LoopbackPlayer& player = AddPlayer(name, ConnectType::Standalone);
        Await(player.Client.Connect(kOnline, name));
        return player.Client.Room().RoomId().value();
    }
};

TEST_F(ServerTest, GreetsAuthorizesAndJoinsOnlyInThatOrderAndOnlyOnce) {
    RawClient ann(Server->UdpPort());
    EXPECT_EQ(Next(ann), "07");
    EXPECT_EQ(Ask(ann, kJoin), "17 04");
    EXPECT_EQ(Ask(ann, "01 00*16"), "0a 05");
    EXPECT_EQ(Ask(ann, kAuthorize), "0a 00");
    EXPECT_EQ(Ask(ann, "01 22*16"), "0a 05");
    EXPECT_EQ(Ask(ann, "03 11*16 33*16 0100"), "04 04") << "a room that nobody created";
    EXPECT_EQ(Ask(ann, "16 11*16 0101 01 01 0101 0100"), "17 04") << "a player without a backend";
    EXPECT_EQ(Ask(ann, "16 11"), "17 04");
    EXPECT_EQ(Ask(ann, kJoin), "17 00");
    EXPECT_EQ(Ask(ann, kJoin), "17 04");

    RawClient impostor(Server->UdpPort());
    EXPECT_EQ(Next(impostor), "07");
    EXPECT_EQ(Ask(impostor, kAuthorize), "0a 05");
    EXPECT_EQ(Server->RoomCount(), 1);
}

TEST_F(ServerTest, ABadMessageIsLoggedAndTheNextIsServed) {
    RawClient ann(Server->UdpPort());
    Next(ann);
    ann.Send("fe 14 00*16");
    EXPECT_EQ(Ask(ann, kAuthorize), "0a 00") << "no room answers a stranger";
    ASSERT_EQ(Ask(ann, kJoin), "17 00");

    ann.SendDatagram(FromHex("01 ff00 fe"));
    // Empty, a lone bundle code, an unknown code, a short attack, an ignored framework code, and the time, please.
    ann.SendDatagram(FromHex("06 0000 0100 fe 0200 fe c8 0300 fe 24 01 0100 63 1200 fe 14 00*16"));

    EXPECT_TRUE(Next(ann).starts_with("fe 15 00"));
    EXPECT_EQ(Log.Count("Bad message from 127.0.0.1"), 5);
}

TEST_F(ServerTest, AFloodOfBadMessagesIsLoggedInBrief) {
    constexpr int kDatagrams = 40;
    RawClient ann(Server->UdpPort());
    Next(ann);
    Ask(ann, kAuthorize);
    ASSERT_EQ(Ask(ann, kJoin), "17 00");
    std::string shortAttacks = "ff";
    for (int i = 0; i < 255; ++i) shortAttacks += " 0300 fe 24 01";

    for (int i = 0; i < kDatagrams; ++i) ann.SendDatagram(FromHex(shortAttacks));

    // Each line tells of one bad message, or of the count that it gives.
    int lines = 0;
    Until([&] {
        int told = 0;
        lines = 0;
        for (const std::string& line : Log.Lines()) {
            if (line.find("Bad message from 127.0.0.1") == std::string::npos) continue;
            ++lines;
            int leftOut = 0;
            told += std::sscanf(line.substr(line.rfind(": ")).c_str(), ": %d more in", &leftOut) == 1 ? leftOut : 1;
        }
        return told == kDatagrams * 255;
    });
    EXPECT_LT(lines, 50);
}

TEST_F(ServerTest, AMemberThatAsksForTheRoomAgainAndAgainAndNeverTakesTheAnswersInIsCutOffWhileOthersPlay) {
    using namespace Shared::Data;
    RawClient ann(Server->UdpPort());
    Next(ann);
    Ask(ann, kAuthorize);
    ASSERT_EQ(Ask(ann, kJoin), "17 00");
    LoopbackPlayer& bob = AddPlayer("Bob");
    Join(bob);
    const auto players = [&] {
        return Await(bob.Client.Room().SendRequest<GetAllPlayersResponse>(GetAllPlayersRequest())).Records.size();
    };
    ASSERT_EQ(players(), 2) << "they share a room";

    // Unreliable, as a client that never polls can't have more than ENet's window of reliable data unacknowledged.
    std::string questions = "32";
    for (int i = 0; i < 50; ++i) questions += fmt::format(" 1200 fe {:02x} 00*16", 10 + 2 * (i % 4));
    const auto datagram = FromHex(questions);
    Until([&] {
        for (int i = 0; i < 20; ++i) ann.SendDatagram(datagram, Platform::UdpDelivery::Unreliable);
        return Log.Contains("Cut off 127.0.0.1");
    });

    EXPECT_EQ(Log.Count("Cut off 127.0.0.1"), 1);
    Until([&] { return players() == 1; });
    EXPECT_TRUE(bob.Client.Status().IsConnectedToRoom());
}

TEST_F(ServerTest, PlayersShareARoomUntilItIsFullButNeverWithThemselves) {
    const Base::Guid first = RoomOf("Ann");
    const Base::Guid second = RoomOf("Ann");
    EXPECT_NE(second, first);

    for (const char* name : {"Bob", "Cat", "Dan"}) EXPECT_EQ(RoomOf(name), first) << name;
    EXPECT_EQ(RoomOf("Eve"), second);
}

TEST_F(ServerTest, APlayerCanJoinAnothersRoomByItsIdentifier) {
    using namespace Code::Network;
    const Base::Guid annsRoom = RoomOf("Ann");
    LoopbackPlayer& bob = AddPlayer("Bob");
    bob.Client.Service<ICurrentSessionProvider>().SetSessionId(Base::Guid::NewGuid());
    bob.Client.Service<IRouteProvider>().SetRoute(Route{.BackendId = 1});
    auto& peer = dynamic_cast<AppClientPeer&>(bob.Client.Service<IAppClientPeerFactory>().Create(/*isLocal=*/false));

    Await(peer.DirectJoinGame(kAddress, Server->UdpPort(), annsRoom));

    const auto players = peer.SendRequest<Shared::Data::GetAllPlayersResponse>(Shared::Data::GetAllPlayersRequest());
    EXPECT_EQ(Await(players).Records.size(), 2);
}

TEST_F(ServerTest, AMatchmakerCanSendAPlayerToARoom) {
    using namespace Code::Network;
    namespace JoinProperty = Shared::Gameplay::JoinProperty;
    const Base::Guid annsRoom = RoomOf("Ann");
    const Matchmaker matchmaker(Server->UdpPort(), annsRoom);
    LoopbackPlayer& bob = AddPlayer("Bob");
    bob.Client.Service<ICurrentSessionProvider>().SetSessionId(Base::Guid::NewGuid());
    bob.Client.Service<IRouteProvider>().SetRoute(
        Route{.BackendId = 1, .MatchMakerAddress = kAddress, .MatchMakerPort = matchmaker.Port()});
    IAppClientPeer& peer = bob.Client.Service<IAppClientPeerFactory>().Create(/*isLocal=*/false);

    const Velmor::JoinInfo joined =
        Await(peer.JoinRoom({}, {{JoinProperty::PlayerId, "Bob-id"}, {JoinProperty::Nickname, "Bob"}}));

    EXPECT_EQ(joined.RoomId, annsRoom);
    EXPECT_TRUE(bob.Client.Status().IsConnectedToRoom());
    const auto players = peer.SendRequest<Shared::Data::GetAllPlayersResponse>(Shared::Data::GetAllPlayersRequest());
    EXPECT_EQ(Await(players).Records.size(), 2);
}

TEST_F(ServerTest, APlayerWhoFallsSilentIsDroppedAndThenTheRoom) {
    RawClient ann(Server->UdpPort());
    Next(ann);
    Ask(ann, kAuthorize);
    ASSERT_EQ(Ask(ann, kJoin), "17 00");

    ManualClock->Advance(4s);
    EXPECT_EQ(Server->ConnectionCount(), 1);
    ManualClock->Advance(2s);
    EXPECT_EQ(Server->ConnectionCount(), 0);
    EXPECT_EQ(Server->RoomCount(), 1);
    ManualClock->Advance(6s);
    EXPECT_EQ(Server->RoomCount(), 0);
}

TEST_F(ServerTest, AnswersOnlyRequestsThatItKnowsAndCanRead) {
    const auto post = [&](const std::string& path, std::string_view body) {
        return Testing::ErrorOf([&] {
            Platform::HttpClient().SendBlocking({.Method = Platform::HttpRequest::Verb::Post,
                                                 .Url = ClientSettings().RouterUrl + path,
                                                 .Body = FromHex(body),
                                                 .Timeout = 60s});
        });
    };

    EXPECT_EQ(post("/Server/GetServerInfoList", "00*16 00 00"), "(no error)");
    EXPECT_EQ(post("/Server/GetServerInfoList", "00*15"), "The server answered with status 400");
    EXPECT_EQ(post("/Region/GetAuthToken", "00*16 00"), "The server answered with status 404");

    const std::vector<std::uint8_t> greeting =
        Platform::HttpClient().SendBlocking({.Url = ClientSettings().RouterUrl + "/", .Timeout = 60s});
    EXPECT_EQ(std::string(greeting.begin(), greeting.end()), WebService::kGreeting);
}

TEST_F(ServerTest, AFullServerCreatesNoFurtherRoomAndAuthorizesNobodyElse) {
    const auto create = [&] {
        Velmor::CreateRoomRequest request(
            {{Shared::Gameplay::RoomProperty::GameParametersId, static_cast<std::uint8_t>(kOnline)}}, {});
        request.RoomId = Base::Guid::NewGuid();
        const Velmor::Bytes answer =
            Platform::HttpClient().SendBlocking({.Method = Platform::HttpRequest::Verb::Post,
                                                 .Url = ClientSettings().RouterUrl + "/createroom",
                                                 .Body = Velmor::BinarySerializer().Serialize(request),
                                                 .Timeout = 60s});
        return Velmor::BinarySerializer().DeserializeAs<Velmor::CreateRoomResponse>(answer).Success();
    };
    for (int room = 0; room < GameHost::kRoomsServed; ++room) ASSERT_TRUE(create()) << room;
    EXPECT_FALSE(create());
    EXPECT_EQ(Server->RoomCount(), GameHost::kRoomsServed);

    StartServer({.Transport = std::make_shared<Platform::UdpTransport>(Platform::UdpSettings{.MaxConnections = 1})});
    std::optional<RawClient> ann(std::in_place, Server->UdpPort());
    RawClient bob(Server->UdpPort());
    EXPECT_EQ(Next(*ann), "07");
    EXPECT_EQ(Next(bob), "07");
    EXPECT_EQ(Ask(*ann, kAuthorize), "0a 00");
    EXPECT_EQ(Ask(bob, "01 22*16"), "0a 05") << "the server is full";
    ann.reset();
    Until([&] { return Server->ConnectionCount() == 1; });
    EXPECT_EQ(Ask(bob, "01 22*16"), "0a 00");
}

TEST_F(ServerTest, SlowAndSilentConnectionsHoldUpNoOrdinaryRequest) {
    const SlowCrowds slow(Server->HttpPort());

    EXPECT_NO_THROW(
        Platform::HttpClient().SendBlocking({.Method = Platform::HttpRequest::Verb::Post,
                                             .Url = ClientSettings().RouterUrl + "/Server/GetServerInfoList",
                                             .Body = FromHex("00*16 00 00"),
                                             .Timeout = 5s}));
}

TEST_F(ServerTest, DoesNotShareAPortWithAnotherServer) {
    EXPECT_THROW(DevServer::Server({.HttpPort = Server->HttpPort()}), Base::Error);
    EXPECT_THROW(DevServer::Server({.UdpPort = Server->UdpPort()}), Base::Error);
}

/// Peers that present the key and then never say a word, each on a socket of its own. A thread keeps them answering
/// as their transport does.
class IdlePeers {
public:
    IdlePeers(std::uint16_t port, int count)
        : _thread([this, port, count](const std::stop_token& stop) { Run(port, count, stop); }) {}

    int Connected() const { return _connected; }
    /// Dropped, or never let in.
    int Ended() const { return _ended; }

private:
    void Run(std::uint16_t port, int count, const std::stop_token& stop) {
        Platform::UdpTransport transport;
        std::vector<std::unique_ptr<Platform::IUdpHost>> hosts;
        for (int i = 0; i < count; ++i)
            hosts.emplace_back(transport.CreateHost())->Connect({Platform::kLoopbackAddress, port});
        for (; !stop.stop_requested(); std::this_thread::sleep_for(1ms)) {
            for (const auto& host : hosts) {
                while (const auto event = host->Poll()) {
                    if (event->Type == Platform::UdpEvent::Kind::Connected) ++_connected;
                    if (event->Type == Platform::UdpEvent::Kind::Disconnected) ++_ended;
                }
            }
        }
    }

    std::atomic<int> _connected = 0;
    std::atomic<int> _ended = 0;
    std::jthread _thread;
};

/// The server as a process of its own, with the game's static data, and a player in one of its rooms.
class ProgramTest : public Testing::LoopbackTest {
protected:
    void SetUp() override {
        int httpPort = 0;
        int udpPort = 0;
        ASSERT_EQ(std::sscanf(Process.ReadLine().value().c_str(), "listening http=%d udp=%d", &httpPort, &udpPort), 2);
        HttpPort = static_cast<std::uint16_t>(httpPort);
        UdpPort = static_cast<std::uint16_t>(udpPort);
        Ann = &AddPlayer("Ann");
        Join(*Ann);
    }

    LoopbackPlayer& AddPlayer(std::string name) {
        return LoopbackTest::AddPlayer(std::move(name),
                                       {.Settings = {.RouterUrl = fmt::format("http://127.0.0.1:{}", HttpPort)}});
    }

    /// How long a player who knows the way takes from asking to join to a character of its own. It tries to join
    /// three times, a second apart, as the game does.
    std::chrono::steady_clock::duration JoinAndSpawn(LoopbackPlayer& player) {
        using namespace Shared::Data;
        const auto start = std::chrono::steady_clock::now();
        for (int attempt = 1;; ++attempt) {
            try {
                Await(player.Client.Connect(kOnline, player.Name));
                break;
            } catch (const std::exception&) {
                if (attempt == 3) throw;
            }
            const auto retry = std::chrono::steady_clock::now() + 1s;
            Until([&] { return std::chrono::steady_clock::now() >= retry; });
        }
        player.Listen<SpawnedEvent>();
        Code::Network::IRoomApi& room = player.Client.Room();
        Await(room.SendRequest<GetAllPlayersResponse>(GetAllPlayersRequest()));
        Await(room.SendRequest<GetGameServerTimeResponse>(GetGameServerTimeRequest()));
        room.SendEvent(PlayerIsReadyToSpawnEvent(Testing::SmallCatalogue::kRamKind, false, false));
        Until([&] { return !player.Heard<SpawnedEvent>().empty(); });
        return std::chrono::steady_clock::now() - start;
    }

    Base::ChildProcess Process{{std::filesystem::read_symlink("/proc/self/exe").replace_filename("ridiver-dev-server"),
                                "--http-port", "0", "--udp-port", "0"}};
    LoopbackPlayer* Ann = nullptr;
    std::uint16_t HttpPort = 0;
    std::uint16_t UdpPort = 0;
};

TEST_F(ProgramTest, NoPlayerPutsAnothersRamWhereLagCantExplain) {
    using namespace Shared::Data;
    LoopbackPlayer& bob = AddPlayer("Bob");
    Join(bob);
    bob.Listen<SpawnedEvent, AttackEvent>();
    const auto spawn = [&](LoopbackPlayer& player) {
        player.Client.Room().SendEvent(PlayerIsReadyToSpawnEvent(Testing::SmallCatalogue::kRamKind, false, false));
        Until([&] {
            return std::ranges::any_of(bob.Heard<SpawnedEvent>(), [&](const SpawnedEvent& spawned) {
                return spawned.Player && spawned.Player->StringId == player.Name + "-id";
            });
        });
        return bob.Heard<SpawnedEvent>().back().Character.value().Index;
    };
    const int annsRam = spawn(*Ann);
    const int bobsRam = spawn(bob);
    Code::Network::IRoomApi& room = Ann->Client.Room();
    Position place;
    for (const TransformData& transform :
         Await(room.SendRequest<GetTransformsResponse>(GetTransformsRequest())).Transforms) {
        if (transform.CharacterIndex == bobsRam) place = *CaptainPosition(transform.RidiverTransforms);
    }

    room.SendEvent(AttackEvent(annsRam, bobsRam, false, 900, -900, 2));
    room.SendEvent(AttackEvent(annsRam, bobsRam, false, std::numeric_limits<float>::quiet_NaN(), place.Z, 2));
    room.SendEvent(AttackEvent(annsRam, bobsRam, false, place.X, place.Z, std::numeric_limits<float>::infinity()));
    room.SendEvent(AttackEvent(annsRam, bobsRam, false, place.X + 1, place.Z, 2));

    // One channel keeps their order, so the refused ones would have come first.
    Until([&] { return !bob.Heard<AttackEvent>().empty(); });
    EXPECT_EQ(bob.Heard<AttackEvent>().front().PositionX, place.X + 1);
}

TEST_F(ProgramTest, AThousandIdleConnectionsKeepNobodyOutAndAreDroppedSoon) {
    constexpr int kIdle = 1000;
    LoopbackPlayer& bob = AddPlayer("Bob");
    LoopbackPlayer& cat = AddPlayer("Cat");
    for (LoopbackPlayer* player : {&bob, &cat}) {
        ASSERT_EQ(RefreshRoute(*player), Code::Network::RouteRefreshingResult::ReceivedSuccessfully);
        ASSERT_TRUE(DownloadStorage(*player));
    }

    const IdlePeers idle(UdpPort, kIdle);
    Until([&] { return idle.Connected() >= 100; });
    EXPECT_LT(JoinAndSpawn(bob), 5s) << "during the flood";
    EXPECT_LT(idle.Ended(), kIdle) << "the flood is not over yet";
    Until([&] { return idle.Ended() == kIdle; });
    EXPECT_LT(JoinAndSpawn(cat), 5s) << "after it";
    EXPECT_TRUE(Ann->Client.Status().IsConnectedToRoom());
}

TEST_F(ProgramTest, SaysGoodbyeAndStopsOnSigterm) {
    Process.Signal(SIGTERM);

    EXPECT_EQ(Process.Wait(), 0);
    Until([&] { return !Ann->Client.Status().IsConnectedToRoom(); });
    EXPECT_FALSE(Log.Contains("Connection lost"));
}

TEST_F(ProgramTest, SlowConnectionsDoNotHoldUpTheEndOnSigterm) {
    const SlowCrowds slow(HttpPort);
    const auto signalled = std::chrono::steady_clock::now();

    Process.Signal(SIGTERM);

    EXPECT_EQ(Process.Wait(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, 1s);
}

TEST_F(ProgramTest, ItsCrashIsALostConnection) {
    Process.Signal(SIGKILL);

    Until([&] { return *Ann->Client.Disconnects == 2; });
    EXPECT_FALSE(Ann->Client.Status().IsConnectedToRoom());
    EXPECT_EQ(Log.Count("Connection lost on InRoom status."), 1);
}

}  // namespace
}  // namespace DevServer
