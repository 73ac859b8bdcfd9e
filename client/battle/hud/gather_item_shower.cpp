/*
 * Shows a picked-up item until its time is over. Show sets the deadline, fills the presenter and
 * raises the show event, and Update raises the hide event once the deadline has passed.
 */
#include "client/battle/hud/gather_item_shower.h"

#include "client/battle/gathering/gathering_item_info_provider.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Battle {

void GatheringItemPresenter::Describe(Engine::Schema<GatheringItemPresenter>& schema) {
    schema.Field("_icon", &GatheringItemPresenter::_icon).Field("_label", &GatheringItemPresenter::_label);
}

void GatheringItemPresenter::Set(const GatheringItemInfo& info) {
    _icon->SetSprite(info.Icon);
    _label->SetText(info.Label);
}

void GatherItemShower::Describe(Engine::Schema<GatherItemShower>& schema) {
    schema.Field("_presenter", &GatherItemShower::_presenter)
        .Field("_showTime", &GatherItemShower::_showTime)
        .Field("_onShow", &GatherItemShower::_onShow)
        .Field("_onShowDisable", &GatherItemShower::_onShowDisable);
}

Base::Task<> GatherItemShower::Show(const GatheringItemInfo& info) {
    // Each call starts the time afresh: with a `_showTime` of 2, calls at 10 and 11 give one hide
    // event, after 13.
    _offTime = GetClock().Time() + _showTime;
    _presenter->Set(info);
    _onShow.Invoke();
    return Base::Completed();
}

void GatherItemShower::Update() {
    if (!_offTime || GetClock().Time() <= *_offTime) return;
    // Cleared before the event, so it is raised once, and a handler that calls Show keeps its new
    // deadline.
    _offTime.reset();
    _onShowDisable.Invoke();
}

}  // namespace Code::Battle
