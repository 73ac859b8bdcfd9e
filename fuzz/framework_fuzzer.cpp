// Reads any bytes as one of the framework's messages or records, which the first byte chooses.
//
// Reading may only fail with one of the project's errors, and what it gives must survive being written and read again.

#include <cstdlib>

#include "framework/messages/session_messages.h"
#include "framework/rooms/matchmaking_messages.h"
#include "framework/rooms/room_flow_messages.h"
#include "framework/routing/router_messages.h"
#include "framework/sync/changes_container.h"
#include "framework/sync/get_all_messages.h"
#include "framework/sync/sync_events.h"

namespace {

using namespace Velmor;

/// The forms that no message of the framework uses.
struct Sample final : DataLight<Sample> {
    std::optional<Base::Guid> Key;
    Base::TimeSpan Duration{};
    std::vector<std::string> Names;
    std::optional<Bytes> Blob;

    static void Fields(auto& self, auto& field) { field(self.Key, self.Duration, self.Names, self.Blob); }
};

template <class Envelope>
struct Concrete final : MessageOf<Concrete<Envelope>, 42, Envelope> {};

template <class T>
void Check(ByteSpan input) {
    const BinarySerializer serializer;
    T value;
    try {
        serializer.Deserialize(value, input);
    } catch (const Base::Error&) {
        return;
    }
    const Bytes written = serializer.Serialize(value);
    if (serializer.Serialize(serializer.DeserializeAs<T>(written)) != written) std::abort();
}

template <class... Types>
constexpr std::array kChecksOf{&Check<Types>...};

// The corpus refers to these by position, so add new ones at the end.
constexpr auto kChecks =
    kChecksOf<ErrorResponse, AuthorizationRequest, PingEvent, JoinRoomRequest, JoinRoomResponse, LeaveRoomEvent,
              DisconnectEvent, ConnectedEvent, PingRequest, PingResponse, AuthorizationResponse,
              EnterMatchMakingRequest, LeaveMatchMakingRequest, JoinInfoEvent, GetRoomListRequest, DirectJoinRequest,
              CreateRoomFromClientRequest, CreateRoomFromClientResponse, DirectJoinResponse, EnterMatchMakingResponse,
              GetRoomListResponse, LeaveMatchMakingResponse, DirectJoinRandomRoomRequest, DirectJoinRandomRoomResponse,
              CreateRoomRequest, CreateRoomResponse, UpdateRoomRequest, CanJoinRoomRequest, CanJoinRoomResponse,
              RoomInfoRequest, RoomInfoResponse, UpdateRoomStateRequest, ValidateSessionIdRequest,
              GetServerInfoListRequest, GetServerInfoListResponse, ActualizeServerOnRouterRequest, GetBundleUriRequest,
              GetBundleUriResponse, ChangesContainer<Sample>, Concrete<GetAllResponse<Sample>>,
              Concrete<RepositorySync::InsertEventBase<Sample>>, Concrete<RepositorySync::UpdateEventBase>,
              Concrete<RepositorySync::DeleteEventBase>>;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0) kChecks[data[0] % kChecks.size()]({data + 1, size - 1});
    return 0;
}
