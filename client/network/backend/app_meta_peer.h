#pragma once

#include <optional>
#include <string>

#include "base/guid.h"
#include "client/network/peer/request_sender.h"
#include "engine/scene/component.h"

namespace Engine {
class Container;
}
namespace Platform {
class ISettingsStore;
}
namespace Shared::Data {
class ResponseWithPlayer;
enum class StorageContainerStatus : int;
}  // namespace Shared::Data
namespace Velmor {
class IVelmorLogger;
}

namespace Code::Network {

class ClientStorageContainer;
class IClientPlayerStorage;
class IClientVersionProvider;
class ICurrentSessionProvider;
class INetworkAnalytics;
class IRouteProvider;

/// What the factory hands to the meta peer.
struct MetaPeerServices {
    Engine::Injected<Velmor::IVelmorLogger> Logger;
    Engine::Injected<ClientStorageContainer> StorageContainer;
    Engine::Injected<Velmor::IRequestSender> RequestSender;
    Engine::Injected<IClientVersionProvider> ClientVersionProvider;
    Engine::Injected<ICurrentSessionProvider> SessionProvider;
    Engine::Injected<IRouteProvider> RouteProvider;
    Engine::Injected<IClientPlayerStorage> PlayerStorage;
    Engine::Injected<INetworkAnalytics> Analytics;
    Engine::Injected<Platform::ISettingsStore> Settings;

    static void Describe(Engine::Schema<MetaPeerServices>& schema);
};

/// The client's side of the chosen route's backend. Main thread only.
class IAppMetaPeer {
public:
    virtual ~IAppMetaPeer() = default;

    virtual const Base::Signal<Shared::Data::StorageContainerStatus>& OnStorageStatusChanged() const = 0;
    virtual void Initialize(const MetaPeerServices& services) = 0;

    /// When a response last changed the player.
    virtual std::optional<Base::DateTime> LastPlayerUpdateTime() const = 0;
    virtual void SetLastPlayerUpdateTime(std::optional<Base::DateTime> time) = 0;

    /// Brings the storage container up to date; false when that fails. Raises "_route is null" without a route.
    virtual Base::Task<bool> TrySetupStorage() = 0;
};

class AppMetaPeer final : public Engine::Component, public IAppMetaPeer {
public:
    const Base::Signal<Shared::Data::StorageContainerStatus>& OnStorageStatusChanged() const override {
        return _onStorageStatusChanged;
    }
    void Initialize(const MetaPeerServices& services) override { _services = services; }

    std::optional<Base::DateTime> LastPlayerUpdateTime() const override { return _lastPlayerUpdateTime; }
    void SetLastPlayerUpdateTime(std::optional<Base::DateTime> time) override { _lastPlayerUpdateTime = time; }

    Base::Task<bool> TrySetupStorage() override;

    /// Logs in: an auth token, the storage, then the player's profile and a session. Nothing starts this yet.
    Base::Task<> Connect();

    /// Sends with the current session, by default to the route's backend, and takes over a player in the response.
    template <class T, class Request>
    Base::Task<T> SendRequest(Request request, std::optional<std::string> url = {}) {
        request.SessionId = SessionId();
        T response = co_await _services.RequestSender->SendRequest<T>(url ? *url : BackendAddress(), request);
        if constexpr (std::derived_from<T, Shared::Data::ResponseWithPlayer>) UpdatePlayer(request, response);
        co_return response;
    }

private:
    Base::Guid SessionId() const;
    std::string BackendAddress() const;
    std::string GuestId() const;
    void UpdatePlayer(const Velmor::HttpRequestBase& request, const Shared::Data::ResponseWithPlayer& response);
    void BeginStep(std::string step);
    void RequireSuccess(const Velmor::HttpResponseBase& response, const std::string& errorPrefix) const;

    MetaPeerServices _services;
    Base::Signal<Shared::Data::StorageContainerStatus> _onStorageStatusChanged;
    Base::Connection _statusForwarder;
    Base::Guid _authToken;
    std::optional<Base::DateTime> _lastPlayerUpdateTime;
    std::string _currentLoadingStep = "unknown";
};

class IAppMetaPeerFactory {
public:
    virtual ~IAppMetaPeerFactory() = default;

    /// Makes the peer on first use.
    virtual IAppMetaPeer& Get() = 0;
    /// Forgets the peer; its node stays.
    virtual void Destroy() = 0;
};

/// Makes the meta peer from a template, below its own node.
class AppMetaPeerFactory final : public Engine::Component, public IAppMetaPeerFactory {
public:
    static void Describe(Engine::Schema<AppMetaPeerFactory>& schema);

    IAppMetaPeer& Get() override;
    void Destroy() override { _appMetaPeer = nullptr; }

private:
    Engine::Injected<Engine::Container> _container;
    Engine::Ref<Engine::Node> _appMetaPeerTemplate;
    Engine::Ref<IAppMetaPeer> _appMetaPeer;
};

}  // namespace Code::Network
