/*
 * Flattens canvases into a list of items, then draws that list forwards or searches it backwards
 * for what the pointer hits. A canvas is laid out before Add walks it, because the walk copies the
 * rectangles as they stand. Add lets Restyle adjust the context, records the node's own items and
 * hands the context to AddChild, which applies the child's transform and calls Add again. The
 * context travels by value between nodes, so what one branch changes never reaches its siblings.
 */
#include "engine/ui/ui_tree.h"

#include <numbers>

#include "engine/graphics/render_queue.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace Engine {
namespace {

/// Sprite rigs and particles may stand on a screen canvas, where a world position is a screen point.
void DrawRenderers(Painter& painter, const Node& root, const Affine& parent, Include include) {
    RenderQueue queue;
    queue.Reset({.Forward = Vector3(0, -1, 1) / std::numbers::sqrt2_v<float>}, include);
    queue.Add(root, parent);
    queue.Draw(painter);
}

}  // namespace

UiTree UiTree::OnScreen(World& world) {
    UiTree tree;
    for (const Canvas* canvas : world.System<ScreenCanvases>().Enabled) {
        // A nested canvas is met on the walk from its root, where Restyle applies its sorting.
        if (!canvas->IsRoot()) continue;
        RectTransform& rect = RectTransform::Of(canvas->GetNode());
        rect.LayOut();
        const Affine toScreen = FlatTransform(canvas->GetNode());
        tree.Add(rect, {.ToScreen = toScreen, .Look = toScreen, .Order = canvas->SortingOrder(), .PixelExact = true});
    }
    tree.Sort();
    return tree;
}

UiTree UiTree::Everything(Node& root) {
    UiTree tree;
    for (const Canvas* canvas : root.GetComponentsInChildren<Canvas>(Include::Inactive)) {
        if (!canvas->IsRoot() || canvas->IsInWorld()) continue;
        RectTransform& rect = RectTransform::Of(canvas->GetNode());
        rect.LayOut(Include::Inactive);
        const Affine toScreen = FlatTransform(canvas->GetNode());
        tree.Add(rect, {.ToScreen = toScreen, .Look = toScreen, .PixelExact = true, .Everything = true});
    }
    return tree;
}

UiTree UiTree::InWorld(const Canvas& canvas, const Affine& toScreen) {
    UiTree tree;
    RectTransform& rect = RectTransform::Of(canvas.GetNode());
    rect.LayOut();
    tree.Add(rect, {.ToScreen = toScreen, .Look = toScreen, .Order = canvas.SortingOrder(), .InWorld = true});
    tree.Sort();
    return tree;
}

void UiTree::Draw(Painter& painter) const {
    const Rect outerClip = painter.Clip();
    for (const Item& item : _items) {
        painter.SetClip(outerClip.Intersection(item.In.Clip));
        painter.SetTint(item.In.Tint.WithAlpha(item.In.Tint.A * (item.Graphic ? item.Graphic->Opacity() : 1)));
        painter.SetPixelExact(item.In.PixelExact && item.Graphic);
        if (item.Kind == ItemKind::Graphic) item.Graphic->Draw(painter, item.In.Look, item.Area);
        if (item.Kind == ItemKind::Renderers) {
            DrawRenderers(painter, *item.Owner, item.In.Look,
                          item.In.Everything ? Include::Inactive : Include::ActiveOnly);
        }
    }
    // The caller's clip comes back, while the tint and pixel exactness are reset to plain values.
    painter.SetClip(outerClip);
    painter.SetTint({});
    painter.SetPixelExact(false);
}

Node* UiTree::HitTest(Vector2 point) const {
    const auto hit = std::find_if(_items.rbegin(), _items.rend(), [point](const Item& item) {
        const bool blocks = item.Kind == ItemKind::PointerArea || (item.Graphic && item.Graphic->BlocksPointer());
        // A transform flattened by a zero scale has no inverse, and such an item can't be hit.
        return blocks && item.In.SeesPointer && item.In.Clip.Contains(point) && item.In.ToScreen.IsInvertible() &&
               item.Area.Contains(item.In.ToScreen.Inverse()(point));
    });
    return hit == _items.rend() ? nullptr : hit->Owner;
}

void UiTree::Add(const RectTransform& rect, Context context) {
    if (!Restyle(rect, context)) return;

    Node& node = rect.GetNode();
    bool clips = rect._clip;
    for (const auto& component : node.Components()) {
        // The rectangle is neither drawn nor touched, and it is on every node here: it is spared the casts.
        if (component.get() == &rect || (!component->Enabled() && !context.Everything)) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            _items.push_back({ItemKind::Graphic, &node, graphic, rect._rect, context});
        } else if (const auto* handler = dynamic_cast<const IPointerHandler*>(component.get())) {
            _items.push_back({ItemKind::PointerArea, &node, nullptr, rect._rect, context});
            clips |= dynamic_cast<const ScrollView*>(handler) != nullptr;
        }
    }

    // Done after the node's own items are recorded, so the clip holds for what lies below and not
    // for the node itself.
    if (clips) context.Clip = context.Clip.Intersection(context.ToScreen(rect._rect));
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).ActiveSelf() || context.Everything) AddChild(node.Child(i), context);
    }
}

void UiTree::AddChild(Node& child, Context context) {
    const auto* rect = child.GetComponent<RectTransform>();
    // The walk stops at such a child. Its item carries the parent's context, because DrawRenderers
    // wants the transform of the parent.
    if (!rect) {
        // In the world, the camera draws them itself.
        if (!context.InWorld) _items.push_back({ItemKind::Renderers, &child, nullptr, {}, context});
        return;
    }
    const Affine local = FlatTransform(child);
    context.ToScreen = context.ToScreen * local;
    context.Look = context.Look * local;
    // A mirrored child, with a scale of -1, stays exact; a scale of 1.5 ends it for the child and
    // everything below.
    context.PixelExact &= glm::abs(Vector2(child.LocalScale())) == Vector2(1);
    Add(*rect, context);
}

bool UiTree::Restyle(const RectTransform& rect, Context& context) {
    for (const auto& component : rect.GetNode().Components()) {
        if (component.get() == &rect) continue;  // It styles nothing.
        if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            // Tested ahead of the general check for disabled components: a disabled canvas hides
            // its whole branch, whereas another disabled component is merely skipped.
            if (!canvas->Enabled() && !context.Everything) return false;
            if (canvas->OverrideSorting()) context.Order = canvas->SortingOrder();
        } else if (!component->Enabled()) {
            continue;
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
            context.Tint.A *= Clamp01(group->Alpha());
            // Once a group lets the pointer through, no group further down can undo it.
            context.SeesPointer &= group->BlocksPointer();
        } else if (const auto* control = dynamic_cast<const Control*>(component.get())) {
            const Control::Look look = control->CurrentLook();
            context.Tint = context.Tint * look.Tint;
            // Scales about the rectangle's centre: with the centre at 50 and a scale of 0.9 the
            // shift is 5, so 50 stays at 50 and 100 comes to 95.
            context.Look = context.Look * Affine::From(rect._rect.Center() * (1 - look.Scale), 0, Vector2(look.Scale));
            context.PixelExact &= look.Scale == 1;
        }
    }
    // A branch with no alpha left yields no items, so it stops no pointer either.
    return context.Tint.A > 0 || context.Everything;
}

void UiTree::Sort() {
    // Stable, so items of equal order keep the order of the walk: parents behind children, earlier
    // siblings behind later ones.
    std::ranges::stable_sort(_items, {}, [](const Item& item) { return item.In.Order; });
}

}  // namespace Engine
