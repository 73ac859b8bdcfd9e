#include "client/meta/farm/labels_clear_of_hud.h"

#include <algorithm>

#include "client/meta/farm/zoom_steady_sign.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_queue.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Code::Meta {
namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

/// A sign pushed past a part of the display clears it by this many pixels, which rounding cannot undo.
constexpr float kClearance = 0.01f;

bool Meet(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

bool Within(const Rect& inner, const Rect& outer) {
    return glm::all(glm::greaterThanEqual(inner.Min, outer.Min - kClearance)) &&
           glm::all(glm::lessThanEqual(inner.Max, outer.Max + kClearance));
}

Rect Grown(const Rect& rect, float by) {
    return {rect.Min - Vector2(by), rect.Max + Vector2(by)};
}

Rect Shifted(const Rect& rect, Vector2 by) {
    return {rect.Min + by, rect.Max + by};
}

/// As drawn, through the groups above it.
float Alpha(const Engine::Graphic& graphic) {
    float alpha = graphic.GetColor().A;
    for (const Engine::Node* node = &graphic.GetNode(); node; node = node->Parent()) {
        const auto* group = node->GetComponent<Engine::CanvasGroup>();
        if (group && group->Enabled()) alpha *= group->Alpha();
    }
    return alpha;
}

/// Whether a node is drawn as part of a picture made by a group above it.
bool IsInGroup(const Engine::Node& node) {
    for (const Engine::Node* above = node.Parent(); above; above = above->Parent()) {
        const auto* group = above->GetComponent<Engine::SortingGroup>();
        if (group && group->Enabled()) return true;
    }
    return false;
}

/// The local position at which a node at `anchor` is drawn `shift` pixels away. Inside a group that is a step in the
/// group's picture; elsewhere a step across the view and up, which leaves its depth, and so the drawing order, alone.
Vector3 ShiftedOnScreen(const Engine::Node& node, Vector3 anchor, Vector2 shift, const Engine::Projection& view) {
    const Engine::Node* parent = node.Parent();
    if (parent && IsInGroup(node)) {
        const Engine::Affine toScreen = Engine::ScreenPlacement(*parent, view);
        if (!toScreen.IsInvertible()) return anchor;
        return anchor + Vector3(toScreen.Inverse().Direction(shift), 0);
    }
    if (view.Up.y == 0 || view.PixelsPerUnit == 0) return anchor;
    // Across by the view's right, and up by the world's, which also moves across as far as the view's right leans.
    const float rise = shift.y / (view.PixelsPerUnit * view.Up.y);
    const float across = shift.x / view.PixelsPerUnit - rise * view.Right.y;
    const Vector3 step = view.Right * across + Vector3(0, rise, 0);
    if (!parent) return anchor + step;
    return parent->InverseTransformPoint(parent->TransformPoint(anchor) + step);
}

}  // namespace

void LabelsClearOfHud::Describe(Engine::Schema<LabelsClearOfHud>& schema) {
    schema.Field("_alsoOver", &LabelsClearOfHud::_alsoOver)
        .Field("_margin", &LabelsClearOfHud::_margin)
        .Field("_reach", &LabelsClearOfHud::_reach);
}

std::vector<Rect> LabelsClearOfHud::HudRects() const {
    std::vector<const Engine::Node*> parts{&GetNode()};
    for (const auto& part : _alsoOver) {
        if (part && part->ActiveInHierarchy()) parts.push_back(part.Get());
    }
    std::vector<Rect> rects;
    for (const Engine::Node* part : parts) {
        for (const Engine::Graphic* graphic : part->GetComponentsInChildren<Engine::Graphic>()) {
            if (!graphic->Enabled() || Alpha(*graphic) <= 0) continue;
            const Rect rect = graphic->GetRectTransform().ScreenRect();
            if (!rect.IsEmpty()) rects.push_back(rect);
        }
    }
    return rects;
}

Rect LabelsClearOfHud::ScreenRectOf(const Engine::Sorted& drawn) {
    const Engine::Camera* camera = Engine::Camera::Main(drawn.GetWorld());
    if (!camera) return {};
    if (const auto* text = dynamic_cast<const Engine::WorldText*>(&drawn)) return text->ScreenRect(camera->View());
    if (const auto* picture = dynamic_cast<const Engine::SpriteRenderer*>(&drawn))
        return picture->ScreenRect(camera->View());
    const auto* canvas = dynamic_cast<const Engine::Canvas*>(&drawn);
    if (!canvas || !canvas->IsInWorld() || !canvas->IsRoot()) return {};
    return Engine::ScreenPlacement(drawn.GetNode(),
                                   camera->View())(Engine::RectTransform::Of(drawn.GetNode()).LocalRect());
}

