/*
 * Scales, lays out and draws canvases. Each one lays out its node on creation; afterwards only a
 * root canvas outside the world does so, in every late update. Nested canvases leave drawing to
 * others, and enabled canvases outside the world are listed in ScreenCanvases.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

namespace Engine {

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Inherit<Sorted>().Field("space", &Canvas::_space).Field("overrideSorting", &Canvas::_overrideSorting);
}

float Canvas::ScaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    const Vector2 reference = scaler ? scaler->_referenceSize.value_or(Screen::kDesignSize) : Screen::kDesignSize;
    const Vector2 ratio = GetWorld().System<Screen>().Size() / reference;
    if (!scaler || scaler->Mode() == CanvasScaler::ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    // Blends the two ratios geometrically: with ratios 2 and 1, a match of 0 gives 2, 1 gives 1,
    // and 0.5 gives about 1.41. Expand would take the smaller, 1.
    return std::pow(ratio.x, 1 - scaler->Match()) * std::pow(ratio.y, scaler->Match());
}

void Canvas::Draw(Painter& painter, const Placement& placement) const {
    if (IsRoot()) UiTree::InWorld(*this, placement.ToScreen).Draw(painter);
}

void Canvas::OnCreate() {
    // Hidden parts too: a component may note a position in its own creation callback.
    RectTransform::Of(GetNode()).LayOut(Include::Inactive);
}

void Canvas::OnEnable() {
    if (!IsInWorld()) GetWorld().System<ScreenCanvases>().Enabled.push_back(this);
}

void Canvas::OnDisable() {
    // Erases without asking IsInWorld; a canvas that was never listed is simply not found.
    std::erase(GetWorld().System<ScreenCanvases>().Enabled, this);
}

void Canvas::LateUpdate() {
    if (IsRoot() && !IsInWorld()) RectTransform::Of(GetNode()).LayOut();
}

bool Canvas::IsRoot() const {
    // Starts at the parent, since a search from this node would find the canvas itself.
    return !GetNode().Parent() || !GetNode().Parent()->GetComponentInParent<Canvas>();
}

void CanvasScaler::Describe(Schema<CanvasScaler>& schema) {
    schema.Field("referenceSize", &CanvasScaler::_referenceSize);
    schema.Field("mode", &CanvasScaler::_mode).Field("match", &CanvasScaler::_match);
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::_alpha).Field("interactable", &CanvasGroup::_interactable);
    schema.Field("blocksPointer", &CanvasGroup::_blocksPointer);
    schema.Method("SetAlpha", &CanvasGroup::SetAlpha).Method("SetInteractable", &CanvasGroup::SetInteractable);
}

}  // namespace Engine
