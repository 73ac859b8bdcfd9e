#include "client/services/stages/current_stage_provider.h"

#include "base/numeric.h"
#include "engine/engine.h"
#include "platform/settings/settings_store.h"

namespace Code::Services {
namespace {

std::string StageNumberKey(StageType type) {
    return fmt::format("stage_{}_number", Base::EnumName(type));
}

}  // namespace

void CurrentStageProvider::Describe(Engine::Schema<CurrentStageProvider>& schema) {
    schema.Inject(&CurrentStageProvider::_currentStageHandler, &CurrentStageProvider::_store);
}

Base::Task<bool> CurrentStageProvider::Initialize() {
    for (const StageType type : kStageFamilies) _currentStageByType.Add(type, _store->GetInt(StageNumberKey(type), 1));
    co_return true;
}

void CurrentStageProvider::Flush() {
    _store->Save();
}

void CurrentStageProvider::IncreaseStage(StageType type) {
    const int number = Base::SaturatingAdd(Get(type), 1);
    _currentStageByType.Set(type, number);
    _store->SetInt(StageNumberKey(type), number);
    _currentStageHandler->OnCurrentStageIncrease(type, number);
}

}  // namespace Code::Services
