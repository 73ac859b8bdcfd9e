#pragma once

#include "client/battle/repositories/changes.h"
#include "engine/container/injected.h"
#include "engine/scene/component.h"

namespace Code::Services {
class IPanelController;
}

namespace Code::Battle {

class IMyRoomInfoProvider;

/// Told of every change in the room's state, after the battle has acted on it.
class IGuiDataEventsReceiver {
public:
    virtual ~IGuiDataEventsReceiver() = default;

    virtual void OnPlayerInserted(const Indexes& indexes) = 0;
    virtual void OnPlayerDeleted(const Indexes& indexes) = 0;
    virtual void OnPlayerUpdated(const ChangeMap& changes) = 0;
    virtual void OnLiveCharacterInserted(const Indexes& indexes) = 0;
    virtual void OnLiveCharacterUpdated(const ChangeMap& changes) = 0;
    virtual void OnDeadCharacterInserted(const Indexes& indexes) = 0;
    virtual void OnRepositoryInitialized() = 0;
    virtual void OnLiveCharacterDeleted() = 0;
};

/// Opens the controls and the overlay when the own character appears, and keeps its experience bar fresh.
class GuiDataEventsReceiver final : public Engine::Component, public IGuiDataEventsReceiver {
public:
    static void Describe(Engine::Schema<GuiDataEventsReceiver>& schema);

    void OnPlayerInserted(const Indexes& /*indexes*/) override {}
    void OnPlayerDeleted(const Indexes& /*indexes*/) override {}
    void OnPlayerUpdated(const ChangeMap& /*changes*/) override {}
    void OnLiveCharacterInserted(const Indexes& indexes) override;
    void OnLiveCharacterUpdated(const ChangeMap& changes) override;
    void OnDeadCharacterInserted(const Indexes& /*indexes*/) override {}
    void OnRepositoryInitialized() override {}
    void OnLiveCharacterDeleted() override {}

private:
    void OnMyCharacterInserted();

    Engine::Injected<Services::IPanelController> _panelController;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
};

}  // namespace Code::Battle
