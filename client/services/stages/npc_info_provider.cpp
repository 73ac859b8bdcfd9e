#include "client/services/stages/npc_info_provider.h"

#include "engine/engine.h"

namespace Code::Services {

void NpcInfo::Describe(Engine::Schema<NpcInfo>& schema) {
    schema.Field("_elementName", &NpcInfo::_elementName)
        .Field("_characterId", &NpcInfo::_characterId)
        .Field("_unlockStage", &NpcInfo::_unlockStage)
        .Field("_name", &NpcInfo::_name)
        .Field("_description", &NpcInfo::_description);
}

void NpcInfo::RefreshElementName() {
    _elementName = fmt::format("[{}] [Unlock stage: {}]", _name, _unlockStage);
}

void NpsProgressConfiguration::Describe(Engine::Schema<NpsProgressConfiguration>& schema) {
    schema.Field("_npcInfos", &NpsProgressConfiguration::_npcInfos);
}

NpcInfoProvider::NpcInfoProvider(const INpsProgressConfiguration& configuration) : _all(configuration.GetInfos()) {
    for (const NpcInfo& info : _all) {
        _npcInfoByCharacterId.Add(info.CharacterId(), &info);
        _npcInfoByUnlockStage.Set(info.UnlockStage(), &info);
    }
}

const NpcInfo* NpcInfoProvider::TryGet(int characterId) const {
    const auto* info = _npcInfoByCharacterId.Find(characterId);
    return info ? *info : nullptr;
}

const NpcInfo* NpcInfoProvider::TryGetByUnlockStage(int unlockStage) const {
    const auto* info = _npcInfoByUnlockStage.Find(unlockStage);
    return info ? *info : nullptr;
}

}  // namespace Code::Services
