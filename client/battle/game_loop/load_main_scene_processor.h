#pragma once

#include "base/task.h"
#include "engine/container/injected.h"

namespace Code::Services {
class IAdNetworkManager;
class ICurrentStageProvider;
}  // namespace Code::Services

namespace Code::Battle {

/// On every third stage, shows an interstitial ad on the way out of a battle.
class ILoadMainSceneProcessor {
public:
    virtual ~ILoadMainSceneProcessor() = default;

    /// Completes when the ad is gone, or has failed.
    virtual Base::Task<> BeforeLoadMainScene() = 0;
};

class LoadMainSceneProcessor final : public ILoadMainSceneProcessor, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<LoadMainSceneProcessor>& schema);

    Base::Task<> BeforeLoadMainScene() override;

private:
    Engine::Injected<Services::ICurrentStageProvider> _currentStageProvider;
    Engine::Injected<Services::IAdNetworkManager> _adNetworkManager;
};

}  // namespace Code::Battle
