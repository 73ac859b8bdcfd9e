#pragma once

#include <deque>
#include <source_location>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/log_capture.h"
#include "client/network/backend/app_meta_peer.h"
#include "client/network/configuration/network_configuration.h"
#include "client/network/discovery/routes_container.h"
#include "tests/support/network_client.h"
#include "tests/support/poll_until.h"
#include "tests/support/room_view.h"
#include "tests/support/small_catalogue.h"
#include "tests/support/wire.h"
#include "tools/dev-server/server.h"

namespace Testing {

/// A client that keeps what its room tells it.
struct LoopbackPlayer {
    LoopbackPlayer(std::string name, const NetworkClient::Options& options) : Name(std::move(name)), Client(options) {}

    template <class... Messages>
    void Listen() {
        const auto keep = [this](const Velmor::MessageBase& message) {
            View.Apply(message);
            _messages.push_back(message.Clone());
        };
        (Client.Room().RegisterEventHandler<Messages>(keep), ...);
    }

    template <class T>
    std::vector<T> Heard() const {
        std::vector<T> found;
        for (const auto& message : _messages) {
            if (const auto* typed = dynamic_cast<const T*>(message.get())) found.push_back(*typed);
        }
        return found;
    }

    const std::string Name;
    RoomView View;
    NetworkClient Client;

private:
    std::vector<std::unique_ptr<Velmor::MessageBase>> _messages;
};

/// A development server and its clients in one process, over real sockets, on real threads and the real clock.
class LoopbackTest : public testing::Test {
protected:
    using ConnectType = Code::Network::ConnectType;

    /// What leads a client to the server.
    Code::Network::NetworkSettings ClientSettings(ConnectType connectType = ConnectType::Cluster) const {
        return {.ConnectType = connectType,
                .RouterUrl = fmt::format("http://{}:{}", DevServer::kAddress, Server->HttpPort()),
                .DebugServerBackendPort = Server->HttpPort(),
                .DebugServerGameServerPort = Server->UdpPort(),
                .DebugServerGameServerHttpPort = Server->HttpPort(),
                .PairBackendPort = Server->HttpPort(),
                .PairMatchMakerPort = Server->UdpPort()};
    }

    /// Replaces the server. It plays the small catalogue, with brief attacks, and a second online mode.
    void StartServer(DevServer::ServerOptions options = {}) {
        const auto storage = std::make_shared<Shared::Data::DataStorage>(SmallCatalogue::Load());
        storage->Characters.At(SmallCatalogue::kSheepKind).FuckedTimeMs = 200;
        Shared::Data::GameParameters otherOnline = storage->GameParameters.At(SmallCatalogue::kOnline);
        otherOnline.Id = kOtherOnline;
        storage->GameParameters.Add(otherOnline);
        options.Storage = storage;
        Server.emplace(options);
    }

    static constexpr int kOtherOnline = 3;

    LoopbackPlayer& AddPlayer(std::string name, ConnectType connectType = ConnectType::Cluster,
                              Platform::UdpSettings udp = {}) {
        return AddPlayer(std::move(name), {.Settings = ClientSettings(connectType), .Udp = std::move(udp)});
    }
    LoopbackPlayer& AddPlayer(std::string name, const NetworkClient::Options& options) {
        return _players.emplace_back(std::move(name), options);
    }

    /// Runs the clients' frames. Throws when `done` doesn't come true.
    void Until(const std::function<bool()>& done, std::source_location place = std::source_location::current()) {
        const bool cameTrue = PollUntil([&] {
            if (ManualClock) {
                // The server answers what the clients asked before the clock moves, so that it does so at the same
                // game time however the threads are scheduled.
                for (LoopbackPlayer& player : _players) player.Client.Device.Http.WaitUntilAnswered();
                ManualClock->Advance(TestWorld::kFrame);
            }
            for (LoopbackPlayer& player : _players) player.Client.World.Frame();
            return done();
        });
        if (!cameTrue) throw Base::Error(fmt::format("Waited in vain at {}:{}", place.file_name(), place.line()));
    }

    template <class T>
    T Await(const Base::Task<T>& task, std::source_location place = std::source_location::current()) {
        Until([&] { return task.IsCompleted(); }, place);
        return task.Result();
    }

    Code::Network::RouteRefreshingResult RefreshRoute(LoopbackPlayer& player) {
        return Await(player.Client.Service<Code::Network::IRoutesContainer>().RefreshRoute());
    }

    bool DownloadStorage(LoopbackPlayer& player) {
        return Await(player.Client.Service<Code::Network::IAppMetaPeerFactory>().Get().TrySetupStorage());
    }

    /// The road into a room: route, storage, join.
    void Join(LoopbackPlayer& player, int gameParametersId = SmallCatalogue::kOnline) {
        EXPECT_EQ(RefreshRoute(player), Code::Network::RouteRefreshingResult::ReceivedSuccessfully);
        EXPECT_TRUE(DownloadStorage(player));
        Await(player.Client.Connect(gameParametersId, player.Name));
        EXPECT_TRUE(player.Client.Status().IsConnectedToRoom());
        *player.Client.Disconnects = 0;
    }

    Base::LogCapture Log;
    /// For a test that has to wait out a time-out. Set it before anything else.
    std::optional<Base::ManualTime> ManualClock;
    std::optional<DevServer::Server> Server;

private:
    std::deque<LoopbackPlayer> _players;
};

}  // namespace Testing
