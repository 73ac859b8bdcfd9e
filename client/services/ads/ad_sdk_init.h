#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "platform/kits/ad_kit.h"

namespace Code::Services {

struct KitKeys;

/// Starts the ad kit, once, with its key and user id.
class AdSdkInit final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AdSdkInit>& schema);

    /// Calls back when the kit has answered; at once if it has already.
    void Initialize(std::function<void(const Platform::AdKitConfiguration&)> callback);

private:
    Engine::Injected<Platform::IAdKit> _kit;
    Engine::Injected<KitKeys> _keys;
    bool _debugAdNetwork = true;
    std::string _userId = "USER_ID";
    Base::Connections _callbacks;
    bool _isKitStarted = false;
};

}  // namespace Code::Services
