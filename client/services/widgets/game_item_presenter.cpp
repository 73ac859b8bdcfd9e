/*
 * Fills a view with the name, picture and quantity of one character or currency, looked up by id
 * in the static data. `Set` first returns the view to a plain state, then tries the lookup that
 * fits the item's type; a false result ends in a logged error. A currency tied to a character
 * takes a further path, which swaps the plain quantity for a container with the won and owned
 * amounts. The animated variant adds a loot box picture and scales its animator's node between
 * nothing and full size.
 */
#include "client/services/widgets/game_item_presenter.h"

#include "client/network/backend/player_storage.h"
#include "client/services/images/character_image_provider.h"
#include "client/services/images/icon_configuration.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Services {
namespace {

using Shared::Data::GameItemType;

// Zero without a player or a matching entry. The loop doesn't stop at a match, so the last of
// several entries for one currency counts: quantities 3 and 5 give 5, not 8.
std::int64_t OwnedQuantity(const Shared::Data::Player* player, int currencyId) {
    if (!player) return 0;
    std::int64_t quantity = 0;
    for (const auto& item : player->WalletItems) {
        if (item.CurrencyId == currencyId) quantity = item.Quantity;
    }
    return quantity;
}

}  // namespace

void GameItemPresenter::Describe(Engine::Schema<GameItemPresenter>& schema) {
    schema.Field("_label", &GameItemPresenter::_label)
        .Field("_icon", &GameItemPresenter::_icon)
        .Field("_value", &GameItemPresenter::_value)
        .Field("_shardContainer", &GameItemPresenter::_shardContainer)
        .Field("_shardIcon", &GameItemPresenter::_shardIcon)
        .Field("_shardIcon_2", &GameItemPresenter::_shardIcon_2)
        .Field("_winValue", &GameItemPresenter::_winValue)
        .Field("_playerValue", &GameItemPresenter::_playerValue);
    schema.Inject(&GameItemPresenter::_storageContainer, &GameItemPresenter::_characterImageProvider,
                  &GameItemPresenter::_currencyIconConfiguration, &GameItemPresenter::_playerStorage);
}

void GameItemPresenter::Inject(Shared::Data::IStorageContainer& storageContainer,
                               ICharacterImageProvider& characterImageProvider,
                               ICurrencyIconConfiguration& currencyIconConfiguration,
                               Network::IClientPlayerStorage& playerStorage) {
    _storageContainer = storageContainer;
    _characterImageProvider = characterImageProvider;
    _currencyIconConfiguration = currencyIconConfiguration;
    _playerStorage = playerStorage;
}

void GameItemPresenter::Set(const Shared::Data::GameItemInfo& gameItemInfo) {
    // Views are reused, so what the last item left is cleared before anything can fail. An item
    // that can't be shown then has an empty name and picture beside its quantity.
    _label->SetText("");
    _icon->SetSprite({});
    // `ShowShards` reads this text back, so it has to be set before the lookup below.
    _value->SetText(fmt::format("x{}", gameItemInfo.ItemQuantity));
    // These two lines undo what `ShowShards` did for an earlier item.
    _value->GetNode().SetActive(true);
    _shardContainer->SetActive(false);

    const GameItemType type = gameItemInfo.ItemType;
    if (type != GameItemType::Character && type != GameItemType::Currency) {
        Base::Log::Error("[{}] Not supported game item type - {}", GetType().Name, Base::EnumName(type));
        return;
    }
    // An item without an id is looked up as -1 and, when nothing is found there, ends in the same
    // error as any unknown id.
    const int id = gameItemInfo.ItemId.value_or(-1);
    const auto storage = _storageContainer->GetStorage();
    // Without storage the lookup is skipped, and the error below is logged as well.
    if (storage && (type == GameItemType::Character ? TryShowCharacter(*storage, id) : TryShowCurrency(*storage, id))) {
        return;
    }
    Base::Log::Error("[{}] Incorrect item id '{}'!", GetType().Name, id);
}

bool GameItemPresenter::TryShowCharacter(const Shared::Data::DataStorage& storage, int characterId) {
    const auto character = storage.Characters[characterId];
    if (!character) return false;
    _label->SetText(character->Name);
    _icon->SetSprite(_characterImageProvider->GetLarge(characterId));
    return true;
}

bool GameItemPresenter::TryShowCurrency(const Shared::Data::DataStorage& storage, int currencyId) {
    const auto currency = storage.Currencies[currencyId];
    if (!currency) return false;
    _label->SetText(currency->Name);
    // A currency that belongs to a character is shown by that character's picture, and its own
    // icon moves to the two shard images.
    if (currency->RelatedObjectType == GameItemType::Character) {
        ShowShards(*currency);
    } else {
        _icon->SetSprite(_currencyIconConfiguration->Get(currencyId));
    }
    return true;
}

void GameItemPresenter::ShowShards(const Shared::Data::Currency& currency) {
    _icon->SetSprite(_characterImageProvider->GetLarge(currency.RelatedObjectId));
    _value->GetNode().SetActive(false);
    _shardContainer->SetActive(true);
    // Read once: the owned amount stays as it is until the next `Set`.
    _playerValue->SetText(std::to_string(OwnedQuantity(_playerStorage->Get().get(), currency.Id)));
    // The hidden text still holds what `Set` wrote, so winning 5 shows "x5" here, while the owned
    // amount is a bare number.
    _winValue->SetText(_value->GetText());
    const Engine::Sprite shard = _currencyIconConfiguration->Get(currency.Id);
    _shardIcon->SetSprite(shard);
    _shardIcon_2->SetSprite(shard);
}

void AnimatedGameItemPresenter::Describe(Engine::Schema<AnimatedGameItemPresenter>& schema) {
    schema.Inherit<GameItemPresenter>()
        .Field("_animation", &AnimatedGameItemPresenter::_animation)
        .Field("_lootboxIcon", &AnimatedGameItemPresenter::_lootboxIcon);
}

void AnimatedGameItemPresenter::Set(const Shared::Data::GameItemInfo& gameItemInfo, Engine::Sprite lootboxIcon) {
    // The two-argument `Set` hides the base one, so the base has to be named.
    GameItemPresenter::Set(gameItemInfo);
    _lootboxIcon->SetSprite(std::move(lootboxIcon));
}

void AnimatedGameItemPresenter::SetCollapsed(bool collapsed) {
    // Scaling leaves the node active. Deactivating it would disable the animator, which then
    // forgets its state.
    _animation->GetNode().SetLocalScale(Engine::Vector3(collapsed ? 0 : 1));
}

void AnimatedGameItemPresenter::PlayAnimation() {
    // Full size comes first, since a parent scaled to nothing would hide whatever the animation
    // does below it.
    SetCollapsed(false);
    _animation->Play();
}

}  // namespace Code::Services
