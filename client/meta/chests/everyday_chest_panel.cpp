/*
 * Runs one opening through a locked call on the button and closes the panel if that call yields
 * true. Otherwise the panel stays open.
 */
#include "client/meta/chests/everyday_chest_panel.h"

#include "client/meta/menu/locked_call.h"
#include "client/services/economy/lootbox_opener.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Meta {

void EverydayChestPanel::Describe(Engine::Schema<EverydayChestPanel>& schema) {
    schema.Inherit<CustomPanelBase>()
        .Field("_open", &EverydayChestPanel::_open)
        .Inject(&EverydayChestPanel::_lootboxOpener);
}

void EverydayChestPanel::OnCreate() {
    _clicked = _open->OnClick().Connect([this] { OpenChest(); });
}

void EverydayChestPanel::OnOpen() {
    // Each opening of the panel starts with a live button, whatever state the last one left it in.
    _open->SetInteractable(true);
}

Base::Task<> EverydayChestPanel::OpenChest() {
    if (co_await LockedCall(*this, _open, [this] { return _lootboxOpener->OpenEverydayLootbox(); })) Close();
}

}  // namespace Code::Meta
