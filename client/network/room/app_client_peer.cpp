/*
 * Checks the room status before a send, and turns a joining player into the property dictionary
 * that goes with a join.
 */
#include "client/network/room/app_client_peer.h"

#include <fmt/format.h>

#include "client/network/room/connection_status_provider.h"
#include "framework/logging/logger.h"
#include "shared/rules/host/host_apis.h"

namespace Code::Network {

bool ClientPeerServices::CheckInRoom() const {
    if (ConnectionStatusProvider->IsConnectedToRoom()) return true;
    Logger->Error("SendEvent error: Wrong connection status");
    return false;
}

Velmor::PropertyDictionary JoiningPlayer::JoinProperties(int backendId) const {
    namespace JoinProperty = Shared::Gameplay::JoinProperty;
    // The boosters travel as one string in list order, so 3 and 7 become "3|7"; whoever reads it
    // must split on the same bar.
    return {{JoinProperty::BackendId, backendId},
            {JoinProperty::BoostersList, fmt::format("{}", fmt::join(ActiveBoosters, "|"))},
            {JoinProperty::PlayerId, PlayerId},
            {JoinProperty::Nickname, NickName}};
}

}  // namespace Code::Network
