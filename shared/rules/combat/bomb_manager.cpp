/*
 * Lights bombs and sets them off. AddBomb checks the scene object and its pick-up, notes the index
 * in `_bombs` and schedules Explode for when the fuse ends. Explode reads the pick-up afresh,
 * passes damage for the characters in range to the damage manager, then removes the scene object
 * and its entry in `_bombs`.
 */
#include "shared/rules/combat/bomb_manager.h"

#include <fmt/core.h>

#include "shared/model/battle/geo_helper.h"

namespace Shared::Gameplay {

using namespace Data;

namespace {

struct Bomb {
    int FuseMs;
    int Radius;
    int Damage;
};

Bomb BombOf(const DataStorage& storage, int pickupId) {
    const auto pickUp = storage.PickUps[pickupId];
    if (!pickUp) throw Base::KeyNotFoundError(fmt::format("AddBomb: Can not find pickup {}", pickupId));
    const auto require = [pickupId](const std::optional<int>& value, std::string_view name) {
        if (!value) throw Base::MissingValueError(fmt::format("AddBomb: pickup {} has null {}", pickupId, name));
        return *value;
    };
    // The fields run fuse, radius, damage, so the values are read in reverse. Braces evaluate left
    // to right: if several are null, the error names value3 first.
    return {require(pickUp->Value3, "value3"), require(pickUp->Value2, "value2"), require(pickUp->Value1, "value1")};
}

}  // namespace

void BombManager::AddBomb(int sceneObjectIndex, int pickupId) {
    if (!_sceneObjects.GetSceneObject(sceneObjectIndex)) {
        throw Base::KeyNotFoundError(fmt::format("AddBomb: Can not get sceneObject {}", sceneObjectIndex));
    }
    // Read before the index goes into `_bombs`: a bad pick-up throws here and leaves no entry that
    // would block a later try.
    const Bomb bomb = BombOf(*_catalogue.Storage(), pickupId);
    // emplace leaves an existing entry as it is and reports false, so a bomb that is already lit
    // never gets a second fuse.
    if (!_bombs.emplace(sceneObjectIndex, _timeProvider.UtcNow()).second) {
        throw Base::InvalidOperationError("Scene object already added as bomb");
    }
    _taskScheduler.Schedule([this, sceneObjectIndex] { Explode(sceneObjectIndex); }, bomb.FuseMs);
}

void BombManager::Explode(int sceneObjectIndex) {
    const SceneObjectPtr sceneObject = _sceneObjects.GetSceneObject(sceneObjectIndex);
    if (!sceneObject) return _logger.Error(fmt::format("can not explode - no scene object {}", sceneObjectIndex));
    const Bomb bomb = BombOf(*_catalogue.Storage(), Base::Required(sceneObject->RelatedItemId(), "bomb's pick-up"));
    const Position& centre = Base::Required(sceneObject->Position(), "bomb's position");

    for (const CharacterPtr& character : _characters.GetCharacters()) {
        const Position* const position = CaptainPosition(character->ZararoTransforms);
        // The null test must come before the dereference. The edge counts as inside: with a radius
        // of 5, a captain at 5.0 is hit and one at 5.1 is not.
        if (character->IsAlive && position &&
            GeoHelper::GetLegth(*position, centre) <= static_cast<float>(bomb.Radius)) {
            _damageManager.ProcessDamage(character->CharacterIndex(), bomb.Damage, DeadReason::Bomb, std::nullopt);
        }
    }
    _sceneObjects.RemoveSceneObject(sceneObjectIndex);
    _bombs.erase(sceneObjectIndex);
}

}  // namespace Shared::Gameplay
