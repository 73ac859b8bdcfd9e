#include "client/services/stages/quest.h"

#include "engine/engine.h"

namespace Code::Services {

void QuestInfo::Describe(Engine::Schema<QuestInfo>& schema) {
    schema.Field("name", &QuestInfo::Name)
        .Field("id", &QuestInfo::Id)
        .Field("type", &QuestInfo::Type)
        .Field("goalValue", &QuestInfo::GoalValue)
        .Field("rewardXp", &QuestInfo::RewardXp)
        .Field("timer", &QuestInfo::Timer);
}

}  // namespace Code::Services
