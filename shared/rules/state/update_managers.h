/*
 * Gathers the changes of players, live characters, scene objects and dead characters into one
 * delta per index, for a base that broadcasts them on a period. `RoomUpdateManager` joins an
 * interface to `Data::UpdateManagerBase` and holds the path that the tracking calls share: lock
 * `Mutex`, get or add the delta of the index, edit it, mark it for the next pass. The concrete
 * classes add how to find a record's index, how to copy a record into a delta, and the calls for
 * single fields.
 */
#pragma once

#include <mutex>
#include <optional>
#include <utility>

#include "shared/model/battle/state_records.h"
#include "shared/model/room/update_events.h"
#include "shared/model/room/update_manager_base.h"

namespace Shared::Gameplay {

/// Collects the changes of one of the room's collections and broadcasts them on a period.
///
/// A change is reported in three steps: `InitChange` with the record as it was, the change itself, and the tracking
/// call, which compares with what `InitChange` saw. No pass may run between them; the room's lock sees to that.
class IUpdateManagerBase {
public:
    virtual ~IUpdateManagerBase() = default;

    virtual void Start(int workIntervalMs, Data::UpdateSendAction sendAction) = 0;
    virtual void Stop() = 0;
};

class IPlayersUpdateManager : public IUpdateManagerBase {
public:
    virtual Data::PlayerUpdate InitChange(const Data::PlayerData& item) = 0;
    virtual void TrackInsert(const Data::PlayerData& item) = 0;
    virtual void TrackRemove(int playerIndex) = 0;
    virtual void TrackChange(int playerIndex, bool isBot) = 0;
    virtual void TrackChange(int playerIndex, Data::ClientStatus newStatus) = 0;
    // The index has to be passed as a `std::optional<int>`: a plain `int` converts to `bool` more
    // readily, so `TrackChange(3, 5)` would pick the `isBot` overload.
    virtual void TrackChange(int playerIndex, std::optional<int> isControlledBy) = 0;
};

class ILiveCharacterUpdateManager : public IUpdateManagerBase {
public:
    virtual void TrackChangeHealth(int characterIndex, std::optional<int> currentHealth, int maxHealth) = 0;
    virtual void TrackChangeExperience(int characterIndex, int experience) = 0;
    virtual void TrackChangePoints(int characterIndex, int currentPoints) = 0;
    virtual void TrackChangeSkeletonsCount(int characterIndex, int skeletonsCount) = 0;
    virtual void TrackChangeDamage(int characterIndex, int damage) = 0;
    virtual void TrackChangeLootBoxes(int characterIndex, const Data::LootBoxCounts& lootBoxes) = 0;
    virtual void TrackClientChange(const Data::ClientCharacterUpdate& clientUpdate) = 0;
    virtual Data::CharacterUpdate InitChange(const Data::LiveCharacterData& item) = 0;
    virtual void TrackInsert(const Data::LiveCharacterData& item) = 0;
    virtual void TrackRemove(int liveCharacterIndex) = 0;
    virtual void TrackChangeIsTired(int characterIndex, bool isTired) = 0;
    virtual void TrackChangeOwningPlayerIndex(int characterIndex, std::optional<int> owningPlayerIndex) = 0;
};

class ISceneObjectsUpdateManager : public IUpdateManagerBase {
public:
    virtual Data::SceneObjectUpdate InitChange(const Data::SceneObjectData& item) = 0;
    virtual void TrackInsert(const Data::SceneObjectData& item) = 0;
    virtual void TrackRemove(int sceneObjectIndex) = 0;
};

class IDeadCharacterUpdateManager : public IUpdateManagerBase {
public:
    virtual Data::DeadCharacterUpdate InitChange(const Data::DeadCharacterDataLight& item) = 0;
    virtual void TrackInsert(const Data::DeadCharacterDataLight& item) = 0;
    virtual void TrackRemove(int liveCharacterIndex) = 0;
};

/// What the four managers have in common: insertions, removals and the tracking of one field.
template <class Interface, class Record, class Update, class Event>
class RoomUpdateManager : public Data::UpdateManagerBase<Update, Event>, public Interface {
    using Deltas = Data::UpdateManagerBase<Update, Event>;

public:
    using Deltas::Deltas;

    // Both bases have a `Start`; this one implements the interface's and passes on to the other.
    // The call has to be qualified, since a plain `Start` here would call itself.
    void Start(int workIntervalMs, Data::UpdateSendAction sendAction) final {
        Deltas::Start(workIntervalMs, std::move(sendAction));
    }
    void Stop() final { Deltas::Stop(); }

    // Sets the delta to the values from before the change, which `TrackField` then compares with.
    // The delta isn't marked here, so a change that is announced and then not made causes no
    // broadcast of its own. The caller gets a copy, taken under the lock.
    Update InitChange(const Record& item) final {
        const std::scoped_lock lock(this->Mutex);
        Update& update = this->GetOrAddUpdate(IndexOf(item));
        Refresh(update, item);
        return update;
    }

