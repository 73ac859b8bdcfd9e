/*
 * Passes players who joined, left or changed on to the managers and the interface. The managers
 * are called first and the interface last, so the interface hears of a player only after the
 * game's own services have.
 */
#include "client/battle/updates/player_processors.h"

#include "client/battle/hud/gui_data_events_receiver.h"
#include "client/battle/room_flow/player_manager.h"
#include "client/battle/spawning/character_manager.h"
#include "client/battle/spawning/spawn_manager.h"
#include "engine/container/container.h"

namespace Code::Battle {

void PlayerInsertedProcessor::Describe(Engine::Schema<PlayerInsertedProcessor>& schema) {
    using Self = PlayerInsertedProcessor;
    schema.Inject(&Self::_playerManager, &Self::_spawnManager, &Self::_guiDataEventsReceiver, &Self::_logger);
}

void PlayerInsertedProcessor::Invoke(const Indexes& indexes) {
    _playerManager->OnPlayersConnected(indexes);
    // The spawn manager is told after the player manager has been given the same indexes.
    _spawnManager->OnPlayersKnown(indexes);
    Guarded(*_logger, kGuiEventProcessing, [&] { _guiDataEventsReceiver->OnPlayerInserted(indexes); });
}

void PlayerDeletedProcessor::Describe(Engine::Schema<PlayerDeletedProcessor>& schema) {
    using Self = PlayerDeletedProcessor;
    schema.Inject(&Self::_playerManager, &Self::_characterManager, &Self::_guiDataEventsReceiver, &Self::_logger);
}

void PlayerDeletedProcessor::Invoke(const Indexes& indexes) {
    _playerManager->OnPlayersDisconnected(indexes);
    // The character manager takes one player at a time, while the other two calls take the whole
    // set.
    for (const int index : indexes) _characterManager->OnPlayerDisconnected(index);
    Guarded(*_logger, kGuiEventProcessing, [&] { _guiDataEventsReceiver->OnPlayerDeleted(indexes); });
}

void PlayerUpdatedProcessor::Describe(Engine::Schema<PlayerUpdatedProcessor>& schema) {
    schema.Inject(&PlayerUpdatedProcessor::_guiDataEventsReceiver, &PlayerUpdatedProcessor::_logger);
}

void PlayerUpdatedProcessor::Invoke(const ChangeMap& fieldIndexes) {
    // A change of a player's fields goes to the interface alone; no manager is called for it.
    Guarded(*_logger, kGuiEventProcessing, [&] { _guiDataEventsReceiver->OnPlayerUpdated(fieldIndexes); });
}

}  // namespace Code::Battle
