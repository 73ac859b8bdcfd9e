#pragma once

#include "engine/graphics/renderer.h"

namespace Engine {

/// The root of a user interface, on the screen or in the world. Disabling it hides all below it.
///
/// Screen canvases are drawn above the world, by their order. One in the world is sorted like a sprite, takes its size
/// from its `RectTransform`, and doesn't see the pointer. One inside another only hides or reorders its part.
class Canvas final : public Renderer {
public:
    enum class Space { Screen, World };

    static void Describe(Schema<Canvas>& schema);

    /// Whether a canvas inside another is sorted by its own order and not with its parent.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

    /// Screen pixels to a unit of a screen canvas.
    float ScaleFactor() const;

    /// Not inside another canvas.
    bool IsRoot() const;
    bool IsInWorld() const override { return _space == Space::World; }
    void Draw(Painter& painter, const Placement& placement) const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Space _space = Space::Screen;
    bool _overrideSorting = false;
};

/// Says how the canvas on its node grows with the window. Without one, 1280 by 720 units always fit.
class CanvasScaler final : public Component {
public:
    enum class ScreenMatchMode {
        MatchWidthOrHeight,
        /// The reference size always fits.
        Expand,
    };

    static void Describe(Schema<CanvasScaler>& schema);

    ScreenMatchMode Mode() const { return _mode; }
    /// 0 keeps the reference width, 1 the reference height.
    float Match() const { return _match; }
    void SetMatch(float match) { _match = match; }

private:
    friend class Canvas;

    std::optional<Vector2> _referenceSize;
    ScreenMatchMode _mode = ScreenMatchMode::Expand;
    float _match = 1;
};

/// Fades, locks or lets the pointer through everything on and below its node.
class CanvasGroup final : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    /// At 0 the pointer goes through too.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointer = true;
};

}  // namespace Engine
