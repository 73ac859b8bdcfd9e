#pragma once

#include "client/services/widgets/game_item_presenter.h"

namespace Engine {
class Image;
}

namespace Code::Meta {

/// A granted item beside the picture of a chest.
class ChestRewardPresenter final : public Services::GameItemPresenter {
public:
    static void Describe(Engine::Schema<ChestRewardPresenter>& schema);

private:
    Engine::Ref<Engine::Image> _chestIcon;
};

}  // namespace Code::Meta
