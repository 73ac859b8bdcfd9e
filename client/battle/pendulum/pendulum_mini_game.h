#pragma once

#include <vector>

#include "base/signal.h"
#include "engine/container/injected.h"
#include "engine/scene/component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Code::Services {
class IAdNetworkManager;
}

namespace Code::Battle {

/// An arrow that swings over a dial of multipliers. Stopping it shows an ad, and watching that multiplies the prize.
/// It can be stopped only once.
class PendulumMiniGame final : public Engine::Component {
public:
    struct SectorPrize {
        static void Describe(Engine::Schema<SectorPrize>& schema);

        /// From y up to, but without, x; both within 0..360 degrees.
        Engine::Vector2 RangeZ{0};
        float Multiply = 1;
    };

    static void Describe(Engine::Schema<PendulumMiniGame>& schema);

    int Prize() const { return _prize; }
    void SetPrize(int prize) { _prize = prize; }
    /// Raised with the final reward.
    const Base::Signal<int>& StoppedEvent() const { return _stoppedEvent; }

    void OnStopButton() { Stop(); }
    /// From the press of the button until the ad's result is known.
    bool IsShowingAd() const { return _isShowingAd; }
    /// Takes the offer back, as the panel leaves: the arrow stops where it is, and the button does nothing.
    void Withdraw();
    /// Of the first sector that the arrow is in; 1 outside them all.
    float CalculateMultiply() const;
    static const char* GetMiniGameReason(bool isWin) { return isWin ? "win_mini_game" : "fail_mini_game"; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void Swing();
    int PrizeTimes(float multiplier) const;
    Base::Task<> Stop();
    Base::Task<> OnMiniGameFinished(float multiplier);
    Base::Task<bool> ShowAd();

    Engine::Ref<Engine::Node> _arrow;
    /// Seconds of one sweep.
    float _duration = 0;
    /// The angles at the two ends; the arrow starts at y.
    Engine::Vector2 _minMaxRotate{0};
    Engine::Ref<Engine::Button> _adsButton;
    Engine::Ref<Engine::Text> _prizeText;
    std::vector<SectorPrize> _sectors;

    Engine::Injected<Services::IAdNetworkManager> _adManager;

    int _prize = 0;
    bool _isOn = false;
    bool _isShowingAd = false;
    /// Whether `_time` runs backwards.
    bool _changer = false;
    float _time = 0;
    Base::Signal<int> _stoppedEvent;
    Base::Connection _stopClicked;
};

}  // namespace Code::Battle
