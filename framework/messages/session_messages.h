/*
 * Defines the messages that open, authorize, time and end a session, along with the HTTP call that
 * validates a session id. Each type names its operation code or endpoint as a template argument,
 * and those with a body list it in Fields. A ping is timed by ticks: the request stamps itself
 * when made, and the response computes elapsed time from the ticks it holds.
 */
#pragma once

#include "framework/messages/http_message.h"
#include "framework/messages/message.h"
#include "framework/messages/operation_code.h"

namespace Velmor {

/// The server speaks first, once the transport's connection stands.
struct ConnectedEvent final : Event<ConnectedEvent, VelmorOperationCode::Connect> {};
struct DisconnectEvent final : Event<DisconnectEvent, VelmorOperationCode::Disconnect> {};

/// The envelope's `SessionId` is what authorizes.
struct AuthorizationRequest final : Request<AuthorizationRequest, VelmorOperationCode::Authorization> {};
struct AuthorizationResponse final : Response<AuthorizationResponse, VelmorOperationCode::AuthorizationResponse> {};

/// Its own result is OK, or its body wouldn't travel: the error is `ErrorCode`.
struct ErrorResponse final : Response<ErrorResponse, VelmorOperationCode::Error> {
    Velmor::ResultCode ErrorCode{};

    ErrorResponse() = default;
    explicit ErrorResponse(Velmor::ResultCode errorCode) : ErrorCode(errorCode) {}

    // Visited as 16 bits, the enum's full width, unlike the one byte of the response's own result.
    static void Fields(auto& self, auto& field) { field(As<std::uint16_t>(self.ErrorCode)); }
};

struct PingEvent final : Event<PingEvent, VelmorOperationCode::Ping, Delivery::Unreliable> {};

struct PingRequest final : Request<PingRequest, VelmorOperationCode::PingRequest, Delivery::Unreliable> {
    /// When the request was made, in UTC ticks.
    std::int64_t SourceTicks;

    PingRequest();

    static void Fields(auto& self, auto& field) { field(self.SourceTicks); }
};

struct PingResponse final : Response<PingResponse, VelmorOperationCode::PingResponse, Delivery::Unreliable> {
    // Must be the request's ticks for the elapsed time to be a round trip; the default 0 would
    // count from tick zero.
    std::int64_t SourceTicks = 0;

    Base::TimeSpan GetElapsedForNow() const;

    static void Fields(auto& self, auto& field) { field(self.SourceTicks); }
};

namespace BackEndEndpoints {
inline constexpr char ValidateSessionId[] = "Region/ValidateSessionId";
inline constexpr char GetAuthToken[] = "Region/GetAuthToken";
inline constexpr char IsOnService[] = "Region/IsOnService";
}  // namespace BackEndEndpoints

struct ValidateSessionIdRequest final : HttpRequest<ValidateSessionIdRequest, BackEndEndpoints::ValidateSessionId> {
    std::string Secret;

    ValidateSessionIdRequest() = default;
    // The token goes into the inherited SessionId, so Fields lists the secret alone.
    ValidateSessionIdRequest(Base::Guid token, std::string secret) : Secret(std::move(secret)) { SessionId = token; }

    static void Fields(auto& self, auto& field) { field(self.Secret); }
};

struct ValidateSessionIdResponse final : HttpResponse<ValidateSessionIdResponse> {};

}  // namespace Velmor
