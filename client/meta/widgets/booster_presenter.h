#pragma once

#include "engine/data/data_event.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
}
namespace Code::Services {
class IBoosterTimersProvider;
class ISecondTickTimer;
}  // namespace Code::Services

namespace Code::Meta {

/// Counts a booster's time down, and raises an event when it starts and when it has run out.
class BoosterPresenter final : public Engine::Component {
public:
    /// Minutes and seconds; whole hours are dropped.
    static constexpr const char* TIME_FORMAT = "{:02}:{:02}";

    static void Describe(Engine::Schema<BoosterPresenter>& schema);

    int BoosterId() const { return _boosterId; }
    void RefreshUI();

private:
    void OnCreate() override;
    void OnEnable() override { RefreshUI(); }
    void Update() override;

    int ClockSecond() const;

    int _boosterId = 0;
    Engine::Ref<Engine::Text> _timerText;
    Engine::DataEvent<> _onBoosterActivated;
    Engine::DataEvent<> _onBoosterDeactivated;

    Engine::Injected<Services::IBoosterTimersProvider> _boosterTimersProvider;

    Engine::Injected<Services::ISecondTickTimer> _timer;
    bool _active = false;
    int _lastUpdateTimerSecond = 0;
};

}  // namespace Code::Meta