// Into the screen first, then along each of the four directions in turn: past whatever taken rectangle it meets,
// until it meets none, leaves the screen or goes beyond reach. Of the places found, the nearest wins, and of equally
// near ones the first.
std::optional<Vector2> LabelsClearOfHud::FreePlace(const Rect& sign, std::span<const Rect> taken, const Rect& screen,
                                                   float reach) {
    if (sign.Width() > screen.Width() || sign.Height() > screen.Height()) return std::nullopt;
    const Vector2 inside = glm::max(screen.Min - sign.Min, Vector2(0)) + glm::min(screen.Max - sign.Max, Vector2(0));

    std::optional<Vector2> nearest;
    for (const Vector2 direction : {Vector2(0, 1), Vector2(0, -1), Vector2(-1, 0), Vector2(1, 0)}) {
        Vector2 shift = inside;
        // Each step passes one for good, so there are no more steps than there are rectangles.
        for (std::size_t step = 0; step <= taken.size(); ++step) {
            const Rect moved = Shifted(sign, shift);
            if (glm::length(shift) > reach || !Within(moved, screen)) break;
            const auto part = std::ranges::find_if(taken, [&moved](const Rect& other) { return Meet(moved, other); });
            if (part == taken.end()) {
                if (!nearest || glm::length(shift) < glm::length(*nearest)) nearest = shift;
                break;
            }
            const Vector2 past = direction.x + direction.y > 0 ? part->Max - moved.Min : part->Min - moved.Max;
            shift += glm::abs(direction) * past + direction * kClearance;
        }
    }
    return nearest;
}

void LabelsClearOfHud::OnCreate() {
    _sceneLoaded = GetWorld().SceneLoaded().Connect([this](Engine::Scene& /*scene*/) { _isGathered = false; });
}

void LabelsClearOfHud::Gather() {
    for (Sign& sign : _signs) PutBack(sign);
    _signs.clear();

    const Engine::Node& farm = GetNode().GetScene()->Root();
    std::vector<Engine::Sorted*> labels;
    for (Engine::WorldText* text : farm.GetComponentsInChildren<Engine::WorldText>(Engine::Include::Inactive))
        labels.push_back(text);
    for (Engine::Canvas* canvas : farm.GetComponentsInChildren<Engine::Canvas>(Engine::Include::Inactive)) {
        if (canvas->IsInWorld() && canvas->IsRoot()) labels.push_back(canvas);
    }
    for (Engine::Sorted* label : labels) SignOf(*label).Parts.push_back({.Drawn = *label, .IsLabel = true});
    for (Sign& sign : _signs) Furnish(sign);
    _isGathered = true;
}

LabelsClearOfHud::Sign& LabelsClearOfHud::SignOf(Engine::Sorted& label) {
    const Engine::Node& farm = GetNode().GetScene()->Root();
    Engine::Node* node = &label.GetNode();
    for (Engine::Node* above = node; above && above != &farm; above = above->Parent()) {
        if (above->GetComponent<ZoomSteadySign>()) {
            node = above;
            break;
        }
    }
    const auto known = std::ranges::find_if(_signs, [node](const Sign& sign) { return sign.Node == node; });
    if (known != _signs.end()) return *known;
    return _signs.emplace_back(Sign{.Node = *node, .Anchor = node->LocalPosition()});
}

void LabelsClearOfHud::Furnish(Sign& sign) {
    for (Engine::SpriteRenderer* picture :
         sign.Node->GetComponentsInChildren<Engine::SpriteRenderer>(Engine::Include::Inactive))
        sign.Parts.push_back({.Drawn = *picture});
    // What places it in the drawing order: its group, or else each of its pictures and words.
    if (auto* group = sign.Node->GetComponent<Engine::SortingGroup>()) {
        sign.Layered.emplace_back(*group);
        return;
    }
    for (Engine::Sorted* sorted : sign.Node->GetComponentsInChildren<Engine::Sorted>(Engine::Include::Inactive)) {
        if (sorted->GetSortingLayer() == Engine::SortingLayer::Standing) sign.Layered.emplace_back(*sorted);
    }
}

