#pragma once

#include <vector>

#include "client/services/widgets/game_item_presenter.h"

namespace Code::Services {

class ILootboxIconConfiguration;

/// Lists the items of an opened loot box as its children. Views are made as they are needed, and reused.
class LootBoxItemCollectionPresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LootBoxItemCollectionPresenter>& schema);

    void Set(const std::vector<Shared::Data::GameItemInfo>& lootBoxItems);

private:
    Engine::Ref<GameItemPresenter> _itemTemplate;
    std::vector<Engine::Ref<GameItemPresenter>> _items;
};

/// The same, with views that can pop in one after another.
class AnimatedLootBoxItemCollectionPresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AnimatedLootBoxItemCollectionPresenter>& schema);

    void Set(const std::vector<Shared::Data::GameItemInfo>& lootBoxItems, int lootboxId, bool playAnimation);

private:
    Base::Task<> PlayInTurn();

    Engine::Ref<AnimatedGameItemPresenter> _itemTemplate;
    int _animationDelayMs = 0;
    Engine::Injected<ILootboxIconConfiguration> _lootboxIconConfiguration;
    std::vector<Engine::Ref<AnimatedGameItemPresenter>> _items;
};

}  // namespace Code::Services
