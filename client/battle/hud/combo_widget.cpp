/*
 * Follows the combo service by polling it each Update. The container is shown while the combo is
 * above 0, and OnComboChanged redraws the number, fires the animator and raises the event when the
 * value differs from `_oldCombo`. The fill is redrawn on every Update while the widget is active.
 */
#include "client/battle/hud/combo_widget.h"

#include "client/battle/score/combo_service.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Battle {

void ComboWidget::ColorInfo::Describe(Engine::Schema<ColorInfo>& schema) {
    schema.Field("comboValue", &ColorInfo::ComboValue).Field("color", &ColorInfo::Color);
}

void ComboWidget::Describe(Engine::Schema<ComboWidget>& schema) {
    schema.Field("_comboContainer", &ComboWidget::_comboContainer)
        .Field("_comboText", &ComboWidget::_comboText)
        .Field("_label", &ComboWidget::_label)
        .Field("_fill", &ComboWidget::_fill)
        .Field("_animator", &ComboWidget::_animator)
        .Field("_colorInfos", &ComboWidget::_colorInfos)
        .Field("_onComboChanged", &ComboWidget::_onComboChanged)
        .Inject(&ComboWidget::_comboService);
}

void ComboWidget::OnCreate() {
    SetActive(false);
    for (const ColorInfo& info : _colorInfos) _colorByCombo.Add(info.ComboValue, info.Color);
}

void ComboWidget::Update() {
    const int combo = _comboService->ComboValue();
    if (_isActive != (combo > 0)) SetActive(combo > 0);
    if (!_isActive) return;

    if (combo != _oldCombo) OnComboChanged(combo);
    // The bar empties as the progress grows: a progress of 0.25 leaves it 0.75 full.
    _fill->SetFillAmount(1 - _comboService->FinishProgress());
}

void ComboWidget::SetActive(bool active) {
    _comboContainer->SetActive(active);
    _isActive = active;
    // Sets `_oldCombo` back to 0, so that the next combo counts as a change even if it starts at
    // the value the last one ended on.
    if (!active) OnComboChanged(0);
}

void ComboWidget::OnComboChanged(int combo) {
    // A combo without an entry keeps the colour already set: with entries for 5 and 10, a 7 that
    // follows a 5 stays in the colour of 5.
    if (const Engine::Color* color = _colorByCombo.Find(combo)) {
        _comboText->SetColor(*color);
        _label->SetColor(*color);
    }
    _comboText->SetText(fmt::format("x{}", _comboService->ComboValue()));
    _animator->SetTrigger(IncreaseT);
    _onComboChanged.Invoke();
    _oldCombo = combo;
}

}  // namespace Code::Battle
