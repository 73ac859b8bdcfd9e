#pragma once

#include "client/battle/movement_sync/character_update_manager.h"
#include "client/network/room/room_api.h"
#include "engine/container/container.h"

namespace Code::Battle {

/// Has the container make the transform sync and the room API as the scene loads, and does nothing more.
class GameScenePostResolveAction final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GameScenePostResolveAction>& schema) {
        schema.Inject(&GameScenePostResolveAction::_characterUpdateManager, &GameScenePostResolveAction::_roomApi);
    }

private:
    Engine::Injected<ICharacterUpdateManager> _characterUpdateManager;
    Engine::Injected<Network::IRoomApi> _roomApi;
};

}  // namespace Code::Battle
