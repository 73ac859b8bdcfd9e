/*
 * Lays out a strip of stages around the current one. StageWidget::Refresh reads the current stage
 * number, then counts down from it through the finished cells and up through the coming ones. For
 * each stage shown, SetStage looks up a boss and an NPC picture and passes them to the cell's
 * StagePresenter, where an empty sprite means that there is none.
 */
#include "client/meta/widgets/stage_widget.h"

#include "client/services/images/character_image_provider.h"
#include "client/services/stages/boss_info_provider.h"
#include "client/services/stages/current_stage_provider.h"
#include "client/services/stages/npc_info_provider.h"
#include "client/services/stages/stage_info_provider.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Meta {

void StagePresenter::Describe(Engine::Schema<StagePresenter>& schema) {
    schema.Field("_backImage", &StagePresenter::_backImage)
        .Field("_stageNumber", &StagePresenter::_stageNumber)
        .Field("_bossContainer", &StagePresenter::_bossContainer)
        .Field("_bossIcon", &StagePresenter::_bossIcon)
        .Field("_unlockNpcIcon", &StagePresenter::_unlockNpcIcon)
        .Field("_bossColor", &StagePresenter::_bossColor)
        .Field("_npcColor", &StagePresenter::_npcColor);
}

void StagePresenter::Set(int stageNumber, const Engine::Sprite& bossIcon, const Engine::Sprite& npc) const {
    if (npc) _backImage->SetColor(_npcColor);
    // Comes after the NPC colour so that the boss colour wins on a stage that has both.
    if (bossIcon) _backImage->SetColor(_bossColor);
    _stageNumber->SetText(std::to_string(stageNumber));
    _bossContainer->SetActive(static_cast<bool>(bossIcon));
    _bossIcon->SetSprite(bossIcon);
    _unlockNpcIcon->SetSprite(npc);
    _unlockNpcIcon->GetNode().SetActive(static_cast<bool>(npc));
}

void StageWidget::Describe(Engine::Schema<StageWidget>& schema) {
    schema.Field("_currentStage", &StageWidget::_currentStage)
        .Field("_finishStages", &StageWidget::_finishStages)
        .Field("_nextStages", &StageWidget::_nextStages)
        .Inject(&StageWidget::_currentStageProvider, &StageWidget::_stageInfoProvider, &StageWidget::_bossInfoProvider,
                &StageWidget::_characterImageProvider, &StageWidget::_npcInfoProvider);
}

void StageWidget::Refresh(Services::StageType type) const {
    const int current = _currentStageProvider->Get(type);
    SetStage(current, *_currentStage, type);
    RefreshFinishStages(current, type);
    RefreshNextStages(current, type);
}

// Stage numbers start at 1, so cells that would fall below it are hidden. With current stage 3 and
// four cells, the first two show 2 and 1, and the other two, at 0 and -1, hide their parents.
void StageWidget::RefreshFinishStages(int currentStageNumber, Services::StageType type) const {
    int number = currentStageNumber;
    for (const auto& presenter : _finishStages) {
        if (--number > 0) {
            SetStage(number, *presenter, type);
        } else {
            presenter->GetNode().Parent()->SetActive(false);
        }
    }
}

void StageWidget::RefreshNextStages(int currentStageNumber, Services::StageType type) const {
    int number = currentStageNumber;
    // Counts up before use, so with current stage 3 the first cell shows 4.
    for (const auto& presenter : _nextStages) SetStage(++number, *presenter, type);
}

void StageWidget::SetStage(int stageNumber, const StagePresenter& presenter, Services::StageType type) const {
    presenter.Set(stageNumber, BossIcon(stageNumber, type), NpcIcon(stageNumber));
    // Needed because an earlier refresh at a lower stage may have hidden this cell's parent.
    presenter.GetNode().Parent()->SetActive(true);
}

Engine::Sprite StageWidget::BossIcon(int stageNumber, Services::StageType type) const {
    const Services::IStageInfo* stage = _stageInfoProvider->TryGet(type, stageNumber);
    // A stage without info, or with a boss id of 0 or less, has no boss. The cell still shows its
    // number.
    if (!stage || stage->BossId() <= 0) return {};

    const Services::IBossInfo* boss = _bossInfoProvider->Get(stage->BossId());
    return boss ? boss->Icon() : Engine::Sprite();
}

// The lookup takes no stage type, so a given stage number yields the same NPC in every type.
Engine::Sprite StageWidget::NpcIcon(int stageNumber) const {
    const Services::NpcInfo* npc = _npcInfoProvider->TryGetByUnlockStage(stageNumber);
    return npc ? _characterImageProvider->GetSmall(npc->CharacterId()) : Engine::Sprite();
}

}  // namespace Code::Meta
