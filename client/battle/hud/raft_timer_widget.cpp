/*
 * Writes the raft countdown whenever the room sends one and switches between the arrival and the
 * escape container. The time comes solely from the events, so the text stands still between them.
 */
#include "client/battle/hud/raft_timer_widget.h"

#include "client/network/room/room_api.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Battle {

void RaftTimerWidget::Describe(Engine::Schema<RaftTimerWidget>& schema) {
    schema.Field("_timer", &RaftTimerWidget::_timer)
        .Field("_arrivalContainer", &RaftTimerWidget::_arrivalContainer)
        .Field("_escapeContainer", &RaftTimerWidget::_escapeContainer)
        .Inject(&RaftTimerWidget::_roomApi);
}

void RaftTimerWidget::OnCreate() {
    // Paired with the Clear in OnDestroy, which ends the subscription before the widget is gone.
    _handlers.Add(*_roomApi, this, &RaftTimerWidget::OnCountDown);
}

void RaftTimerWidget::OnCountDown(const Shared::Data::RaftSpawnCountdownEvent& eve) {
    // Whole hours are dropped and the sign is ignored: 3725 leaves 125, shown as 02:05, and -5 is
    // shown as 00:05.
    const int seconds = std::abs(eve.SecondsRemainingToSpawn % 3600);
    _timer->SetText(fmt::format(TIME_FORMAT, seconds / 60, seconds % 60));
}

void RaftTimerWidget::SetRaftStatus(RaftStatus status) {
    // Any other value leaves both containers as they are.
    if (status != RaftStatus::Arrival && status != RaftStatus::Escape) return;
    _arrivalContainer->SetActive(status == RaftStatus::Arrival);
    _escapeContainer->SetActive(status == RaftStatus::Escape);
}

}  // namespace Code::Battle
