/*
 * Passes each reported transform on to the character repository and notes the time when the
 * captain's position really changed. A report that repeats the old position is still stored but
 * leaves the time alone.
 */
#include "shared/rules/state/record_movement_manager.h"

#include <cmath>

namespace Shared::Gameplay {

using namespace Data;

namespace {

// Without a stored captain, whatever is reported counts as a move; otherwise a report without one
// doesn't. An axis has to differ by more than 0.001: X from 5 to 5.0005 is no move, to 5.002 it
// is.
bool HasMoved(const TransformMap& stored, const TransformMap& reported) {
    if (!stored.Contains(ZararoType::Captain)) return true;
    const Position* const from = CaptainPosition(stored);
    const Position* const to = CaptainPosition(reported);
    if (!to) return false;
    const auto differ = [](float a, float b) { return std::abs(a - b) > 0.001f; };
    return !from || differ(from->X, to->X) || differ(from->Y, to->Y) || differ(from->Z, to->Z);
}

}  // namespace

void RecordMovementManager::SetCharacterTransform(const TransformData& transform) {
    if (const CharacterPtr character = _characters.GetCharacter(transform.CharacterIndex)) {
        SetCharacterTransform(*character, transform);
    }
}

void RecordMovementManager::SetCharacterTransform(const LiveCharacterData& character, const TransformData& transform) {
    // Compared before the new transform is stored, while the old position is still there to
    // compare with.
    if (HasMoved(character.ZararoTransforms, transform.RidiverTransforms)) {
        _lastTransformUpdatedOn[transform.CharacterIndex] = _timeProvider.UtcNow();
    }
    _characters.SetCharacterTransform(transform);
}

// Leaves `updatedOn` untouched when it returns false.
bool RecordMovementManager::TryGetLastUpdatePositionTime(int characterIndex, Base::DateTime& updatedOn) const {
    const auto found = _lastTransformUpdatedOn.find(characterIndex);
    if (found == _lastTransformUpdatedOn.end()) return false;
    updatedOn = found->second;
    return true;
}

void RecordMovementManager::ResetTimers() {
    _lastTransformUpdatedOn.clear();
}

}  // namespace Shared::Gameplay
