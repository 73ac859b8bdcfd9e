/*
 * Turns each kind of alert into one call on the banner: a Send method reads the matching AlertInfo
 * from the injected configuration and passes it to the injected widget. The manager keeps no queue
 * or timer of its own, so two alerts in a row reach the widget at once, in call order. The
 * Describe functions tie the fields to their data keys.
 */
#include "client/battle/alerts/alert_manager.h"

#include "client/battle/hud/alert_widget.h"
#include "engine/engine.h"

namespace Code::Battle {

void AlertInfo::Describe(Engine::Schema<AlertInfo>& schema) {
    schema.Field("text", &AlertInfo::Text)
        .Field("duration", &AlertInfo::Duration)
        .Field("color", &AlertInfo::Color)
        .Field("icon", &AlertInfo::Icon);
}

void AlertConfiguration::Describe(Engine::Schema<AlertConfiguration>& schema) {
    schema.Field("_sexAlert", &AlertConfiguration::_sexAlert)
        .Field("_levelUpAlert", &AlertConfiguration::_levelUpAlert)
        .Field("_questCompleteAlert", &AlertConfiguration::_questCompleteAlert);
}

void AlertManager::Describe(Engine::Schema<AlertManager>& schema) {
    schema.Inject(&AlertManager::_alertWidget, &AlertManager::_configuration);
}

void AlertManager::SendSexAlert() {
    _alertWidget->SetAlert(_configuration->SexAlert());
}

void AlertManager::SendLevelUpAlert() {
    _alertWidget->SetAlert(_configuration->LevelUpAlert());
}

void AlertManager::SendQuestCompleteAlert() {
    _alertWidget->SetAlert(_configuration->QuestCompleteAlert());
}

}  // namespace Code::Battle
