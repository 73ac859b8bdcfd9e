#include "client/meta/farm/labels_clear_of_hud.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_queue.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Code::Meta {
namespace {

bool Meet(const Engine::Rect& a, const Engine::Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

Engine::Rect Grown(const Engine::Rect& rect, float by) {
    return {rect.Min - Engine::Vector2(by), rect.Max + Engine::Vector2(by)};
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

}  // namespace

void LabelsClearOfHud::Describe(Engine::Schema<LabelsClearOfHud>& schema) {
    schema.Field("_alsoOver", &LabelsClearOfHud::_alsoOver).Field("_margin", &LabelsClearOfHud::_margin);
}

std::vector<Engine::Rect> LabelsClearOfHud::HudRects() const {
    std::vector<const Engine::Node*> parts{&GetNode()};
    for (const auto& part : _alsoOver) {
        if (part && part->ActiveInHierarchy()) parts.push_back(part.Get());
    }
    std::vector<Engine::Rect> rects;
    for (const Engine::Node* part : parts) {
        for (const Engine::Graphic* graphic : part->GetComponentsInChildren<Engine::Graphic>()) {
            if (!graphic->Enabled() || Alpha(*graphic) <= 0) continue;
            const Engine::Rect rect = graphic->GetRectTransform().ScreenRect();
            if (!rect.IsEmpty()) rects.push_back(rect);
        }
    }
    return rects;
}

Engine::Rect LabelsClearOfHud::ScreenRectOf(const Engine::Sorted& label) {
    const Engine::Camera* camera = Engine::Camera::Main(label.GetWorld());
    if (!camera) return {};
    if (const auto* text = dynamic_cast<const Engine::WorldText*>(&label)) return text->ScreenRect(camera->View());
    const auto* canvas = dynamic_cast<const Engine::Canvas*>(&label);
    if (!canvas || !canvas->IsInWorld() || !canvas->IsRoot()) return {};
    return Engine::ScreenPlacement(label.GetNode(),
                                   camera->View())(Engine::RectTransform::Of(label.GetNode()).LocalRect());
}

std::vector<Engine::Sorted*> LabelsClearOfHud::Labels() const {
    const Engine::Node& farm = GetNode().GetScene()->Root();
    std::vector<Engine::Sorted*> labels;
    for (Engine::WorldText* text : farm.GetComponentsInChildren<Engine::WorldText>()) labels.push_back(text);
    for (Engine::Canvas* canvas : farm.GetComponentsInChildren<Engine::Canvas>()) {
        if (canvas->IsInWorld() && canvas->IsRoot()) labels.push_back(canvas);
    }
    // Those that something else has put away stay so.
    std::erase_if(labels, [this](const Engine::Sorted* label) {
        return !label->Enabled() &&
               std::ranges::none_of(_hidden, [label](const auto& hidden) { return hidden == label; });
    });
    return labels;
}

void LabelsClearOfHud::LateUpdate() {
    const std::vector<Engine::Rect> hud = HudRects();
    const float margin = _margin * GetWorld().System<Engine::Screen>().Size().y / Engine::Screen::kDesignSize.y;
    std::vector<Engine::Ref<Engine::Sorted>> covered;
    for (Engine::Sorted* label : Labels()) {
        const Engine::Rect rect = Grown(ScreenRectOf(*label), margin);
        const bool isCovered = std::ranges::any_of(hud, [&rect](const Engine::Rect& part) { return Meet(rect, part); });
        if (isCovered) covered.emplace_back(*label);
        if (label->Enabled() == isCovered) label->SetEnabled(!isCovered);
    }
    // One that has gone out of sight with its node, such as a plot's sign once it is built, comes back with it.
    for (const auto& label : std::exchange(_hidden, std::move(covered))) {
        if (label && !label->Enabled() && std::ranges::find(_hidden, label) == _hidden.end()) label->SetEnabled(true);
    }
}

void LabelsClearOfHud::OnDisable() {
    for (const auto& label : std::exchange(_hidden, {})) {
        if (label) label->SetEnabled(true);
    }
}

}  // namespace Code::Meta
