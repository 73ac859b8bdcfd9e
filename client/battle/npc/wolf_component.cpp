/*
 * Switches the character between two sets of objects on a timer that Update polls against the
 * clock.
 */
#include "client/battle/npc/wolf_component.h"

#include "client/battle/npc/s_target_component.h"
#include "engine/engine.h"
#include "shared/model/storage/storage_container.h"
#include "shared/model/storage/storage_helpers.h"

namespace Code::Battle {

void WolfComponent::Describe(Engine::Schema<WolfComponent>& schema) {
    schema.Inherit<CharacterComponent>()
        .Field("_wolfObjects", &WolfComponent::_wolfObjects)
        .Field("_sheepObjects", &WolfComponent::_sheepObjects)
        .Inject(&WolfComponent::_storageContainer);
}

bool WolfComponent::OnInitialize() {
    using Shared::Data::StorageHelpers::GetParameterValue;
    const auto storage = _storageContainer->RequireStorage();
    _showDelay = GetParameterValue<float>(*storage, "WolfShowDelay");
    _showDuration = GetParameterValue<float>(*storage, "WolfShowDuration");
    _sTargetComponent = STargetComponent::Of(GetCharacter());
    return true;
}

void WolfComponent::OnActivate() {
    SetWolfSkin(false);
    // With a delay of 10 and a duration of 2, activation at 0 gives shows at 10 to 12, then 22 to
    // 24, if nothing makes it busy.
    _nextShowTime = GetClock().Time() + _showDelay;
    _showEndTime.reset();
}

void WolfComponent::Update() {
    const float now = GetClock().Time();
    const bool isBusy = _sTargetComponent->IsBusy();

    if (_showEndTime && now >= *_showEndTime) {
        _showEndTime.reset();
        _nextShowTime = now + _showDelay;
        // If it became busy during a show, the wolf skin stays and no end time is left to take it
        // off.
        SetWolfSkin(isBusy);
    } else if (!_isWolfSkin && (isBusy || now >= _nextShowTime)) {
        // A show begun while busy gets no end time, so it lasts until the next activation.
        if (!isBusy) _showEndTime = now + _showDuration;
        SetWolfSkin(true);
    }
}

void WolfComponent::SetWolfSkin(bool isWolfSkin) {
    _isWolfSkin = isWolfSkin;
    SetShown(_wolfObjects, isWolfSkin);
    SetShown(_sheepObjects, !isWolfSkin);
}

}  // namespace Code::Battle
