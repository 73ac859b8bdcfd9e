#include "client/services/stages/available_npc_service.h"

#include "client/services/stages/current_stage_provider.h"
#include "client/services/stages/npc_info_provider.h"
#include "engine/engine.h"

namespace Code::Services {

void AvailableNpcService::Describe(Engine::Schema<AvailableNpcService>& schema) {
    schema.Inject(&AvailableNpcService::_npcInfoProvider, &AvailableNpcService::_currentStageProvider);
}

void AvailableNpcService::RefreshAvailable() {
    _lockedCharacters.clear();
    for (const NpcInfo& info : _npcInfoProvider->GetAll()) {
        if (_currentStageProvider->Get(StageType::Raw) < info.UnlockStage()) {
            _lockedCharacters.insert(info.CharacterId());
        }
    }
}

}  // namespace Code::Services
