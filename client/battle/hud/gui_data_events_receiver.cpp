/*
 * Turns changes in the room's state into panel calls, for the own character alone. An insertion
 * that includes it opens the two panels and refreshes the whole overlay; an update refreshes just
 * the experience. While there is no own character index, both handlers do nothing.
 */
#include "client/battle/hud/gui_data_events_receiver.h"

#include "client/battle/panels/controls_panel.h"
#include "client/battle/panels/player_overlay_panel.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/services/panels/panel_controller.h"
#include "engine/engine.h"

namespace Code::Battle {

void GuiDataEventsReceiver::Describe(Engine::Schema<GuiDataEventsReceiver>& schema) {
    schema.Inject(&GuiDataEventsReceiver::_panelController, &GuiDataEventsReceiver::_myRoomInfoProvider);
}

void GuiDataEventsReceiver::OnLiveCharacterInserted(const Indexes& indexes) {
    const auto own = _myRoomInfoProvider->MyCharacterIndex();
    if (own && indexes.Contains(*own)) OnMyCharacterInserted();
}

void GuiDataEventsReceiver::OnMyCharacterInserted() {
    _panelController->Open<ControlsPanel>(/*isInStack=*/true);
    _panelController->Open<PlayerOverlayPanel>(/*isInStack=*/true);
    // Get may give null, so the overlay is refreshed only if it is there.
    if (auto* overlay = _panelController->Get<PlayerOverlayPanel>()) overlay->RefreshAll();
}

void GuiDataEventsReceiver::OnLiveCharacterUpdated(const ChangeMap& changes) {
    const auto own = _myRoomInfoProvider->MyCharacterIndex();
    const ChangedFields* fields = own ? changes.Find(*own) : nullptr;
    // Stops unless the own character is among the changes and its experience is one of the changed
    // fields.
    if (!fields || !fields->Contains(Shared::Data::ChangeFieldIndexes::CharacterExperience)) return;

    if (auto* overlay = _panelController->Get<PlayerOverlayPanel>()) overlay->RefreshExperience();
}

}  // namespace Code::Battle