// The signs that are free where they stand keep their places; the others, in the order of the scene, each take the
// nearest place that is free of the display and of the signs placed before.
void LabelsClearOfHud::LateUpdate() {
    if (!_isGathered) Gather();
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    if (!camera) return;
    const Vector2 size = GetWorld().System<Engine::Screen>().Size();
    const Rect screen{{0, 0}, size};
    const float scale = size.y / Engine::Screen::kDesignSize.y;

    std::vector<Rect> taken = HudRects();
    const std::size_t hudParts = taken.size();
    std::vector<std::pair<Sign*, Rect>> crowded;
    for (Sign& sign : _signs) {
        const std::optional<Rect> rect = Measure(sign, screen, _margin * scale);
        if (!rect) continue;
        const std::span<const Rect> hud(taken.data(), hudParts);
        if (Within(*rect, screen) && std::ranges::none_of(hud, [&](const Rect& part) { return Meet(*rect, part); })) {
            SetHidden(sign, false);
            taken.push_back(*rect);
        } else {
            crowded.emplace_back(&sign, *rect);
        }
    }
    for (const auto& [sign, rect] : crowded) {
        const std::optional<Vector2> shift = FreePlace(rect, taken, screen, _reach * scale);
        SetHidden(*sign, !shift);
        if (!shift) continue;
        Move(*sign, *shift, camera->View());
        taken.push_back(Shifted(rect, *shift));
    }
}

std::optional<Rect> LabelsClearOfHud::Measure(Sign& sign, const Rect& screen, float margin) {
    if (!sign.Node) return std::nullopt;
    Return(sign);
    std::optional<Rect> around;
    bool hasLabel = false;
    for (Part& part : sign.Parts) {
        // One that has gone out of sight with its node, such as a plot's sign once it is built, comes back with it.
        if (part.Drawn && !part.Drawn->GetNode().ActiveInHierarchy()) SetHidden(part, false);
        if (!IsShown(part)) continue;
        const Rect rect = ScreenRectOf(*part.Drawn);
        if (rect.IsEmpty()) continue;
        around = around ? Rect{glm::min(around->Min, rect.Min), glm::max(around->Max, rect.Max)} : rect;
        hasLabel = hasLabel || part.IsLabel;
    }
    // One that is out of sight stays as it is.
    if (!hasLabel || !Meet(*around, screen)) {
        SetHidden(sign, false);
        return std::nullopt;
    }
    return Grown(*around, margin);
}

bool LabelsClearOfHud::IsShown(const Part& part) {
    // What something else has put away stays so.
    return part.Drawn && part.Drawn->GetNode().ActiveInHierarchy() && (part.Drawn->Enabled() || part.IsHidden);
}

void LabelsClearOfHud::SetHidden(Part& part, bool hidden) {
    if (part.IsHidden == hidden) return;
    part.IsHidden = hidden;
    part.Drawn->SetEnabled(!hidden);
}

void LabelsClearOfHud::SetHidden(Sign& sign, bool hidden) {
    for (Part& part : sign.Parts) {
        if (IsShown(part)) SetHidden(part, hidden);
    }
}

// Over what stands in front of its own place, which it may now be drawn across.
void LabelsClearOfHud::Move(Sign& sign, Vector2 shift, const Engine::Projection& view) {
    sign.Node->SetLocalPosition(ShiftedOnScreen(*sign.Node, sign.Anchor, shift, view));
    if (std::exchange(sign.IsMoved, true)) return;
    for (const auto& sorted : sign.Layered) {
        if (sorted) sorted->SetSortingLayer(Engine::SortingLayer::Overhead);
    }
}

void LabelsClearOfHud::Return(Sign& sign) {
    if (!sign.Node || !std::exchange(sign.IsMoved, false)) return;
    sign.Node->SetLocalPosition(sign.Anchor);
    for (const auto& sorted : sign.Layered) {
        if (sorted) sorted->SetSortingLayer(Engine::SortingLayer::Standing);
    }
}

void LabelsClearOfHud::PutBack(Sign& sign) {
    Return(sign);
    for (Part& part : sign.Parts) {
        if (part.Drawn) SetHidden(part, false);
    }
}

void LabelsClearOfHud::OnDisable() {
    for (Sign& sign : _signs) PutBack(sign);
}

}  // namespace Code::Meta
