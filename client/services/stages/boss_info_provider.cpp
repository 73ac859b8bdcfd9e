#include "client/services/stages/boss_info_provider.h"

#include "engine/engine.h"

namespace Code::Services {

void BossInfo::Describe(Engine::Schema<BossInfo>& schema) {
    schema.Field("_elementName", &BossInfo::_elementName)
        .Field("_id", &BossInfo::_id)
        .Field("_name", &BossInfo::_name)
        .Field("_scoreGoal", &BossInfo::_scoreGoal)
        .Field("_timer", &BossInfo::_timer)
        .Field("_icon", &BossInfo::_icon);
}

void BossConfiguration::Describe(Engine::Schema<BossConfiguration>& schema) {
    schema.Field("_bossInfos", &BossConfiguration::_bossInfos);
}

BossInfoProvider::BossInfoProvider(const IBossConfiguration& configuration) {
    for (const BossInfo& boss : configuration.BossInfos()) _bossInfoById.Add(boss.Id(), &boss);
}

const IBossInfo* BossInfoProvider::Get(int bossId) const {
    if (const auto* boss = _bossInfoById.Find(bossId)) return *boss;
    Base::Log::Error("[BossInfoProvider] Boss info with id {} not founded!", bossId);
    return nullptr;
}

}  // namespace Code::Services
