#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/signal.h"
#include "engine/graphics/geometry.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Engine {
class Sorted;
struct Projection;
}  // namespace Engine

namespace Code::Meta {

/// Keeps the farm's own labels in view beside the heads-up display and the walking hint. A label in the world, a text
/// or a small canvas such as a hint's pill, moves with the sign that it is on, pictures and all: the nearest node above
/// it that keeps its size on the screen, or else its own node. A sign that would be drawn where any of the display's
/// pictures or texts is shown, or across an edge of the screen, is drawn at the nearest place that is free of the
/// display and of the other signs, straight up, down, left or right of its own and no further than `_reach`, and over
/// the world that it is then drawn across. Only when there is none is it hidden, until the camera brings it into the
/// open again. It sits on the display's node: it runs after the camera and the signs have moved for the frame, and it
/// puts every sign back and shows it when the display closes.
class LabelsClearOfHud final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LabelsClearOfHud>& schema);

    /// Where the display shows something now, on the screen.
    std::vector<Engine::Rect> HudRects() const;
    /// Where a label or a picture of the world is on the screen now, or an empty rectangle for what is neither.
    static Engine::Rect ScreenRectOf(const Engine::Sorted& drawn);
    /// How far to shift what covers `sign` on the screen so that it meets none of `taken` and lies within `screen`: the
    /// shortest such shift, no longer than `reach`, or none.
    static std::optional<Engine::Vector2> FreePlace(const Engine::Rect& sign, std::span<const Engine::Rect> taken,
                                                    const Engine::Rect& screen, float reach);

private:
    /// A label or a picture of a sign.
    struct Part {
        Engine::Ref<Engine::Sorted> Drawn;
        bool IsLabel = false;
        bool IsHidden = false;
    };
    /// What moves as one.
    struct Sign {
        Engine::Ref<Engine::Node> Node;
        Engine::Vector3 Anchor{0};
        std::vector<Part> Parts;
        /// What puts it in its place in the drawing order.
        std::vector<Engine::Ref<Engine::Sorted>> Layered;
        bool IsMoved = false;
    };

    void OnCreate() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// Finds the scene's labels: once, and again after a scene has loaded, which may have brought more.
    void Gather();
    /// The one that a label moves with, made for it if need be.
    Sign& SignOf(Engine::Sorted& label);
    /// Adds its pictures, and what decides its place in the drawing order.
    static void Furnish(Sign& sign);
    /// Where the sign would be on the screen at its own place, margin and all; none when it shows no label there, or is
    /// out of sight.
    std::optional<Engine::Rect> Measure(Sign& sign, const Engine::Rect& screen, float margin);
    static bool IsShown(const Part& part);
    static void SetHidden(Part& part, bool hidden);
    static void SetHidden(Sign& sign, bool hidden);
    static void Move(Sign& sign, Engine::Vector2 shift, const Engine::Projection& view);
    static void Return(Sign& sign);
    static void PutBack(Sign& sign);

    /// Parts of other panels that lie over the farm as the display does, such as the walking hint.
    std::vector<Engine::Ref<Engine::Node>> _alsoOver;
    /// In pixels of the design size: a sign this close to the display or to the screen's edge counts as under it.
    float _margin = 4;
    /// In pixels of the design size: how far from its own place a sign may be drawn and still be seen as its object's.
    float _reach = 160;

    std::vector<Sign> _signs;
    bool _isGathered = false;
    Base::Connection _sceneLoaded;
};

}  // namespace Code::Meta
