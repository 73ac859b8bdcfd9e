/*
 * Shows what came out of opened loot boxes and offers to multiply it. The base panel takes the
 * result from its properties, controls the multiply button and calls `ShowItems`, which each
 * derived panel implements with its own presenter. A successful multiplication replaces the result
 * and calls `ShowItems` again, this time marked as multiplied.
 */
#include "client/meta/chests/chest_result_panels.h"

#include "client/meta/menu/locked_call.h"
#include "client/services/ads/ad_network_manager.h"
#include "client/services/economy/lootbox_opener.h"
#include "client/services/widgets/loot_box_item_collection_presenter.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Meta {

void ChestResultPanel::Describe(Engine::Schema<ChestResultPanel>& schema) {
    schema.Inherit<CustomPanelBase>()
        .Field("_getButton", &ChestResultPanel::_getButton)
        .Field("_multiplyButton", &ChestResultPanel::_multiplyButton)
        .Field("OnMultiply", &ChestResultPanel::OnMultiply)
        .Inject(&ChestResultPanel::_adManager, &ChestResultPanel::_lootboxOpener);
}

void ChestResultPanel::OnCreate() {
    CollectWith(*_getButton);
    _clicks += _multiplyButton->OnClick().Connect([this] { OnMultiplyButton(); });
}

// Lets derived panels add further buttons that close the panel just as `_getButton` does.
void ChestResultPanel::CollectWith(const Engine::Button& button) {
    _clicks += button.OnClick().Connect([this] { Close(); });
}

Base::Task<> ChestResultPanel::InitializeChild(Services::PanelProperties properties) {
    properties->TryGetValue(OPEN_SOURCE_PARAMETER, _sourceView);
    _result = properties->Get<Shared::Data::LootBoxOpenResult>(LOOTBOX_RESULT_PARAMETER);

    // Reset on each opening, or a panel used before would keep its multiply button hidden.
    _multiplyUsed = false;
    _multiplyButton->SetInteractable(true);
    // Sets the button for the present state, as the event below tells only of later changes.
    OnRewardReady();
    _adReady = _adManager->RewardedAdIsReadyEvent().Connect([this] { OnRewardReady(); });

    ShowItems(_result->Items, /*isMultiplied=*/false);
    return Base::Completed();
}

void ChestResultPanel::OnRewardReady() {
    _multiplyButton->GetNode().SetActive(!_multiplyUsed && IsRewardedAdReady(*_adManager));
}

Base::Task<> ChestResultPanel::OnMultiplyButton() {
    // Without an opener or a result there is nothing to multiply, so the panel logs which one is
    // missing and closes.
    if (!_lootboxOpener || !_result) {
        Base::Log::Error("[{}] lootbox {} is null!", GetType().Name, _lootboxOpener ? "result" : "opener");
        Close();
        co_return;
    }
    co_await LockedCall(*this, _multiplyButton, [this] { return Multiply(); });
}

Base::Task<> ChestResultPanel::Multiply() {
    auto multiplied = co_await _lootboxOpener->MultiplyLootbox(_result->MultiplyToken);
    // No new result leaves the first one on show and `_multiplyUsed` false, so the offer stands.
    if (!multiplied) co_return;

    _multiplyButton->GetNode().SetActive(false);
    _result = std::move(multiplied);
    // Keeps `OnRewardReady` from bringing the button back when another ad becomes ready.
    _multiplyUsed = true;
    ShowItems(_result->Items, /*isMultiplied=*/true);
    OnMultiply.Invoke();
}

void ChestOpenPanel::Describe(Engine::Schema<ChestOpenPanel>& schema) {
    schema.Inherit<ChestResultPanel>()
        .Field("_closeButton", &ChestOpenPanel::_closeButton)
        .Field("_lootBoxItemCollectionPresenter", &ChestOpenPanel::_lootBoxItemCollectionPresenter);
}

void ChestOpenPanel::OnCreate() {
    // The base call connects the collect and multiply buttons; without it only the close button
    // would work.
    ChestResultPanel::OnCreate();
    CollectWith(*_closeButton);
}

void ChestOpenPanel::ShowItems(const Items& items, bool /*isMultiplied*/) {
    _lootBoxItemCollectionPresenter->Set(items);
}

void MultiChestOpenPanel::Describe(Engine::Schema<MultiChestOpenPanel>& schema) {
    schema.Inherit<ChestResultPanel>()
        .Field("_getButton_2", &MultiChestOpenPanel::_getButton_2)
        .Field("_lootboxIcon", &MultiChestOpenPanel::_lootboxIcon)
        .Field("_lootBoxItemCollectionPresenter", &MultiChestOpenPanel::_lootBoxItemCollectionPresenter);
}

void MultiChestOpenPanel::OnCreate() {
    ChestResultPanel::OnCreate();
    CollectWith(*_getButton_2);
}

Base::Task<> MultiChestOpenPanel::InitializeChild(Services::PanelProperties properties) {
    // Read before the base call, which takes over the properties and already calls `ShowItems`,
    // where the id is needed.
    _lootboxId = properties->Get<int>(LOOTBOX_ID_PARAMETER);
    return ChestResultPanel::InitializeChild(std::move(properties));
}

void MultiChestOpenPanel::ShowItems(const Items& items, bool isMultiplied) {
    // The opening animation plays for the first result only; the multiplied items replace it
    // without one.
    _lootBoxItemCollectionPresenter->Set(items, _lootboxId, /*playAnimation=*/!isMultiplied);
}

}  // namespace Code::Meta
