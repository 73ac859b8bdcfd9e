#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/services/panels/custom_panel_base.h"
#include "shared/model/catalogue/loot_boxes.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Code::Services {
class AnimatedLootBoxItemCollectionPresenter;
class IAdNetworkManager;
class ILootboxOpener;
class LootBoxItemCollectionPresenter;
}  // namespace Code::Services

namespace Code::Meta {

/// Shows what an opening gave, and offers once to multiply it for an ad.
class ChestResultPanel : public Services::CustomPanelBase {
public:
    /// An optional `std::string`: the panel that was current when the result arrived.
    static constexpr const char* OPEN_SOURCE_PARAMETER = "open_source";
    /// A `LootBoxOpenResult`.
    static constexpr const char* LOOTBOX_RESULT_PARAMETER = "lootbox_result_parameter";

    static void Describe(Engine::Schema<ChestResultPanel>& schema);

protected:
    using Items = std::vector<Shared::Data::GameItemInfo>;

    /// An override calls these.
    void OnCreate() override;
    Base::Task<> InitializeChild(Services::PanelProperties properties) override;

    virtual void ShowItems(const Items& items, bool isMultiplied) = 0;
    /// The reward is the player's already, so collecting only closes the panel.
    void CollectWith(const Engine::Button& button);

private:
    void OnClose() final { _adReady.Disconnect(); }

    void OnRewardReady();
    Base::Task<> OnMultiplyButton();
    Base::Task<> Multiply();

    Engine::Ref<Engine::Button> _getButton;
    Engine::Ref<Engine::Button> _multiplyButton;
    Engine::DataEvent<> OnMultiply;

    Engine::Injected<Services::IAdNetworkManager> _adManager;
    Engine::Injected<Services::ILootboxOpener> _lootboxOpener;

    bool _multiplyUsed = false;
    std::optional<Shared::Data::LootBoxOpenResult> _result;
    std::string _sourceView;
    Base::Connections _clicks;
    Base::Connection _adReady;
};

/// The result of one box, shown at once.
class ChestOpenPanel final : public ChestResultPanel {
public:
    static void Describe(Engine::Schema<ChestOpenPanel>& schema);

private:
    void OnCreate() override;
    void ShowItems(const Items& items, bool isMultiplied) override;

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Services::LootBoxItemCollectionPresenter> _lootBoxItemCollectionPresenter;
};

/// The result of several boxes of one kind, which pops in item by item.
class MultiChestOpenPanel final : public ChestResultPanel {
public:
    /// An `int`.
    static constexpr const char* LOOTBOX_ID_PARAMETER = "lootbox_id_parameter";

    static void Describe(Engine::Schema<MultiChestOpenPanel>& schema);

private:
    void OnCreate() override;
    Base::Task<> InitializeChild(Services::PanelProperties properties) override;
    void ShowItems(const Items& items, bool isMultiplied) override;

    Engine::Ref<Engine::Button> _getButton_2;
    Engine::Ref<Engine::Image> _lootboxIcon;
    Engine::Ref<Services::AnimatedLootBoxItemCollectionPresenter> _lootBoxItemCollectionPresenter;

    int _lootboxId = 0;
};

}  // namespace Code::Meta
