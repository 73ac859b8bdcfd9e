/*
 * Defines typed messages for talking to a router: fetching the server list, reporting one server's
 * state and asking for a bundle URI. Each request passes its route to HttpRequest as a template
 * argument and is paired with a type derived from HttpResponse. Messages with data list their
 * members in a static Fields, whose `auto& self` binds to const and mutable messages alike.
 * IRouterClient covers just the server list and returns it without the message around it.
 */
#pragma once

#include "base/task.h"
#include "framework/messages/http_message.h"
#include "framework/routing/server_info.h"
#include "framework/serialization/entity_dictionary.h"

namespace Velmor {

/// Asks the router which servers there are.
class IRouterClient {
public:
    virtual ~IRouterClient() = default;

    /// None when the router answered with a failure.
    virtual Base::Task<std::optional<EntityDictionary<ServerInfo>>> GetServerInfoList(bool actualOnly) = 0;
};

struct GetServerInfoListRequest final : HttpRequest<GetServerInfoListRequest, "Server/GetServerInfoList"> {
    bool ActualOnly = false;

    // Has to be spelled out, because the constructor below suppresses the implicit one and a
    // message could then not be created empty.
    GetServerInfoListRequest() = default;
    explicit GetServerInfoListRequest(bool actualOnly) : ActualOnly(actualOnly) {}

    static void Fields(auto& self, auto& field) { field(self.ActualOnly); }
};

struct GetServerInfoListResponse final : HttpResponse<GetServerInfoListResponse> {
    EntityDictionary<ServerInfo> ServerInfoList;

    GetServerInfoListResponse() = default;
    explicit GetServerInfoListResponse(EntityDictionary<ServerInfo> serverInfoList)
        : ServerInfoList(std::move(serverInfoList)) {}

    // A member that is not listed here is never handed to `field`.
    static void Fields(auto& self, auto& field) { field(self.ServerInfoList); }
};

/// A server's periodic report.
struct ActualizeServerOnRouterRequest final : HttpRequest<ActualizeServerOnRouterRequest, "Server/ActualizeServer"> {
    // The type is qualified because the member has the same name and hides it inside this struct.
    Velmor::ServerIdentity ServerIdentity;
    std::string Name;
    std::string Region;
    int PeersCount = 0;
    std::uint16_t HttpPort = 0;
    std::uint16_t HttpsPort = 0;

    ActualizeServerOnRouterRequest() = default;
    // Name and region are both strings and the two ports have one type, so swapped arguments still
    // compile.
    ActualizeServerOnRouterRequest(Velmor::ServerIdentity serverIdentity, std::string name, std::string region,
                                   int peersCount, std::uint16_t httpPort, std::uint16_t httpsPort)
        : ServerIdentity(std::move(serverIdentity)),
          Name(std::move(name)),
          Region(std::move(region)),
          PeersCount(peersCount),
          HttpPort(httpPort),
          HttpsPort(httpsPort) {}

    static void Fields(auto& self, auto& field) {
        // Passed in declaration order; a new member has to be added here as well as to the
        // constructor.
        field(self.ServerIdentity, self.Name, self.Region, self.PeersCount, self.HttpPort, self.HttpsPort);
    }
};

struct ActualizeServerOnRouterResponse final : HttpResponse<ActualizeServerOnRouterResponse> {};

struct GetBundleUriRequest final : HttpRequest<GetBundleUriRequest, "Server/GetBundleUri"> {
    Velmor::ServerIdentity ServerIdentity;

    GetBundleUriRequest() = default;
    explicit GetBundleUriRequest(Velmor::ServerIdentity serverIdentity) : ServerIdentity(std::move(serverIdentity)) {}

    static void Fields(auto& self, auto& field) { field(self.ServerIdentity); }
};

struct GetBundleUriResponse final : HttpResponse<GetBundleUriResponse> {
    std::string BundleUri;

    GetBundleUriResponse() = default;
    explicit GetBundleUriResponse(std::string bundleUri) : BundleUri(std::move(bundleUri)) {}

    static void Fields(auto& self, auto& field) { field(self.BundleUri); }
};

}  // namespace Velmor
