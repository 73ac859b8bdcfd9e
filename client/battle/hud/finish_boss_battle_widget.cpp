/*
 * Plays the win or the defeat animation with the selected character's portrait. Enabling the
 * component fires the reset trigger, and Play then fires the trigger for the outcome. Enable it
 * before calling Play, or the reset is triggered after the attack.
 */
#include "client/battle/hud/finish_boss_battle_widget.h"

#include "client/services/images/character_image_provider.h"
#include "client/services/stats/selected_character_provider.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Battle {

void FinishBossBattleWidget::Describe(Engine::Schema<FinishBossBattleWidget>& schema) {
    schema.Field("_animator", &FinishBossBattleWidget::_animator)
        .Field("_playerImage", &FinishBossBattleWidget::_playerImage)
        .Field("_bossImage", &FinishBossBattleWidget::_bossImage)
        .Inject(&FinishBossBattleWidget::_characterImageProvider, &FinishBossBattleWidget::_selectedCharacterProvider);
}

void FinishBossBattleWidget::OnEnable() {
    _animator->SetTrigger("Reset_t");
}

void FinishBossBattleWidget::Play(bool isWin) {
    // Looked up on each call, so the portrait follows the character selected at that moment.
    _playerImage->SetSprite(_characterImageProvider->GetLarge(_selectedCharacterProvider->SelectedCharacterId()));
    _animator->SetTrigger(isWin ? "WinAttack_t" : "DefeatAttack_t");
}

}  // namespace Code::Battle
