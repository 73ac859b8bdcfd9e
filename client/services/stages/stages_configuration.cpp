#include "client/services/stages/stages_configuration.h"

#include "engine/engine.h"

namespace Code::Services {

void StageInfo::Describe(Engine::Schema<StageInfo>& schema) {
    schema.Field("_elementName", &StageInfo::_elementName)
        .Field("_id", &StageInfo::_id)
        .Field("_stageNumber", &StageInfo::_stageNumber)
        .Field("_isDefault", &StageInfo::_isDefault)
        .Field("_bossId", &StageInfo::_bossId)
        .Field("_hammerCurrencyReward", &StageInfo::_hammerCurrencyReward)
        .Field("_hammerIncreaseStep", &StageInfo::_hammerIncreaseStep)
        .Field("_increaseGoalStep", &StageInfo::_increaseGoalStep)
        .Field("_quest", &StageInfo::_quest);
}

void StagesConfiguration::Describe(Engine::Schema<StagesConfiguration>& schema) {
    schema.Field("_rawStages", &StagesConfiguration::_rawStages)
        .Field("_sheepStages", &StagesConfiguration::_sheepStages)
        .Field("_hogStages", &StagesConfiguration::_hogStages)
        .Field("_pigStages", &StagesConfiguration::_pigStages)
        .Field("_dogStages", &StagesConfiguration::_dogStages)
        .Field("_wolfStages", &StagesConfiguration::_wolfStages);
}

}  // namespace Code::Services
