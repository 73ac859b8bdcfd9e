/*
 * Turns the outcome of an opening into a result panel and then refreshes the chest panels that are
 * open. The result travels to the panel as named parameters, together with the name of the panel
 * that was current before. A multiplied result opens nothing here and only refreshes the shop.
 */
#include "client/meta/chests/lootbox_processor.h"

#include "client/meta/chests/chest_panel.h"
#include "client/meta/chests/chest_result_panels.h"
#include "client/meta/shop/chest_shop_panel.h"
#include "client/services/panels/panel_controller.h"
#include "engine/engine.h"

namespace Code::Meta {

namespace {

using Shared::Data::LootBoxOpenResult;

// Call this before opening the result panel, as it records whichever panel is current at that
// moment.
Services::PanelParameters ResultParameters(const Services::IPanelController& panels, const LootBoxOpenResult& result) {
    return {{ChestResultPanel::LOOTBOX_RESULT_PARAMETER, result},
            {ChestResultPanel::OPEN_SOURCE_PARAMETER, panels.GetCurrentPanelName()}};
}

// Visits the panels in the order of the template arguments, and skips one that is null or not
// opened.
template <class... Panels>
void RefreshIfOpen(Services::IPanelController& panels) {
    const auto refresh = [](auto* panel) {
        if (panel && panel->IsOpened()) panel->Refresh();
    };
    (refresh(panels.Get<Panels>()), ...);
}

}  // namespace

void LootboxProcessor::Describe(Engine::Schema<LootboxProcessor>& schema) {
    schema.Inject(&LootboxProcessor::_panelController);
}

void LootboxProcessor::OnLootBoxOpen(const LootBoxOpenResult& openResult) {
    _panelController->Open<ChestOpenPanel>(/*isInStack=*/true, ResultParameters(*_panelController, openResult));
    RefreshIfOpen<ChestShopPanel, ChestPanel>(*_panelController);
}

void LootboxProcessor::OnLootboxMultiply(const LootBoxOpenResult& /*openResult*/) {
    RefreshIfOpen<ChestShopPanel>(*_panelController);
}

void LootboxProcessor::OnMultiLootBoxOpen(int lootboxId, const LootBoxOpenResult& openResult) {
    Services::PanelParameters parameters = ResultParameters(*_panelController, openResult);
    // The box id is added only for several boxes, whose panel takes it as a parameter of its own.
    parameters.Add(MultiChestOpenPanel::LOOTBOX_ID_PARAMETER, lootboxId);
    _panelController->Open<MultiChestOpenPanel>(/*isInStack=*/true, std::move(parameters));
    RefreshIfOpen<ChestShopPanel, ChestPanel>(*_panelController);
}

}  // namespace Code::Meta
