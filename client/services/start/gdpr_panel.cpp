#include "client/services/start/gdpr_panel.h"

#include "client/services/analytics/analytics_service.h"
#include "client/services/panels/panel_controller.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "platform/kits/ad_kit.h"
#include "platform/settings/settings_store.h"

namespace Code::Services {

void GdprPanel::Describe(Engine::Schema<GdprPanel>& schema) {
    schema.Inherit<CustomPanelBase>().Field("_acceptButton", &GdprPanel::_acceptButton);
    schema.Inject(&GdprPanel::_analyticsService, &GdprPanel::_adKit, &GdprPanel::_settings);
}

void GdprPanel::OnEnable() {
    _clicked = _acceptButton->OnClick().Connect([this] { OnAcceptButtonClick(); });
}

void GdprPanel::OnAcceptButtonClick() {
    _accepted = true;
    _adKit->SetHasUserConsent(true);
    _panelController->Close<GdprPanel>();
}

void GdprPanel::OnDisable() {
    _clicked.Disconnect();
    if (!_accepted) _adKit->SetHasUserConsent(false);
    _settings->SetInt(GDPR_ACCEPTED_PREFS_KEY, _accepted ? kAccepted : kNotAccepted);
    _analyticsService->ReportEvent(AnalyticsEvents::GDPR, AnalyticsParameters::SUCCESS, _accepted,
                                   /*sendDefaultParameters=*/true, /*sendBuffer=*/false);
}

}  // namespace Code::Services
