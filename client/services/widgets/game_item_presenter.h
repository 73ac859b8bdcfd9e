#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Image;
class Text;
}  // namespace Engine
namespace Shared::Data {
class DataStorage;
class IStorageContainer;
struct Currency;
struct GameItemInfo;
}  // namespace Shared::Data
namespace Code::Network {
class IClientPlayerStorage;
}

namespace Code::Services {

class ICharacterImageProvider;
class ICurrencyIconConfiguration;

/// Shows one granted character or currency. A character's shards also show how many the player owns. What can't be
/// looked up is logged, and its part of the view stays empty.
class GameItemPresenter : public Engine::Component {
public:
    static void Describe(Engine::Schema<GameItemPresenter>& schema);

    /// For services other than those of the view's scene, which the container has handed to it already.
    void Inject(Shared::Data::IStorageContainer& storageContainer, ICharacterImageProvider& characterImageProvider,
                ICurrencyIconConfiguration& currencyIconConfiguration, Network::IClientPlayerStorage& playerStorage);
    void Set(const Shared::Data::GameItemInfo& gameItemInfo);

private:
    // False when the static data has no such item.
    bool TryShowCharacter(const Shared::Data::DataStorage& storage, int characterId);
    bool TryShowCurrency(const Shared::Data::DataStorage& storage, int currencyId);
    void ShowShards(const Shared::Data::Currency& currency);

    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _value;
    Engine::Ref<Engine::Node> _shardContainer;
    Engine::Ref<Engine::Image> _shardIcon;
    Engine::Ref<Engine::Image> _shardIcon_2;
    Engine::Ref<Engine::Text> _winValue;
    Engine::Ref<Engine::Text> _playerValue;

    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<ICharacterImageProvider> _characterImageProvider;
    Engine::Injected<ICurrencyIconConfiguration> _currencyIconConfiguration;
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
};

/// An item that pops out of its loot box. Its animator must not play on enabling, and must animate a child: the
/// animator's own node is scaled here.
class AnimatedGameItemPresenter final : public GameItemPresenter {
public:
    static void Describe(Engine::Schema<AnimatedGameItemPresenter>& schema);

    void Set(const Shared::Data::GameItemInfo& gameItemInfo, Engine::Sprite lootboxIcon);
    /// Scales the animated node to nothing, or back.
    void SetCollapsed(bool collapsed);
    void PlayAnimation();

private:
    Engine::Ref<Engine::Animator> _animation;
    Engine::Ref<Engine::Image> _lootboxIcon;
};

}  // namespace Code::Services
