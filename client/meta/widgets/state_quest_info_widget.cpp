/*
 * Copies the quest's name and goal value into two texts on each Refresh. It doesn't watch the
 * quest, so the caller must refresh again when the quest or the wanted stage type changes.
 */
#include "client/meta/widgets/state_quest_info_widget.h"

#include "client/services/stages/active_stage_service.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace Code::Meta {

void StateQuestInfoWidget::Describe(Engine::Schema<StateQuestInfoWidget>& schema) {
    schema.Field("_label", &StateQuestInfoWidget::_label)
        .Field("_goal", &StateQuestInfoWidget::_goal)
        .Inject(&StateQuestInfoWidget::_activeStageService);
}

void StateQuestInfoWidget::Refresh(Services::StageType type) const {
    const auto quest = _activeStageService->GetQuest(type);
    _label->SetText(quest->Name());
    _goal->SetText(std::to_string(quest->GoalValue()));
}

}  // namespace Code::Meta
