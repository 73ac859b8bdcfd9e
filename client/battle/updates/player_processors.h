/*
 * Declares the reactions to players joining, leaving and changing. The first two get player
 * indexes, and the third gets a map from a player's index to the fields that were set. They keep
 * no state beyond their injected services.
 */
#pragma once

#include "client/battle/updates/change_processor.h"

namespace Code::Battle {

class ICharacterManager;
class IGuiDataEventsReceiver;
class IPlayerManager;
class ISpawnManager;

class IPlayerInsertedProcessor : public IIndexesProcessor {};
class IPlayerDeletedProcessor : public IIndexesProcessor {};
class IPlayerUpdatedProcessor : public IChangesProcessor {};

/// A player has joined.
class PlayerInsertedProcessor final : public IPlayerInsertedProcessor {
public:
    static void Describe(Engine::Schema<PlayerInsertedProcessor>& schema);

    void Invoke(const Indexes& indexes) override;

private:
    Engine::Injected<IPlayerManager> _playerManager;
    Engine::Injected<ISpawnManager> _spawnManager;
    Engine::Injected<IGuiDataEventsReceiver> _guiDataEventsReceiver;
    Engine::Injected<Velmor::IVelmorLogger> _logger;
};

/// A player has left.
class PlayerDeletedProcessor final : public IPlayerDeletedProcessor {
public:
    static void Describe(Engine::Schema<PlayerDeletedProcessor>& schema);

    // UpdatesReceiver retires the player in the repository before it calls this, with a set that
    // holds that one index.
    void Invoke(const Indexes& indexes) override;

private:
    Engine::Injected<IPlayerManager> _playerManager;
    Engine::Injected<ICharacterManager> _characterManager;
    Engine::Injected<IGuiDataEventsReceiver> _guiDataEventsReceiver;
    Engine::Injected<Velmor::IVelmorLogger> _logger;
};

/// A player's status or controller has changed.
class PlayerUpdatedProcessor final : public IPlayerUpdatedProcessor {
public:
    static void Describe(Engine::Schema<PlayerUpdatedProcessor>& schema);

    // The fields noted by UpdatesReceiver are the status, the bot flag and the controlling side.
    // The map can be empty, as the call is made once per event.
    void Invoke(const ChangeMap& fieldIndexes) override;

private:
    Engine::Injected<IGuiDataEventsReceiver> _guiDataEventsReceiver;
    Engine::Injected<Velmor::IVelmorLogger> _logger;
};

}  // namespace Code::Battle
