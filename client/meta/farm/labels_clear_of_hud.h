#pragma once

#include <vector>

#include "engine/graphics/geometry.h"
#include "engine/scene/component.h"

namespace Engine {
class Sorted;
}

namespace Code::Meta {

/// Keeps the farm's own labels out from under the heads-up display and the walking hint. A label in the world, a text
/// or a small canvas such as a hint's pill, that would be drawn where any of the display's pictures or texts is shown,
/// is hidden until the camera brings it into the open again. It sits on the display's node: it runs after the camera
/// and the signs have moved for the frame, and it leaves every label shown when the display closes.
class LabelsClearOfHud final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LabelsClearOfHud>& schema);

    /// Where the display shows something now, on the screen.
    std::vector<Engine::Rect> HudRects() const;
    /// Where a label of the world is on the screen now, or an empty rectangle for what isn't a label.
    static Engine::Rect ScreenRectOf(const Engine::Sorted& label);
    /// The farm's labels that are shown now, this component's hiding aside.
    std::vector<Engine::Sorted*> Labels() const;

private:
    void LateUpdate() override;
    void OnDisable() override;

    /// Parts of other panels that lie over the farm as the display does, such as the walking hint.
    std::vector<Engine::Ref<Engine::Node>> _alsoOver;
    std::vector<Engine::Ref<Engine::Sorted>> _hidden;
    /// In pixels of the design size: a label this close to the display counts as under it.
    float _margin = 4;
};

}  // namespace Code::Meta
