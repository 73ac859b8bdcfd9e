/*
 * Rebuilds a room's state from messages alone, in four maps keyed by record index. A caller sends
 * the requests from RequestSnapshots and passes each message it receives to Apply, which picks the
 * handling by operation code. Snapshots go through Replace and overwrite a whole map, while
 * broadcasts go through Merge and change single records. The order of messages therefore matters:
 * a snapshot discards whatever earlier broadcasts had built in its map.
 */
#pragma once

#include <map>

#include "shared/model/room/events.h"
#include "shared/model/room/requests.h"
#include "shared/model/room/update_events.h"

namespace Testing {

/// A room as a client can know it: from the four snapshots and the broadcasts that follow them.
class RoomView {
public:
    std::map<int, Shared::Data::PlayerDataLight> Players;
    std::map<int, Shared::Data::LiveCharacterDataLight> Live;
    std::map<int, Shared::Data::DeadCharacterDataLight> Dead;
    std::map<int, Shared::Data::SceneObjectDataLight> Objects;

    /// Hands `send` the four requests for snapshots.
    static void RequestSnapshots(auto send) {
        // Each request is a temporary that ends with its statement, so a `send` that works later
        // has to copy it.
        send(Shared::Data::GetAllPlayersRequest());
        send(Shared::Data::GetAllLiveCharactersRequest());
        send(Shared::Data::GetAllDeadCharactersRequest());
        send(Shared::Data::GetAllSceneObjectsRequest());
    }

    // Messages of other kinds match no line and leave the view as it was.
    void Apply(const Velmor::MessageBase& message) {
        using namespace Shared::Data;
        if (const auto* all = As<GetAllPlayersResponse>(message)) Replace(Players, all->Records);
        if (const auto* all = As<GetAllLiveCharactersResponse>(message)) Replace(Live, all->Records);
        if (const auto* all = As<GetAllDeadCharactersResponse>(message)) Replace(Dead, all->Records);
        if (const auto* all = As<GetAllSceneObjectsResponse>(message)) Replace(Objects, all->Records);
        // The event carries the whole character, so it replaces any record with that index instead
        // of being merged field by field.
        if (const auto* event = As<SpawnedEvent>(message)) Live[event->Character->Index] = *event->Character;
        if (const auto* event = As<UpdatePlayerEvent>(message)) Merge(Players, *event, &PlayerUpdate::PlayerIndex);
        if (const auto* event = As<UpdateCharactersEvent>(message))
            Merge(Live, *event, &CharacterUpdate::CharacterIndex);
        if (const auto* event = As<UpdateDeadCharacterEvent>(message))
            Merge(Dead, *event, &DeadCharacterUpdate::DeadCharacterIndex);
        if (const auto* event = As<UpdateSceneObjectEvent>(message))
            Merge(Objects, *event, &SceneObjectUpdate::SceneObjectIndex);
    }

private:
    template <class Message>
    static const Message* As(const Velmor::MessageBase& message) {
        // The code is compared before the cast, so the cast is reached only for a message that
        // claims to be of this type. Otherwise the null pointer makes the caller's condition fail.
        return message.OperationCode == Message::kOperationCode ? &Velmor::MessageCast<Message>(message) : nullptr;
    }

    static void Replace(auto& records, const auto& snapshot) {
        // Cleared first, so that records the snapshot no longer lists disappear.
        records.clear();
        for (const auto& record : snapshot) records[record.Index] = record;
    }

    // Each kind of update names its index differently, so the caller passes a pointer to the
    // member that holds it.
    static void Merge(auto& records, const auto& event, auto indexField) {
        for (const auto& update : event.Updates) {
            const int index = update.*indexField;
            // An inserted record has to exist before the lookup below, or its fields would be
            // dropped. If the index is already known, the old record stays and is only updated.
            if (update.WasInserted) records[index].Index = index;
            // Deletion comes after insertion, so an update marked as both leaves no record.
            if (update.WasDeleted) records.erase(index);
            // An update for an unknown index is ignored. If only 0 and 1 are known, a plain change
            // to 7 creates nothing, so no half-filled record appears.
            if (const auto found = records.find(index); found != records.end()) Copy(update, found->second);
        }
    }

    // Merge picks among the Copy overloads by the type of the update. Inside them a bare name such
    // as Status is the mask's flag, while update.Status is the value.
    static void Copy(const Shared::Data::PlayerUpdate& update, Shared::Data::PlayerDataLight& record) {
        using enum Shared::Data::PlayerUpdateMask;
        // These two have no flag checked here: they are taken once, on insertion, and later
        // updates leave them alone.
        if (update.WasInserted) std::tie(record.StringId, record.Nickname) = std::tie(update.StringId, update.Nickname);
        if (update.Carries(IsBot)) record.IsBot = update.IsBot;
        if (update.Carries(IsControlledBy)) record.IsControlledBy = update.IsControlledBy;
        if (update.Carries(Status)) record.Status = update.Status;
    }

    static void Copy(const Shared::Data::CharacterUpdate& update, Shared::Data::LiveCharacterDataLight& record) {
        using enum Shared::Data::CharacterUpdateMask;
        if (update.WasInserted) {
            record.PlayerIndex = update.PlayerIndex;
            record.CharacterId = update.CharacterId;
            record.Type = update.Type;
        }
        // An absent health value counts as 0 when the flag is set. Without the flag the old health
        // stays.
        if (update.Carries(CurrentHealth)) record.CurrentHealth = update.CurrentHealth.value_or(0);
        if (update.Carries(MaxHealth)) record.MaxHealth = update.MaxHealth;
        if (update.Carries(Points)) record.Points = update.Points;
        if (update.Carries(Experience)) record.Experience = update.Experience;
        if (update.Carries(Damage)) record.Damage = update.Damage;
        if (update.Carries(IsTired)) record.IsTired = update.IsTired;
        if (update.Carries(OwningPlayerIndex)) record.OwningPlayerIndex = update.OwningPlayerIndex;
    }

    // No mask is consulted here, so each update overwrites all four fields and has to carry them
    // all.
    static void Copy(const Shared::Data::DeadCharacterUpdate& update, Shared::Data::DeadCharacterDataLight& record) {
        record.KillerCharacterIndex = update.KillerCharacterIndex;
        record.KillerEquipmentIndex = update.KillerEquipmentIndex;
        record.KillerPlayerIndex = update.KillerPlayerIndex;
        record.Reason = update.Reason;
    }

    // Like dead characters, objects are overwritten whole. The id has a different name on each
    // side: RelatedObjectId in the update, RelatedItemId in the record.
    static void Copy(const Shared::Data::SceneObjectUpdate& update, Shared::Data::SceneObjectDataLight& record) {
        record.RelatedObjectType = update.RelatedObjectType;
        record.RelatedItemId = update.RelatedObjectId;
        record.Position = update.Position;
    }
};

}  // namespace Testing
