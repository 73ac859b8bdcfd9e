/*
 * Fills the card through a chain of lookups: the selected character gives the stage type, the type
 * gives the current stage number, and that number is the key to the NPC whose picture, name and
 * description are shown.
 */
#include "client/meta/widgets/npc_unlock_widget.h"

#include "client/services/images/character_image_provider.h"
#include "client/services/stages/current_stage_provider.h"
#include "client/services/stages/npc_info_provider.h"
#include "client/services/stats/selected_character_provider.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Meta {

void NpcUnlockWidget::Describe(Engine::Schema<NpcUnlockWidget>& schema) {
    schema.Field("_container", &NpcUnlockWidget::_container)
        .Field("_icon", &NpcUnlockWidget::_icon)
        .Field("_nameText", &NpcUnlockWidget::_nameText)
        .Field("_descriptionText", &NpcUnlockWidget::_descriptionText)
        .Field("_closeButton", &NpcUnlockWidget::_closeButton)
        .Inject(&NpcUnlockWidget::_currentStageProvider, &NpcUnlockWidget::_npcInfoProvider,
                &NpcUnlockWidget::_selectedCharacterProvider, &NpcUnlockWidget::_characterImageProvider);
}

void NpcUnlockWidget::OnCreate() {
    _closeClicked = _closeButton->OnClick().Connect([this] { Close(); });
}

void NpcUnlockWidget::Refresh() const {
    const int stage = _currentStageProvider->Get(_selectedCharacterProvider->StageType());
    const Services::NpcInfo* npc = _npcInfoProvider->TryGetByUnlockStage(stage);
    // Without an NPC the old picture and texts stay in place, which doesn't show because the
    // container is hidden below.
    if (npc) {
        _icon->SetSprite(_characterImageProvider->GetSmall(npc->CharacterId()));
        _nameText->SetText(npc->Name());
        _descriptionText->SetText(npc->Description());
    }
    // Set on both outcomes, so a card hidden at an earlier stage comes back when this one unlocks
    // somebody.
    _container->SetActive(npc != nullptr);
}

}  // namespace Code::Meta
