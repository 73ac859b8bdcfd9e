/*
 * Gathers reported transforms and sends those of the changed characters in one event per pass.
 * UpdateCharacterPosition fills the store and marks indices; Sync runs the base's pass, then sends
 * what is marked and clears the marks. One mutex covers it all.
 */
#include "client/battle/movement_sync/character_update_manager.h"

#include <cmath>

#include "client/network/room/connection_status_provider.h"
#include "shared/model/room/events.h"

namespace Code::Battle {

using namespace Shared::Data;

namespace {

/// Keeps float noise off the wire.
constexpr float kPositionTolerance = 0.001f;

bool HasChanged(const ZararoTransformData& stored, const ZararoTransformData& reported) {
    // Any difference in rotation counts, while a position must move beyond the tolerance on some
    // axis: 0.0005 is held back, 0.002 is sent.
    if (stored.RotationYEuler != reported.RotationYEuler) return true;
    if (!stored.Position || !reported.Position) return stored.Position.has_value() != reported.Position.has_value();
    return std::abs(reported.Position->X - stored.Position->X) > kPositionTolerance ||
           std::abs(reported.Position->Y - stored.Position->Y) > kPositionTolerance ||
           std::abs(reported.Position->Z - stored.Position->Z) > kPositionTolerance;
}

}  // namespace

void CharacterUpdateManager::Start(int workIntervalMs, UpdateSendAction sendAction) {
    const std::scoped_lock lock(_mutex);
    // Start holds the lock throughout, so a Sync that begins at once waits and then finds the flag
    // set.
    _isRunning = true;
    UpdateManagerBase::Start(workIntervalMs, std::move(sendAction));
}

void CharacterUpdateManager::Stop() {
    const std::scoped_lock lock(_mutex);
    _isRunning = false;
    UpdateManagerBase::Stop();
}

void CharacterUpdateManager::UpdateCharacterPosition(int characterIndex, const TransformMap& ridiverTransforms,
                                                     bool forceSync) {
    const std::scoped_lock lock(_mutex);
    TransformMap* figures = _positions.Find(characterIndex);
    if (!figures) {
        _positions.Add(characterIndex, ridiverTransforms);
        _changed.insert(characterIndex);
        return;
    }
    for (const auto& [type, reported] : ridiverTransforms) {
        // With steps of 0.0006 on one axis, the first is held back and the second, 0.0012 from the
        // stored value, counts.
        ZararoTransformData* stored = figures->Find(type);
        // An unchanged transform isn't stored, so that a slow drift adds up until it counts.
        if (!stored || !(forceSync || HasChanged(*stored, reported))) continue;
        *stored = reported;
        _changed.insert(characterIndex);
    }
}

void CharacterUpdateManager::Sync() {
    const std::scoped_lock lock(_mutex);
    // Marks survive a pass skipped here, so changes made while disconnected go out later with
    // their latest stored values.
    if (!_isRunning || !_connectionStatusProvider.IsConnectedToRoom()) return;
    UpdateManagerBase::Sync();
    SyncPositions();
}

void CharacterUpdateManager::SyncPositions() {
    if (_changed.empty()) return;
    TransformSyncEvent event;
    for (const auto& [index, figures] : _positions) {
        if (_changed.contains(index) && !figures.empty()) event.Transforms.emplace_back(index, figures);
    }
    // Cleared before sending: if SendAction throws, these figures wait for the next change or
    // forced report.
    _changed.clear();
    SendAction(event);
}

}  // namespace Code::Battle
