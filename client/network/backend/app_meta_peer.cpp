/*
 * Logs the client in to the backend and keeps the cached player up to date. Connect runs three
 * steps in order: it gets a token, sets up the storage, then sends the token in the initialization
 * request and stores the session and player from the reply. UpdatePlayer takes in the player that
 * a response carries, and the factory creates the peer on first use.
 */
#include "client/network/backend/app_meta_peer.h"

#include "client/network/backend/client_storage_container.h"
#include "client/network/backend/player_storage.h"
#include "client/network/configuration/client_version_provider.h"
#include "client/network/configuration/network_analytics.h"
#include "client/network/room/session_provider.h"
#include "client/network/routes/route_provider.h"
#include "engine/engine.h"
#include "platform/settings/settings_store.h"
#include "shared/model/backend/requests.h"
#include "shared/model/backend/responses.h"
#include "shared/model/storage/player_levels.h"

namespace Code::Network {

using namespace Shared::Data;

namespace {

constexpr std::string_view kGuestIdKey = "GuestId";
constexpr int kSoftCurrencyWalletItemId = 1;

}  // namespace

void MetaPeerServices::Describe(Engine::Schema<MetaPeerServices>& schema) {
    using Services = MetaPeerServices;
    schema.Inject(&Services::Logger, &Services::StorageContainer, &Services::RequestSender,
                  &Services::ClientVersionProvider, &Services::SessionProvider, &Services::RouteProvider,
                  &Services::PlayerStorage, &Services::Analytics, &Services::Settings);
}

Base::Task<bool> AppMetaPeer::TrySetupStorage() {
    ClientStorageContainer& container = *_services.StorageContainer;
    container.Initialize(BackendAddress());
    // Subscribed before the update below, so that status changes raised during it are passed on
    // too.
    _statusForwarder = container.SubscribeOnStorageUpdated(
        [this](StorageContainerStatus status) { _onStorageStatusChanged.Raise(status); });
    co_return co_await container.TryUpdateOnce();
}

Base::Task<> AppMetaPeer::Connect() {
    // BeginStep comes before each request because RequireSuccess reports a failure under the step
    // that is current.
    BeginStep("8_Auth_token_receiving");
    const auto token = co_await SendRequest<GetAuthTokenResponse>(GetAuthTokenRequest());
    RequireSuccess(token, "AuthToken get error: ");
    _authToken = token.AuthToken;

    BeginStep("9_Storage_setup");
    co_await TrySetupStorage();

    BeginStep("10_Initialization_request");
    const auto login = co_await SendRequest<InitializationResponse>(
        InitializationRequest(_authToken, GuestId(), {}, _services.ClientVersionProvider->ClientVersion()));
    RequireSuccess(login, "Initialization error: ");

    // Checked ahead of the writes below, so a reply without a player changes neither the session
    // id nor the stored player.
    const Player& player = Base::Required(login.Player, "The backend's player");
    _services.SessionProvider->SetSessionId(login.SessionId);
    // The storage gets a copy of its own, as the reply ends with this coroutine.
    _services.PlayerStorage->Set(std::make_shared<Player>(player));
    _services.Analytics->SetDefaultParameter("profile_id", player.StringId);
    _services.Analytics->SetDefaultParameter("soft_currency_balance",
                                             player.WalletItems.At(kSoftCurrencyWalletItemId).Quantity);
}

Base::Guid AppMetaPeer::SessionId() const {
    return _services.SessionProvider->SessionId();
}

std::string AppMetaPeer::BackendAddress() const {
    return _services.RouteProvider->RequireRoute().GetBackendAddress();
}

// With no saved id each call makes a new one and doesn't save it. UpdatePlayer saves the id that
// the backend returns on initialization.
std::string AppMetaPeer::GuestId() const {
    return _services.Settings->GetString(kGuestIdKey, Base::Guid::NewGuid().ToString());
}

void AppMetaPeer::UpdatePlayer(const Velmor::HttpRequestBase& request, const ResponseWithPlayer& response) {
    if (!response.Player) return;
    if (!response.Success() || !_services.StorageContainer->IsReadyForRequests()) {
        _services.Logger->Error("Can not update player - storage is not ready!");
        return;
    }

    IClientPlayerStorage& storage = *_services.PlayerStorage;
    if (dynamic_cast<const InitializationRequest*>(&request) != nullptr) {
        _services.Settings->SetString(kGuestIdKey, response.Player->GuestId);
        storage.Set(std::make_shared<Player>(*response.Player));
    } else {
        // Later replies are copied into the existing object, so holders of its pointer see the
        // change. This needs a player already in the storage.
        Base::Required(storage.Get(), "The cached player").CopyFrom(*response.Player, response.SerializationRules);
    }
    // Runs after either branch, since both bring in new player data, and draws on the container
    // checked for readiness above.
    PlayerHelpers::SetPlayerStaticData(storage.Get().get(), *_services.StorageContainer);
    _lastPlayerUpdateTime = Base::Time::UtcNow();
}

void AppMetaPeer::BeginStep(std::string step) {
    _currentLoadingStep = std::move(step);
    _services.Analytics->ReportProgressState(_currentLoadingStep);
}

// Reports to analytics before throwing. A token reply with the message "timeout" throws "AuthToken
// get error: timeout".
void AppMetaPeer::RequireSuccess(const Velmor::HttpResponseBase& response, const std::string& errorPrefix) const {
    if (response.Success()) return;
    _services.Analytics->ReportProgressError(_currentLoadingStep, response.Message);
    throw Base::Error(errorPrefix + response.Message);
}

void AppMetaPeerFactory::Describe(Engine::Schema<AppMetaPeerFactory>& schema) {
    schema.Field("appMetaPeerTemplate", &AppMetaPeerFactory::_appMetaPeerTemplate);
    schema.Inject(&AppMetaPeerFactory::_container);
}

// Later calls return the same peer. On the first, the services are resolved into a local struct
// and handed over by Initialize before the caller gets the peer.
IAppMetaPeer& AppMetaPeerFactory::Get() {
    if (_appMetaPeer) return *_appMetaPeer;

    MetaPeerServices services;
    _container->Inject(services);
    _appMetaPeer = GetWorld().Instantiate(*_appMetaPeerTemplate, &GetNode()).GetComponent<IAppMetaPeer>();
    _appMetaPeer->Initialize(services);
    return *_appMetaPeer;
}

}  // namespace Code::Network
