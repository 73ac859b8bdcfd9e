#include "client/network/room/app_client_peer.h"

#include <fmt/format.h>

#include "shared/rules/host/host_apis.h"

namespace Code::Network {

Velmor::PropertyDictionary JoiningPlayer::JoinProperties(int backendId) const {
    namespace JoinProperty = Shared::Gameplay::JoinProperty;
    return {{JoinProperty::BackendId, backendId},
            {JoinProperty::BoostersList, fmt::format("{}", fmt::join(ActiveBoosters, "|"))},
            {JoinProperty::PlayerId, PlayerId},
            {JoinProperty::Nickname, NickName}};
}

}  // namespace Code::Network
