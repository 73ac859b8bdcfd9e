/*
 * Keeps a run of actions alive by time: each increase restarts the clock, and the frame callback
 * turns the time since then into a progress that zeroes the count once it reaches 1.
 */
#include "client/battle/score/combo_service.h"

#include "client/services/values/global_parameters.h"
#include "engine/engine.h"
#include "shared/model/storage/storage_container.h"
#include "shared/model/storage/storage_helpers.h"

namespace Code::Battle {

void ComboService::Describe(Engine::Schema<ComboService>& schema) {
    schema.Inject(&ComboService::_frameUpdater, &ComboService::_storageContainer, &ComboService::_clock);
}

void ComboService::Increase() {
    ++_comboValue;
    _lastIncreaseTime = _clock->Time();
}

void ComboService::OnFrame() {
    if (_comboValue <= 0) return;

    const auto duration = Shared::Data::StorageHelpers::GetParameterValue<float>(
        *_storageContainer->RequireStorage(), Services::GlobalParameterNames::COMBO_DURATION);
    // A duration of 0 can't be divided by and counts as used up. With 4 seconds, 3 seconds after
    // an increase give 0.75.
    _finishProgress = duration == 0 ? 1 : (_clock->Time() - _lastIncreaseTime) / duration;
    if (_finishProgress >= 1) _comboValue = 0;
}

}  // namespace Code::Battle