    // Needs no `InitChange` first, as it copies the whole record itself. The flag reports the
    // insertion, not the mask.
    void TrackInsert(const Record& item) final {
        Track(IndexOf(item), [&](Update& update) {
            Refresh(update, item);
            update.WasInserted = true;
        });
    }

    // Sets the flag and leaves the delta's values, mask and `WasInserted` as they are.
    void TrackRemove(int index) final {
        Track(index, [](Update& update) { update.WasDeleted = true; });
    }

protected:
    /// Lets `change` edit the delta of an index, and marks it for the next pass unless it is still empty.
    template <class Change>
    void Track(int index, Change change) {
        // The lock covers one call. `InitChange` takes it separately, so it doesn't keep a pass
        // from running between the two.
        const std::scoped_lock lock(this->Mutex);
        Update& update = this->GetOrAddUpdate(index);
        change(update);
        if (!update.IsEmpty()) this->AddToTracked(index);
    }

    // `Value` is deduced from both the field and the argument, so their types must match exactly:
    // an `int` for a `std::optional<int>` field doesn't compile.
    template <class Value, class Mask>
    void TrackField(int index, Value Update::* field, const Value& value, Mask mask) {
        Track(index, [&](Update& update) {
            // The comparison has to come before the assignment. Say `InitChange` stored 10:
            // tracking 7 adds the bit and stores 7, tracking 7 again adds nothing, and going back
            // to 10 adds the bit once more, so the index is still sent although it ended where it
            // began.
            if (update.*field != value) update.AddToMask(mask);
            update.*field = value;
        });
    }

private:
    // Must give the same number that callers pass to the tracking calls; otherwise the values from
    // before would be in one delta and the change in another.
    virtual int IndexOf(const Record& item) const = 0;
    /// Copies the record's values into its delta, leaving the mask alone.
    virtual void Refresh(Update& update, const Record& item) const = 0;
};

class PlayerUpdateManager final
    : public RoomUpdateManager<IPlayersUpdateManager, Data::PlayerData, Data::PlayerUpdate, Data::UpdatePlayerEvent> {
public:
    using RoomUpdateManager::RoomUpdateManager;

    void TrackChange(int playerIndex, bool isBot) override;
    void TrackChange(int playerIndex, Data::ClientStatus newStatus) override;
    void TrackChange(int playerIndex, std::optional<int> isControlledBy) override;

private:
    int IndexOf(const Data::PlayerData& item) const override { return item.PlayerIndex(); }
    void Refresh(Data::PlayerUpdate& update, const Data::PlayerData& item) const override;
};

class LiveCharacterUpdateManager final : public RoomUpdateManager<ILiveCharacterUpdateManager, Data::LiveCharacterData,
                                                                  Data::CharacterUpdate, Data::UpdateCharactersEvent> {
public:
    using RoomUpdateManager::RoomUpdateManager;

    void TrackChangeHealth(int characterIndex, std::optional<int> currentHealth, int maxHealth) override;
    void TrackChangeExperience(int characterIndex, int experience) override;
    void TrackChangePoints(int characterIndex, int currentPoints) override;
    void TrackChangeSkeletonsCount(int characterIndex, int skeletonsCount) override;
    void TrackChangeDamage(int characterIndex, int damage) override;
    void TrackChangeLootBoxes(int characterIndex, const Data::LootBoxCounts& lootBoxes) override;
    void TrackClientChange(const Data::ClientCharacterUpdate& clientUpdate) override;
    void TrackChangeIsTired(int characterIndex, bool isTired) override;
    void TrackChangeOwningPlayerIndex(int characterIndex, std::optional<int> owningPlayerIndex) override;

private:
    int IndexOf(const Data::LiveCharacterData& item) const override { return item.CharacterIndex(); }
    void Refresh(Data::CharacterUpdate& update, const Data::LiveCharacterData& item) const override;
    /// For changes that a delta has no field for.
    void Touch(int characterIndex);
};

// The interface has no per-field call, so these deltas are marked by an insertion or a removal.
class SceneObjectUpdateManager final : public RoomUpdateManager<ISceneObjectsUpdateManager, Data::SceneObjectData,
                                                                Data::SceneObjectUpdate, Data::UpdateSceneObjectEvent> {
public:
    using RoomUpdateManager::RoomUpdateManager;

private:
    int IndexOf(const Data::SceneObjectData& item) const override { return item.SceneObjectIndex(); }
    void Refresh(Data::SceneObjectUpdate& update, const Data::SceneObjectData& item) const override;
};

class DeadCharacterUpdateManager final
    : public RoomUpdateManager<IDeadCharacterUpdateManager, Data::DeadCharacterDataLight, Data::DeadCharacterUpdate,
                               Data::UpdateDeadCharacterEvent> {
public:
    using RoomUpdateManager::RoomUpdateManager;

private:
    // The `liveCharacterIndex` that `TrackRemove` takes has to be this same number.
    int IndexOf(const Data::DeadCharacterDataLight& item) const override { return item.Index; }
    void Refresh(Data::DeadCharacterUpdate& update, const Data::DeadCharacterDataLight& item) const override;
};

}  // namespace Shared::Gameplay
