/*
 * Carries the deltas that an update manager gathers in one pass, as messages that differ in
 * operation code and element type. `UpdateEventBase` holds the list and writes or reads it as the
 * body. `UpdateEvent` binds a code and an element type to a message, and the final structs inherit
 * its constructors. `UpdateManagerBase::Sync` creates an event empty, fills `Updates` and hands it
 * to the send action as a plain `EventBase`.
 */
#pragma once

#include <vector>

#include "framework/messages/message.h"
#include "shared/model/battle/updates.h"
#include "shared/model/room/bundle_operation_code.h"

namespace Shared::Data {

/// The deltas of one collection for one period.
template <class T>
class UpdateEventBase : public Velmor::EventBase {
public:
    std::vector<T> Updates;

protected:
    explicit UpdateEventBase(std::uint8_t operationCode, std::vector<T> updates = {})
        : EventBase(operationCode), Updates(std::move(updates)) {}

    void SerializeBody(Velmor::ITypeWriter& writer) const override { Velmor::WriteList(writer, Updates); }
    // Replaces the list, so deltas held before the read are dropped.
    void DeserializeBody(Velmor::ITypeReader& reader) override { Updates = Velmor::ReadList<T>(reader); }
};

template <class Derived, std::uint8_t Code, class T>
struct UpdateEvent : Velmor::MessageOf<Derived, Code, UpdateEventBase<T>> {
    // The constructor below would suppress the implicit default one, which `Sync` needs for its
    // `ET event`.
    UpdateEvent() = default;
    explicit UpdateEvent(std::vector<T> updates) : UpdateEvent::MessageOf(std::move(updates)) {}
};

struct UpdateCharactersEvent final
    : UpdateEvent<UpdateCharactersEvent, BundleOperationCode::UpdateCharacters, CharacterUpdate> {
    using UpdateEvent::UpdateEvent;
};

struct ClientUpdateCharactersEvent final
    : UpdateEvent<ClientUpdateCharactersEvent, BundleOperationCode::ClientUpdateCharacters, ClientCharacterUpdate> {
    using UpdateEvent::UpdateEvent;

    // The other events here keep the inherited answer.
    bool IsReliable() const override { return false; }
};

struct UpdateSceneObjectEvent final
    : UpdateEvent<UpdateSceneObjectEvent, BundleOperationCode::UpdateSceneObjects, SceneObjectUpdate> {
    using UpdateEvent::UpdateEvent;
};

struct UpdateDeadCharacterEvent final
    : UpdateEvent<UpdateDeadCharacterEvent, BundleOperationCode::UpdateDeadCharacters, DeadCharacterUpdate> {
    using UpdateEvent::UpdateEvent;
};

struct UpdatePlayerEvent final : UpdateEvent<UpdatePlayerEvent, BundleOperationCode::UpdatePlayers, PlayerUpdate> {
    using UpdateEvent::UpdateEvent;
};

}  // namespace Shared::Data
