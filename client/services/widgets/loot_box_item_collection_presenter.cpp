/*
 * Matches a list of items to a pool of child views: the pool grows to the list's length and
 * doesn't shrink, all its views are hidden, and then the first ones are filled and shown. The
 * animated variant can also collapse the shown views and start a task that pops them in one by
 * one. That task walks the same pool, so a new list has to cancel it before touching the views.
 */
#include "client/services/widgets/loot_box_item_collection_presenter.h"

#include "client/services/images/icon_configuration.h"
#include "engine/engine.h"
#include "shared/model/catalogue/loot_boxes.h"

namespace Code::Services {
namespace {

/// Leaves at least `count` views, all hidden.
template <class View>
void ResetViews(std::vector<Engine::Ref<View>>& views, std::size_t count, const View& original, Engine::Node& list) {
    while (views.size() < count) views.push_back(list.GetWorld().Instantiate(original, &list));
    // Covers the surplus too: when two items follow five, the last three views stay in the pool,
    // inactive.
    for (const auto& view : views) view->GetNode().SetActive(false);
}

}  // namespace

void LootBoxItemCollectionPresenter::Describe(Engine::Schema<LootBoxItemCollectionPresenter>& schema) {
    schema.Field("_itemTemplate", &LootBoxItemCollectionPresenter::_itemTemplate);
}

void LootBoxItemCollectionPresenter::Set(const std::vector<Shared::Data::GameItemInfo>& lootBoxItems) {
    ResetViews(_items, lootBoxItems.size(), *_itemTemplate, GetNode());
    for (std::size_t i = 0; i < lootBoxItems.size(); ++i) {
        _items[i]->Set(lootBoxItems[i]);
        _items[i]->GetNode().SetActive(true);
    }
}

void AnimatedLootBoxItemCollectionPresenter::Describe(Engine::Schema<AnimatedLootBoxItemCollectionPresenter>& schema) {
    schema.Field("_itemTemplate", &AnimatedLootBoxItemCollectionPresenter::_itemTemplate)
        .Field("_animationDelayMs", &AnimatedLootBoxItemCollectionPresenter::_animationDelayMs)
        .Inject(&AnimatedLootBoxItemCollectionPresenter::_lootboxIconConfiguration);
}

void AnimatedLootBoxItemCollectionPresenter::Set(const std::vector<Shared::Data::GameItemInfo>& lootBoxItems,
                                                 int lootboxId, bool playAnimation) {
    // The last box's turn would pop this one's views.
    CancelTasks();
    ResetViews(_items, lootBoxItems.size(), *_itemTemplate, GetNode());
    const Engine::Sprite lootboxIcon = _lootboxIconConfiguration->Get(lootboxId);
    for (std::size_t i = 0; i < lootBoxItems.size(); ++i) {
        _items[i]->Set(lootBoxItems[i], lootboxIcon);
        _items[i]->GetNode().SetActive(true);
        // Passing false matters as well: it restores views that a cancelled turn left collapsed.
        _items[i]->SetCollapsed(playAnimation);
    }
    if (playAnimation) PlayInTurn();
}

Base::Task<> AnimatedLootBoxItemCollectionPresenter::PlayInTurn() {
    // The loop is suspended between views, so `_items` must not grow meanwhile. Only `Set` grows
    // it, after cancelling this task.
    for (const auto& view : _items) {
        // The wait comes before each view, the first included: with a delay of 100, the third pops
        // after about 300 ms.
        co_await Base::Time::Delay(std::chrono::milliseconds(_animationDelayMs));
        // Views beyond the current list are inactive and are passed over.
        if (view->GetNode().ActiveSelf()) view->PlayAnimation();
    }
}

}  // namespace Code::Services
