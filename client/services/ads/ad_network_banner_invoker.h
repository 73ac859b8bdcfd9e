#pragma once

#include "engine/scene/component.h"

namespace Code::Network {
class IClientPlayerStorage;
}

namespace Code::Services {

class IAdNetworkManager;
class ICustomSceneManager;

/// Asks for the banner shortly after it is enabled, unless the player has paid, and hides it when it is disabled.
class AdNetworkBannerInvoker final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AdNetworkBannerInvoker>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Base::Task<> ShowAfterDelay();

    Engine::Injected<IAdNetworkManager> _adManager;
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
    Engine::Injected<ICustomSceneManager> _customSceneManager;
    float _showDelay = 0.5f;
    bool _isAdBannerInBattleOn = false;
};

}  // namespace Code::Services
