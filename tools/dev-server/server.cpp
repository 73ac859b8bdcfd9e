/*
 * Joins the game host and the HTTP service into one server. The constructor prepares the static
 * data, starts the host, and registers the answers of the router, the backend and room creation
 * before HTTP starts. The backend's answers are made once and copied for each request, while the
 * router's takes the connection count and the time afresh.
 */
#include "tools/dev-server/server.h"

#include <fmt/format.h>

#include "framework/rooms/room_flow_messages.h"
#include "framework/routing/router_messages.h"
#include "framework/scheduling/pending_task.h"
#include "shared/model/backend/requests.h"
#include "shared/model/backend/responses.h"
#include "shared/model/json/model_json.h"
#include "shared/model/storage/storage_blob.h"
#include "tools/dev-server/game_host.h"
#include "tools/dev-server/web_service.h"

namespace DevServer {

using namespace Shared::Data;
using namespace Velmor;

namespace {

constexpr int kBackendId = 1;
// Also the key under which the router's answer finds the game server's entry, so the two
// identifiers must differ.
constexpr int kGameServerId = 2;
constexpr char kRegion[] = "EUR";
/// A room's broadcasts are short-living tasks, which would otherwise stop after 15 minutes.
constexpr std::chrono::hours kLongestBattle(3);

}  // namespace

Server::Server(const ServerOptions& options) {
    PendingTask::DurationMonitoringTime(kLongestBattle);
    // A copy, because the next call changes it and the caller's storage is const and may be
    // shared.
    DataStorage storage = options.Storage ? *options.Storage : StorageJson::LoadShipped();
    storage.FillRelatedEntities();

    _gameHost = GameHost::Start(options, storage);
    // Binds the port already, so `HttpPort` is known to the router's entries below. Requests are
    // served only after `Start`, and every route must be in place by then, since the service's
    // thread reads them without a lock.
    _web = std::make_unique<WebService>(options.HttpPort);
    ServeRouter(options.ClientVersion);
    ServeBackend(storage);
    // Answers only once the room exists, so a client that has the answer can join by that
    // identifier.
    _web->Serve<CreateRoomRequest>([gameHost = _gameHost](const CreateRoomRequest& request) {
        gameHost->CreateRoom(request.RoomId, request.Properties);
        return CreateRoomResponse(request.RoomId);
    });
    _web->Start();
}

Server::~Server() {
    // The web service goes first: its thread is joined, so no request can create a room in a host
    // that is stopping.
    _web.reset();
    _gameHost->Stop();
}

void Server::ServeRouter(const std::string& clientVersion) {
    const auto describe = [clientVersion, httpPort = HttpPort()](int id, ServerRole role, std::uint16_t port) {
        // Both entries carry the same HTTP port, and differ in their own: with HTTP on 8000 and
        // UDP on 9000, the backend lists 8000 and the game server 9000.
        ServerInfo server(ServerIdentity(kAddress, std::vector{port}, role), "Development", kRegion, httpPort,
                          /*httpsPort=*/0);
        server.Id = id;
        server.ClientVersion = clientVersion;
        server.IsApproved = true;
        return server;
    };
    _web->Serve<GetServerInfoListRequest>([backend = describe(kBackendId, ServerRole::BackEnd, HttpPort()),
                                           gameServer = describe(kGameServerId, ServerRole::GameServer, UdpPort()),
                                           gameHost = _gameHost](const GetServerInfoListRequest&) {
        GetServerInfoListResponse response({backend, gameServer});
        response.ServerInfoList.At(kGameServerId).PeerCount = gameHost->ConnectionCount();
        for (ServerInfo& server : response.ServerInfoList) server.ActualizedOn = Base::Time::UtcNow();
        return response;
    });
}

void Server::ServeBackend(const DataStorage& storage) {
    GetCurrentStorageVersionResponse versions;
    versions.CurrentDatabaseVersion = storage.DatabaseVersion.value_or("");
    versions.CurrentBackendVersion = storage.ServerVersion.value_or("");
    _web->Serve<GetCurrentStorageVersionRequest>(
        [versions](const GetCurrentStorageVersionRequest&) { return versions; });

    GetStorageHttpResponse blob;
    // Packed once, here, so a later change to `storage` would not reach clients.
    blob.SerializedAndCompressedStorage = StorageBlob::Pack(storage);
    _web->Serve<GetStorageHttpRequest>([blob](const GetStorageHttpRequest&) { return blob; });
}

std::uint16_t Server::HttpPort() const {
    return _web->Port();
}

std::uint16_t Server::UdpPort() const {
    return _gameHost->Port();
}

int Server::ConnectionCount() const {
    return _gameHost->ConnectionCount();
}

int Server::RoomCount() const {
    return _gameHost->RoomCount();
}

}  // namespace DevServer
