/*
 * Wires up a yes/no question: no closes the panel, and yes starts a coroutine that leaves the
 * battle for the Farm scene. The panel calls none of its injected services itself; it only passes
 * them on to LeaveBattle.
 */
#include "client/battle/panels/return_to_menu_panel.h"

#include "client/battle/disconnect/disconnect_manager.h"
#include "client/battle/finish/game_finish_service.h"
#include "client/battle/game_loop/load_main_scene_processor.h"
#include "client/battle/panels/leave_battle.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Battle {

void ReturnToMenuPanel::Describe(Engine::Schema<ReturnToMenuPanel>& schema) {
    schema.Inherit<CustomPanelBase>()
        .Field("_yesButton", &ReturnToMenuPanel::_yesButton)
        .Field("_noButton", &ReturnToMenuPanel::_noButton)
        .Inject(&ReturnToMenuPanel::_gameFinishService, &ReturnToMenuPanel::_disconnectManager,
                &ReturnToMenuPanel::_loadMainSceneProcessor, &ReturnToMenuPanel::_sceneManager);
}

void ReturnToMenuPanel::OnCreate() {
    // The task that Leave returns is dropped, so nothing here waits for the departure or learns
    // how it ended.
    _clicks += _yesButton->OnClick().Connect([this] { Leave(); });
    _clicks += _noButton->OnClick().Connect([this] { _panelController->Close<ReturnToMenuPanel>(); });
}

Base::Task<> ReturnToMenuPanel::Leave() {
    // When this answers false, the coroutine ends before any of the services has been touched.
    if (!TryBeginLeaving()) co_return;
    co_await LeaveBattle(*this, *_gameFinishService, *_disconnectManager, *_loadMainSceneProcessor, *_sceneManager,
                         Services::CustomSceneEnum::Farm);
}

}  // namespace Code::Battle
