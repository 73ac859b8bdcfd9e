#pragma once

#include "client/meta/menu/list_presenter.h"
#include "engine/data/data_event.h"
#include "shared/model/profile/player.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Services {
class IAdNetworkManager;
class ILootboxIconConfiguration;
class ILootboxOpener;
}  // namespace Code::Services

namespace Code::Meta {

/// One kind of loot box that the player owns, with the button that opens one.
class PlayerLootboxPresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlayerLootboxPresenter>& schema);

    /// Before the view is first shown.
    void Inject(Services::ILootboxOpener& lootboxOpener, Shared::Data::IStorageContainer& storageContainer,
                Services::IAdNetworkManager& adManager, Services::ILootboxIconConfiguration& lootboxIconConfiguration);
    void Set(const Shared::Data::PlayerLootBox& lootBox);
    /// Empty, with an error line, for an unknown id.
    std::string GetName(int lootBoxId) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _adReady.Disconnect(); }

    void CheckAds();
    Base::Task<> OnOpenButton();

    Engine::Ref<Engine::Text> _name;
    Engine::Ref<Engine::Text> _count;
    Engine::Ref<Engine::Image> _lootboxIcon;
    Engine::Ref<Engine::Button> _openButton;
    Engine::DataEvent<> _onAdsAvailable;
    Engine::DataEvent<> _onNoAds;

    Engine::Injected<Services::ILootboxOpener> _lootboxOpener;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<Services::IAdNetworkManager> _adManager;
    Engine::Injected<Services::ILootboxIconConfiguration> _lootboxIconConfiguration;

    int _lootboxId = 0;
    bool _showAdsForLootbox = false;
    Base::Connection _clicked;
    Base::Connection _adReady;
};

/// Lists the player's loot boxes as its children.
class LootboxCollectionPresenter final : public ListPresenter<PlayerLootboxPresenter> {
public:
    static void Describe(Engine::Schema<LootboxCollectionPresenter>& schema);

    /// A kind that has run out gets no view.
    void Set(const Velmor::EntityDictionary<Shared::Data::PlayerLootBox>& lootBoxes);

private:
    void InjectView(PlayerLootboxPresenter& view) override;

    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<Services::ILootboxOpener> _lootboxOpener;
    Engine::Injected<Services::ILootboxIconConfiguration> _lootboxIconConfiguration;
    Engine::Injected<Services::IAdNetworkManager> _adManager;
};

}  // namespace Code::Meta
