/*
 * Shows counts from the loot box and shop services as badges. Each notification fetches its number
 * in Refresh and hands it to the shared Show; the shop's does so whenever it is enabled, while the
 * loot boxes' has to be told.
 */
#include "client/meta/menu/notifications.h"

#include "client/meta/shop/character_shop_service.h"
#include "client/services/economy/lootbox_opener.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Meta {

void CountBadge::Describe(Engine::Schema<CountBadge>& schema) {
    schema.Field("_container", &CountBadge::_container).Field("_count", &CountBadge::_count);
}

void CountBadge::Show(int count) {
    _count->SetText(std::to_string(count));
    // The text is set first, so a badge that appears already carries the new number.
    _container->SetActive(count != 0);
}

void LootboxNotification::Describe(Engine::Schema<LootboxNotification>& schema) {
    schema.Inherit<CountBadge>().Inject(&LootboxNotification::_lootboxOpener);
}

void LootboxNotification::Refresh() {
    Show(_lootboxOpener->GetAvailableLootboxCount());
}

void ShopNotification::Describe(Engine::Schema<ShopNotification>& schema) {
    schema.Inherit<CountBadge>().Inject(&ShopNotification::_characterShopService);
}

void ShopNotification::Refresh() {
    Show(static_cast<int>(_characterShopService->GetAvailablePurchaseCharacterIds().size()));
}

}  // namespace Code::Meta
