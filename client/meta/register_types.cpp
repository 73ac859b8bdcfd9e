#include "client/meta/register_types.h"

#include "client/meta/widgets/booster_presenter.h"
#include "client/meta/widgets/npc_unlock_widget.h"
#include "client/meta/widgets/stage_widget.h"
#include "client/meta/widgets/state_quest_info_widget.h"
#include "client/meta/widgets/support_widget.h"
#include "engine/engine.h"

namespace Code::Meta {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<StageWidget, StagePresenter, StateQuestInfoWidget, NpcUnlockWidget>();
    types.Add<SupportWidget, BoosterPresenter>();
}

}  // namespace Code::Meta
