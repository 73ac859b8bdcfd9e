/*
 * Turns the room's events into repository changes. Each event carries a batch of updates:
 * insertions go through the local repository updater, while changed fields are written straight
 * into the held record and noted in a map by index. After a batch of characters or players, the
 * matching processor gets that map once. Transforms take another way and go to the interpolation
 * manager, but only for characters that the live repository holds.
 */
#include "client/battle/updates/updates_receiver.h"

#include "client/battle/movement_sync/interpolation_manager.h"
#include "client/battle/repositories/local_repository_updater.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/updates/character_processors.h"
#include "client/battle/updates/player_processors.h"
#include "client/battle/updates/scene_object_processors.h"
#include "client/network/room/room_api.h"
#include "engine/container/container.h"
#include "shared/model/room/bounds.h"
#include "shared/model/room/events.h"
#include "shared/model/room/update_events.h"

namespace Code::Battle {

using namespace Shared::Data;

namespace {

using Field = ChangeFieldIndexes;

LiveCharacterDataLight ToRecord(const CharacterUpdate& update) {
    // The values fill the record by position, so their order must follow the order of its members.
    // Health that the update leaves out becomes 0.
    return {update.PlayerIndex, update.CharacterIndex, update.MaxHealth,        update.CurrentHealth.value_or(0),
            update.CharacterId, /*damage=*/0,          update.Points,           update.Experience,
            update.Type,        update.IsTired,        update.OwningPlayerIndex};
}

PlayerDataLight ToRecord(const PlayerUpdate& update) {
    return {update.PlayerIndex, update.IsBot, update.StringId, update.Nickname, update.IsControlledBy, update.Status};
}

DeadCharacterDataLight ToRecord(const DeadCharacterUpdate& update) {
    DeadCharacterDataLight record;
    record.Index = update.DeadCharacterIndex;
    record.KillerCharacterIndex = update.KillerCharacterIndex;
    record.KillerEquipmentIndex = update.KillerEquipmentIndex;
    record.KillerPlayerIndex = update.KillerPlayerIndex;
    record.Reason = update.Reason;
    return record;
}

SceneObjectDataLight ToRecord(const SceneObjectUpdate& update) {
    return {update.SceneObjectIndex, update.RelatedObjectType, update.RelatedObjectId, update.Position};
}

/// A function that copies one field of `update` if its mask is set, and notes that under `index`.
auto FieldApplier(const auto& update, int index, ChangeMap& changes) {
    // The returned function keeps references to the update and the map, so it must not outlive
    // them. A field whose mask isn't set keeps its old value.
    return [&update, index, &changes](auto mask, Field field, auto& target, const auto& value) {
        if (!update.IsAttributeSet(mask)) return;
        target = value;
        // The entry appears with the first set field. An update of character 12 that sets points
        // and experience leaves those two fields under 12; one that sets nothing leaves no entry.
        // A field is noted even if its new value equals the old one.
        changes[index].Add(field);
    };
}

void Apply(const CharacterUpdate& update, LiveCharacterDataLight& record, ChangeMap& changes) {
    using Mask = CharacterUpdateMask;
    const auto apply = FieldApplier(update, record.Index, changes);
    // The optional is read before apply gets to test the mask, so an empty one must be kept out
    // here: dereferencing it would be undefined behaviour.
    if (update.CurrentHealth) {
        apply(Mask::CurrentHealth, Field::CharacterCurrentHealth, record.CurrentHealth, *update.CurrentHealth);
    }
    apply(Mask::MaxHealth, Field::CharacterMaxHealth, record.MaxHealth, update.MaxHealth);
    apply(Mask::Points, Field::CharacterPoints, record.Points, update.Points);
    apply(Mask::Damage, Field::CharacterDamage, record.Damage, update.Damage);
    apply(Mask::Experience, Field::CharacterExperience, record.Experience, update.Experience);
    apply(Mask::IsTired, Field::CharacterIsTired, record.IsTired, update.IsTired);
    apply(Mask::OwningPlayerIndex, Field::CharacterOwningPlayerIndex, record.OwningPlayerIndex,
          update.OwningPlayerIndex);
}

// The text id and nickname aren't touched here; they keep what the insertion gave them.
void Apply(const PlayerUpdate& update, PlayerDataLight& record, ChangeMap& changes) {
    using Mask = PlayerUpdateMask;
    const auto apply = FieldApplier(update, record.Index, changes);
    apply(Mask::Status, Field::PlayerClientStatus, record.Status, update.Status);
    apply(Mask::IsBot, Field::PlayerIsBot, record.IsBot, update.IsBot);
    apply(Mask::IsControlledBy, Field::PlayerIsControlledBy, record.IsControlledBy, update.IsControlledBy);
}

}  // namespace

void UpdatesReceiver::Describe(Engine::Schema<UpdatesReceiver>& schema) {
    using Self = UpdatesReceiver;
    schema.Inherit<RoomManagerBase>().Inject(&Self::_repositoryContainer, &Self::_interpolationManager,
                                             &Self::_localRepositoryUpdater, &Self::_playerUpdatedProcessor,
                                             &Self::_playerDeletedProcessor, &Self::_liveCharacterUpdatedProcessor,
                                             &Self::_sceneObjectDeletedProcessor);
}

Base::Task<bool> UpdatesReceiver::InitializeChild() {
    // The handlers are bound to this object, and FlushChild clears them again.
    _handlers.Add(*RoomApi, this, &UpdatesReceiver::OnCharacterUpdates);
    _handlers.Add(*RoomApi, this, &UpdatesReceiver::OnSceneObjectUpdates);
    _handlers.Add(*RoomApi, this, &UpdatesReceiver::OnDeadCharacterUpdates);
    _handlers.Add(*RoomApi, this, &UpdatesReceiver::OnTransformSync);
    _handlers.Add(*RoomApi, this, &UpdatesReceiver::OnPlayerUpdates);
    co_return true;
}

void UpdatesReceiver::OnCharacterUpdates(const UpdateCharactersEvent& event) {
    ChangeMap changes;
    for (const CharacterUpdate& update : event.Updates) {
        const auto held = _repositoryContainer->LiveCharacterRepository().Get(update.CharacterIndex);
        // An update marked as both inserted and deleted counts as an insertion. One that is marked
        // as neither, for a character that isn't held, is dropped.
        if (update.WasInserted && !held) {
            _localRepositoryUpdater->AddLiveCharacter(ToRecord(update));
        } else if (update.WasDeleted && !update.WasInserted) {
            _localRepositoryUpdater->RemoveLiveCharacter(update.CharacterIndex);
            // Cleared after the removal. OnTransformSync writes only for held characters, so
            // nothing new is stored for this index until it's added again.
            _interpolationManager->ClearCharacterTransforms(update.CharacterIndex);
        } else if (held) {
            // Insertions too: a respawned animal is held before its insertion comes, which may name its first owner.
            Apply(update, *held, changes);
        }
    }
    // Runs once, after the whole batch. A character changed and then removed in the same batch
    // still has its entry in the map.
    Guarded(*Logger, "ProcessCharacterUpdates", [&] { _liveCharacterUpdatedProcessor->Invoke(changes); });
}

void UpdatesReceiver::OnSceneObjectUpdates(const UpdateSceneObjectEvent& event) {
    for (const SceneObjectUpdate& update : event.Updates) {
        if (update.WasInserted &&
            !_repositoryContainer->SceneObjectRepository().ContainsIndex(update.SceneObjectIndex)) {
            _localRepositoryUpdater->AddSceneObject(ToRecord(update));
        }
        // Not an alternative to the insertion above: an object marked as both inserted and deleted
        // is first added and then retired.
        if (!update.WasDeleted) continue;
        _repositoryContainer->SceneObjectRepository().Retire(update.SceneObjectIndex);
        _sceneObjectDeletedProcessor->Invoke({update.SceneObjectIndex});
    }
}

void UpdatesReceiver::OnDeadCharacterUpdates(const UpdateDeadCharacterEvent& event) {
    const IDeadCharacterRepository& dead = _repositoryContainer->DeadCharacterRepository();
    for (const DeadCharacterUpdate& update : event.Updates) {
        // Only insertions matter here, and a death already held under that index isn't added
        // again.
        if (update.WasInserted && !dead.ContainsIndex(update.DeadCharacterIndex)) {
            _localRepositoryUpdater->AddDeadCharacter(ToRecord(update));
        }
    }
}

void UpdatesReceiver::OnTransformSync(const TransformSyncEvent& event) {
    if (!Bounds::IsRoomTime(event.ServerTime)) {
        return Logger->Error(fmt::format("OnTransformSync: the room's time {} is no time of a room", event.ServerTime));
    }
    // The whole batch is checked before anything is written. If the second of three transforms
    // lies outside the world, the first isn't written either. The check also covers characters
    // that aren't held, so one of those can turn the event away too.
    for (const TransformData& transform : event.Transforms) {
        if (!Bounds::IsInWorld(transform.RidiverTransforms)) {
            return Logger->Error(
                fmt::format("OnTransformSync: character {} stands outside the world", transform.CharacterIndex));
        }
    }
    const ILiveCharacterRepository& live = _repositoryContainer->LiveCharacterRepository();
    for (const TransformData& transform : event.Transforms) {
        // Kept only for a character that is held, so no more than the room holds.
        if (!live.ContainsIndex(transform.CharacterIndex)) continue;
        _interpolationManager->WriteCharacterTransform(transform.CharacterIndex, transform.RidiverTransforms,
                                                       event.ServerTime);
    }
}

void UpdatesReceiver::OnPlayerUpdates(const UpdatePlayerEvent& event) {
    ChangeMap changes;
    for (const PlayerUpdate& update : event.Updates) {
        const auto held = _repositoryContainer->PlayerRepository().Get(update.PlayerIndex);
        // Unlike a character's, a repeated insertion of a held player changes nothing, whatever
        // fields it carries.
        if (update.WasInserted) {
            if (!held) _localRepositoryUpdater->AddPlayer(ToRecord(update));
            continue;
        }
        if (update.WasDeleted) {
            // Retired first, so the processor runs when the repository has already been told.
            _repositoryContainer->PlayerRepository().Retire(update.PlayerIndex);
            _playerDeletedProcessor->Invoke({update.PlayerIndex});
        }
        if (held) Apply(update, *held, changes);
    }
    Guarded(*Logger, "ProcessPlayersUpdates", [&] { _playerUpdatedProcessor->Invoke(changes); });
}

}  // namespace Code::Battle
