/*
 * Takes the player out of a battle in strict sequence, waiting for each slow step before the next.
 */
#include "client/battle/panels/leave_battle.h"

#include "client/battle/disconnect/disconnect_manager.h"
#include "client/battle/finish/game_finish_service.h"
#include "client/battle/game_loop/load_main_scene_processor.h"
#include "client/services/scenes/custom_scene_manager.h"

namespace Code::Battle {

// The body has no use for the panel, but a coroutine's promise can still receive it as an
// argument.
Base::Task<> LeaveBattle(Base::TaskScope& /*panel*/, IGameFinishService& gameFinishService,
                         IDisconnectManager& disconnectManager, ILoadMainSceneProcessor& loadMainSceneProcessor,
                         Services::ICustomSceneManager& sceneManager, Services::CustomSceneEnum scene) {
    // Comes before the first wait, so no ending can start during it.
    gameFinishService.ForgoEnding();
    // At once when the room is gone already.
    co_await disconnectManager.Disconnect();
    co_await loadMainSceneProcessor.BeforeLoadMainScene();
    sceneManager.LoadSceneAndSetActive(scene);
}

}  // namespace Code::Battle
