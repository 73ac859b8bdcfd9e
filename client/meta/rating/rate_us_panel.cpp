/*
 * Handles the two answers to the rating request; either one sends the analytics and closes the
 * panel.
 */
#include "client/meta/rating/rate_us_panel.h"

#include "client/services/social/rate_us_service.h"
#include "client/services/stats/project_stats_provider.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Meta {

void RateUsPanel::Describe(Engine::Schema<RateUsPanel>& schema) {
    schema.Inherit<CustomPanelBase>()
        .Field("_rateButton", &RateUsPanel::_rateButton)
        .Field("_lateButton", &RateUsPanel::_lateButton)
        .Inject(&RateUsPanel::_rateUsService, &RateUsPanel::_projectStatsProvider);
}

void RateUsPanel::OnCreate() {
    _clicks += _lateButton->OnClick().Connect([this] { OnLateButton(); });
    _clicks += _rateButton->OnClick().Connect([this] { OnRateUsButton(); });
}

void RateUsPanel::OnLateButton() {
    // Recorded before the report, because SendAnalytic is handed no answer: in the other order,
    // the result would still be the earlier one when it is called.
    _projectStatsProvider->SetRateUsResult(0);
    _rateUsService->SendAnalytic();
    Close();
}

void RateUsPanel::OnRateUsButton() {
    _rateUsService->SendAnalytic();
    Close();
}

}  // namespace Code::Meta
