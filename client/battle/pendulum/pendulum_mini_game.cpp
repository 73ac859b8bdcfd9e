/*
 * Swings an arrow between two angles, shows the prize its present angle would give, and pays that
 * prize if an ad is watched to the end. OnEnable starts the swing, Update moves the arrow and the
 * text, and Stop or Withdraw ends it by clearing _isOn. After a stop, the multiplier is passed
 * along through the ad to StoppedEvent.
 */
#include "client/battle/pendulum/pendulum_mini_game.h"

#include "base/numeric.h"
#include "client/services/ads/ad_network_manager.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Battle {

void PendulumMiniGame::SectorPrize::Describe(Engine::Schema<SectorPrize>& schema) {
    schema.Field("rangeZ", &SectorPrize::RangeZ).Field("multiply", &SectorPrize::Multiply);
}

void PendulumMiniGame::Describe(Engine::Schema<PendulumMiniGame>& schema) {
    schema.Field("_arrow", &PendulumMiniGame::_arrow)
        .Field("_duration", &PendulumMiniGame::_duration)
        .Field("_minMaxRotate", &PendulumMiniGame::_minMaxRotate)
        .Field("_adsButton", &PendulumMiniGame::_adsButton)
        .Field("_prizeText", &PendulumMiniGame::_prizeText)
        .Field("_sectors", &PendulumMiniGame::_sectors)
        .Inject(&PendulumMiniGame::_adManager);
}

void PendulumMiniGame::OnCreate() {
    _stopClicked = _adsButton->OnClick().Connect([this] { OnStopButton(); });
}

void PendulumMiniGame::OnEnable() {
    _isOn = true;
    _changer = true;
    _time = _duration;
}

void PendulumMiniGame::Update() {
    if (!_isOn) return;
    Swing();
    _prizeText->SetText(std::to_string(PrizeTimes(CalculateMultiply())));
}

void PendulumMiniGame::Swing() {
    _time += _changer ? -GetClock().DeltaTime() : GetClock().DeltaTime();
    Engine::Vector3 angles = _arrow->LocalEulerAngles();
    // With a duration of 2 and limits of -60 and 60, a _time of 0.5 is a quarter of the way and
    // gives -30.
    angles.z = Engine::Lerp(_minMaxRotate.x, _minMaxRotate.y, _time / _duration);
    _arrow->SetLocalEulerAngles(angles);

    if (_time > 0 && _time < _duration) return;
    // An overshoot is put back on the end before turning. Left at 2.03 of 2, a next step of 0.01
    // back would reach only 2.02, still outside, and the direction would flip again.
    _time = _time <= 0 ? 0 : _duration;
    _changer = !_changer;
}

float PendulumMiniGame::CalculateMultiply() const {
    const float angle = _arrow->LocalEulerAngles().z;
    for (const SectorPrize& sector : _sectors) {
        // The upper bound is x. A sector of (30, 10) takes 10 and 29.9 but not 30, so two sectors
        // that touch never both match.
        if (sector.RangeZ.y <= angle && angle < sector.RangeZ.x) return sector.Multiply;
    }
    return 1;
}

int PendulumMiniGame::PrizeTimes(float multiplier) const {
    // The fraction is dropped: 2.5 times a prize of 15 is 37.5 and gives 37.
    return Base::Truncate(multiplier * static_cast<float>(_prize));
}

// Raises no event. An ad that is already running isn't cancelled, and its result is still raised.
void PendulumMiniGame::Withdraw() {
    _isOn = false;
    _stopClicked.Disconnect();
}

Base::Task<> PendulumMiniGame::Stop() {
    // Reads and clears the flag in one step, so a second call, or one after Withdraw, ends here
    // without another ad.
    if (!std::exchange(_isOn, false)) co_return;
    _stopClicked.Disconnect();
    co_await OnMiniGameFinished(CalculateMultiply());
}

Base::Task<> PendulumMiniGame::OnMiniGameFinished(float multiplier) {
    _isShowingAd = true;
    const bool watched = co_await ShowAd();
    _isShowingAd = false;
    // With a prize of 50 and a multiplier of 3, listeners get 150 or, unwatched, 50. IsShowingAd
    // is already false when they run, and the node is still active.
    _stoppedEvent.Raise(watched ? PrizeTimes(multiplier) : _prize);
    if (watched) GetNode().SetActive(false);
}

Base::Task<bool> PendulumMiniGame::ShowAd() {
    // The analytics have always filed this ad under the placement of a loss.
    const auto result =
        co_await _adManager->TryShowAd(Services::AdNetworkManager::REWARDED_PLACEMENT_ID, GetMiniGameReason(false));
    // Every other result counts as unwatched and leads to the plain prize.
    co_return result == Services::VideoShowResult::SuccessfullyFinished;
}

}  // namespace Code::Battle
