/*
 * Hands the ad kit's configuration to each caller, starting the kit on the first call that finds
 * none.
 */
#include "client/services/ads/ad_sdk_init.h"

#include "client/services/lifecycle/kit_keys.h"
#include "engine/engine.h"

namespace Code::Services {

void AdSdkInit::Describe(Engine::Schema<AdSdkInit>& schema) {
    schema.Field("_debugAdNetwork", &AdSdkInit::_debugAdNetwork).Field("_userId", &AdSdkInit::_userId);
    schema.Inject(&AdSdkInit::_kit, &AdSdkInit::_keys);
}

void AdSdkInit::Initialize(std::function<void(const Platform::AdKitConfiguration&)> callback) {
    if (const auto configuration = _kit->Configuration()) {
        callback(*configuration);
        return;
    }

    // Connected before the kit is started, so an answer given during its `Initialize` is not
    // missed.
    _callbacks += _kit->OnInitialized().Connect(std::move(callback));
    // Later callers only wait for the answer to the first start.
    if (std::exchange(_isKitStarted, true)) return;
    _kit->SetSdkKey(_keys->AdSdkKey);
    _kit->SetUserId(_userId);
    _kit->Initialize();
    if (_debugAdNetwork) _kit->ShowMediationDebugger();
}

}  // namespace Code::Services
