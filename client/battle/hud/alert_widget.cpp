/*
 * Shows an alert until a deadline on the clock passes. SetAlert fills the banner and sets that
 * deadline. Update polls it and hides the banner, and SetActive swaps the banner with the node
 * that stands in for it.
 */
#include "client/battle/hud/alert_widget.h"

#include "client/battle/alerts/alert_manager.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Battle {

void AlertWidget::Describe(Engine::Schema<AlertWidget>& schema) {
    schema.Field("_alertContainer", &AlertWidget::_alertContainer)
        .Field("_anotherText", &AlertWidget::_anotherText)
        .Field("_alertText", &AlertWidget::_alertText)
        .Field("_icon", &AlertWidget::_icon);
}

void AlertWidget::SetAlert(const AlertInfo& info) {
    _alertText->SetText(info.Text);
    _alertText->SetColor(info.Color);
    _disableAlertTime = GetClock().Time() + info.Duration;
    _icon->SetSprite(info.Icon);
    // An alert without an icon switches the image's node off; the next one that has an icon
    // switches it on again.
    _icon->GetNode().SetActive(static_cast<bool>(info.Icon));
    SetActive(true);
}

void AlertWidget::Update() {
    if (_isActive && GetClock().Time() >= _disableAlertTime) SetActive(false);
}

void AlertWidget::SetActive(bool active) {
    _alertContainer->SetActive(active);
    _anotherText->SetActive(!active);
    _isActive = active;
}

}  // namespace Code::Battle
