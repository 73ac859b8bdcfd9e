/*
 * Puts a timed multiplier on the own character's speed and sets it back to 1 when the time is up
 * or the component is deactivated. _slowdownEndTime serves both as the deadline and as the mark
 * that this instance has a change to undo.
 */
#include "client/battle/presentation/decelerator.h"

#include "client/battle/character/ownership.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "client/services/audio/vibration_service.h"
#include "engine/engine.h"

namespace Code::Battle {

void Decelerator::Describe(Engine::Schema<Decelerator>& schema) {
    schema.Inherit<CharacterComponent>()
        .Field("OnPositiveSpeed", &Decelerator::_onPositiveSpeed)
        .Field("OnNegativeSpeed", &Decelerator::_onNegativeSpeed)
        .Inject(&Decelerator::_stats, &Decelerator::_vibrationService, &Decelerator::_myRoomInfoProvider);
}

void Decelerator::SlowDown(float slowPercent, float duration) {
    if (!IsOwnCharacter(GetCharacter(), *_myRoomInfoProvider)) return;

    // A negative percentage speeds up: -0.5 stores a modifier of 1.5, while 0.3 stores 0.7. Zero
    // invokes neither event, yet still sets the modifier and the deadline.
    if (slowPercent < 0) _onPositiveSpeed.Invoke();
    if (slowPercent > 0) _onNegativeSpeed.Invoke();
    _stats->SetModifierValue(MoveModifierType::Decelerator, 1 - slowPercent);
    _slowdownEndTime = GetClock().Time() + duration;
    _vibrationService->InvokeMedium();
}

void Decelerator::Update() {
    if (!_slowdownEndTime || GetClock().Time() < *_slowdownEndTime) return;
    Restore();
    // Felt only when the time runs out; deactivation calls Restore directly and skips this.
    _vibrationService->InvokeLight();
}

void Decelerator::Restore() {
    // Only a change of its own: the stats are shared, and every player's character has this component.
    if (!_slowdownEndTime) return;
    _slowdownEndTime.reset();
    _stats->SetModifierValue(MoveModifierType::Decelerator, 1);
}

}  // namespace Code::Battle
