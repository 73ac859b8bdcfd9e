/*
 * Raises an image's alpha with each kick, fades it out linearly and then disables the image. Kick
 * stores the peak alpha and its time, and Update derives the current alpha from those two.
 */
#include "client/battle/hud/pain_indicator.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Battle {

void PainIndicator::Describe(Engine::Schema<PainIndicator>& schema) {
    schema.Field("_alphaPerKick", &PainIndicator::_alphaPerKick)
        .Field("_timeToDisappear", &PainIndicator::_timeToDisappear)
        .Field("_currentColor", &PainIndicator::_currentColor);
}

void PainIndicator::OnCreate() {
    _image = RequireComponent<Engine::Image>();
}

void PainIndicator::Kick() {
    // Builds on what is left of the last fade: with 0.25 left and 0.25 a kick, the new peak is
    // 0.5.
    _lastKickAlpha = _currentColor.A + _alphaPerKick;
    _lastKickTime = GetClock().Time();
    _isPainfully = true;
    _image->SetEnabled(true);
}

void PainIndicator::Update() {
    if (!_isPainfully) return;

    const float faded = (GetClock().Time() - _lastKickTime) / _timeToDisappear;
    // Computed from the peak rather than from the last frame's alpha, so the frame rate doesn't
    // change the fade.
    _currentColor.A = _lastKickAlpha * (1 - Engine::Clamp01(faded));
    _image->SetColor(_currentColor);
    if (faded < 1) return;

    // The clamp has just brought the alpha to 0, so the next kick starts from nothing.
    _isPainfully = false;
    _image->SetEnabled(false);
}

}  // namespace Code::Battle
