/*
 * Registers the chest picture with the schema, on top of what the base item presenter describes
 * for itself.
 */
#include "client/meta/chests/chest_reward_presenter.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Meta {

void ChestRewardPresenter::Describe(Engine::Schema<ChestRewardPresenter>& schema) {
    schema.Inherit<GameItemPresenter>().Field("_chestIcon", &ChestRewardPresenter::_chestIcon);
}

}  // namespace Code::Meta
