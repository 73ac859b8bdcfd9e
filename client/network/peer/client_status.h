#pragma once

#include <string>

#include "base/errors.h"

namespace Velmor {

enum class VelmorClientStatus {
    Offline = 0,
    ConnectingMatchMaking = 1,
    AuthorizingMatchMaking = 2,
    JoiningMatchMaking = 3,
    OnMatchMaking = 4,
    LeavingMatchMaking = 5,
    ConnectingGameServer = 6,
    AuthorizingGameServer = 7,
    JoiningRoom = 8,
    InRoom = 9,
    LeavingRoom = 10,
    JoinFailed = 11,
    CreateGameError = 12,
    Disconnected = 13,
    ErrorReceived = 14,
};

/// One report of a join. A failed step repeats its status.
struct VelmorConnectionStatus {
    VelmorClientStatus Status = VelmorClientStatus::Offline;
    bool IsSuccess = true;
    std::string Error;
};

class IVelmorClientPeerListener {
public:
    virtual ~IVelmorClientPeerListener() = default;

    /// One change at a time, in their order, on the thread that made it or on one that was telling of an earlier
    /// change meanwhile. The return to `Offline` is never reported.
    virtual void OnStatusChanged(VelmorClientStatus prevStatus, VelmorClientStatus newStatus) = 0;
};

/// A join or a request failed.
struct VelmorClientException : Base::WrappingError {
    using WrappingError::WrappingError;
};

}  // namespace Velmor
