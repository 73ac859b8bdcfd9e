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

void AlertManager::SendQuestCompleteAlert(const std::string& questName) {
    AlertInfo alert = _configuration->QuestCompleteAlert();
    constexpr std::string_view kPlaceholder = "{quest}";
    if (const auto at = alert.Text.find(kPlaceholder); at != std::string::npos) {
        alert.Text.replace(at, kPlaceholder.size(), questName);
    }
    _alertWidget->SetAlert(alert);
}

}  // namespace Code::Battle
