/*
 * Polls a booster's timer in Update, raises an event when its running state changes, and while it
 * runs rewrites the text once the clock reaches another second.
 */
#include "client/meta/widgets/booster_presenter.h"

#include <fmt/core.h>

#include "base/numeric.h"
#include "client/services/economy/booster_timers_provider.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace Code::Meta {

void BoosterPresenter::Describe(Engine::Schema<BoosterPresenter>& schema) {
    schema.Field("_boosterId", &BoosterPresenter::_boosterId)
        .Field("_timerText", &BoosterPresenter::_timerText)
        .Field("_onBoosterActivated", &BoosterPresenter::_onBoosterActivated)
        .Field("_onBoosterDeactivated", &BoosterPresenter::_onBoosterDeactivated)
        .Inject(&BoosterPresenter::_boosterTimersProvider);
}

void BoosterPresenter::OnCreate() {
    _timer = _boosterTimersProvider->GetTimer(_boosterId);
    // Matches _active, which starts as false, so a booster that is already running raises its
    // activated event on the first Update.
    _onBoosterDeactivated.Invoke();
    RefreshUI();
}

void BoosterPresenter::RefreshUI() {
    const int seconds = Base::Truncate(_timer->TimeRemaining());
    // With 3725 seconds left, 62 % 60 gives 2 minutes and the rest is 5 seconds, shown as 02:05.
    _timerText->SetText(fmt::format(TIME_FORMAT, seconds / 60 % 60, seconds % 60));
    _lastUpdateTimerSecond = ClockSecond();
}

void BoosterPresenter::Update() {
    const bool running = !_timer->Expired();
    if (std::exchange(_active, running) != running) (running ? _onBoosterActivated : _onBoosterDeactivated).Invoke();
    if (running && ClockSecond() != _lastUpdateTimerSecond) RefreshUI();
}

int BoosterPresenter::ClockSecond() const {
    return Base::Truncate(GetClock().Time());
}

}  // namespace Code::Meta
