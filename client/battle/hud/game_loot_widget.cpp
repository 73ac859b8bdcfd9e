/*
 * Fills a list with one copied line per loot entry and raises an event that tells whether there is
 * any loot. Refresh clears the list and checks that the own character is known before it calls
 * Set. Set only adds lines, so a caller that wants to replace the list must call Reset first.
 */
#include "client/battle/hud/game_loot_widget.h"

#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Battle {

void GameLootPresenter::Describe(Engine::Schema<GameLootPresenter>& schema) {
    schema.Field("_name", &GameLootPresenter::_name)
        .Field("_count", &GameLootPresenter::_count)
        .Field("_icon", &GameLootPresenter::_icon);
}

void GameLootPresenter::Set(const LootUIInfo& info) {
    _name->SetText(info.Name);
    _count->SetText(fmt::format("x{}", info.Count));
    // Without an icon the image keeps the sprite it already has.
    if (info.Icon) _icon->SetSprite(info.Icon);
}

void GameLootWidget::Describe(Engine::Schema<GameLootWidget>& schema) {
    schema.Field("_item", &GameLootWidget::_item)
        .Field("_onNoLoot", &GameLootWidget::_onNoLoot)
        .Field("_onHasLoot", &GameLootWidget::_onHasLoot)
        .Inject(&GameLootWidget::_storageContainer, &GameLootWidget::_myRoomInfoProvider,
                &GameLootWidget::_repositoryContainer);
}

void GameLootWidget::Refresh(int /*multiplier*/) {
    Reset();
    const auto index = _myRoomInfoProvider->MyCharacterIndex();
    // Both error paths leave the list cleared and raise neither event.
    if (!index) return Base::Log::Error("[GameLootWidget] No player character index!");
    if (!_repositoryContainer->LiveCharacterRepository().ContainsIndex(*index)) {
        return Base::Log::Error("[GameLootWidget] Not found player character info!");
    }
    // The empty list makes Set raise `_onNoLoot` and add no line.
    Set({});
}

void GameLootWidget::Set(const std::vector<LootUIInfo>& infos) {
    (infos.empty() ? _onNoLoot : _onHasLoot).Invoke();
    for (const LootUIInfo& info : infos) {
        GameLootPresenter& item = GetWorld().Instantiate(*_item, &GetNode());
        item.Set(info);
        // Switched on after it is filled, so that a copy of an inactive template shows up with its
        // own text.
        item.GetNode().SetActive(true);
        _items.emplace_back(item);
    }
}

void GameLootWidget::Reset() {
    // The exchange empties `_items` before the loop, so a later Reset does not touch these lines
    // again. They are hidden, and Set makes new copies instead of reusing them.
    for (const auto& item : std::exchange(_items, {})) {
        if (item) item->GetNode().SetActive(false);
    }
}

std::optional<std::string> GameLootWidget::GetLootBoxName(int id) const {
    if (const auto box = _storageContainer->RequireStorage()->LootBoxes[id]) return box->Name;
    Base::Log::Error("[GameLootWidget] Not found lootbox with id {}!", id);
    return std::nullopt;
}

}  // namespace Code::Battle
