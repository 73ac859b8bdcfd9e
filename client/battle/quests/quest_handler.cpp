/*
 * Carries quest events to the overlay, and turns a completion into experience, a freed quest id
 * and an alert. The overlay is looked up anew for each event and skipped when there is none; the
 * rest of a completion goes ahead without it.
 */
#include "client/battle/quests/quest_handler.h"

#include "client/battle/alerts/alert_manager.h"
#include "client/battle/finish/game_finish_service.h"
#include "client/battle/panels/player_overlay_panel.h"
#include "client/battle/quests/quest_giver.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/network/room/room_api.h"
#include "client/services/panels/panel_controller.h"
#include "engine/engine.h"
#include "shared/model/room/events.h"

namespace Code::Battle {

using Services::Quest;

void QuestHandler::Describe(Engine::Schema<QuestHandler>& schema) {
    schema.Inject(&QuestHandler::_panelController, &QuestHandler::_roomApi, &QuestHandler::_questGiver,
                  &QuestHandler::_myRoomInfoProvider, &QuestHandler::_alertManager, &QuestHandler::_gameFinishService);
}

void QuestHandler::OnQuestAdded(const Quest& quest) {
    if (auto* overlay = _panelController->Get<PlayerOverlayPanel>()) overlay->OnQuestAdded(quest);
}

void QuestHandler::OnQuestProgressChanged(const Quest& quest) {
    if (auto* overlay = _panelController->Get<PlayerOverlayPanel>()) overlay->OnQuestProgressChanged(quest);
}

void QuestHandler::OnQuestComplete(const Quest& quest) {
    if (auto* overlay = _panelController->Get<PlayerOverlayPanel>()) overlay->OnQuestComplete(quest);
    // Tests whether there is an index, not its value, so character 0 is paid too. Without one no
    // experience is sent, but the id is still freed.
    if (const auto index = _myRoomInfoProvider->MyCharacterIndex()) {
        _roomApi->SendEvent(Shared::Data::AddExperienceEvent(*index, quest.RewardXp()));
    }
    // QuestTracker still holds and counts this quest until OnQuestComplete returns.
    _questGiver->AddFreeQuestId(quest.QuestId());
    _alertManager->SendQuestCompleteAlert();
}

void QuestHandler::OnStageQuestComplete(const Quest* /*quest*/) {
    _gameFinishService->Win();
}

}  // namespace Code::Battle
