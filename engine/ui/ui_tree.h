#pragma once

#include <vector>

#include "engine/graphics/painter.h"
#include "engine/scene/world.h"

namespace Engine {

class Canvas;
class Graphic;
class RectTransform;

struct ScreenCanvases final : ISystem {
    /// In the order they were enabled.
    std::vector<const Canvas*> Enabled;
};

/// What some canvases show at this moment, laid out and flattened from the back to the front. Not to be kept.
class UiTree {
public:
    static UiTree OnScreen(World& world);
    static UiTree InWorld(const Canvas& canvas, const Affine& toScreen);
    /// What the screen canvases at and below `root` hold, hidden parts and all, laid out as if they were shown: for
    /// rasterising their pictures ahead. Draw it with `Painter::SetDrawingHidden`.
    static UiTree Everything(Node& root);

    void Draw(Painter& painter) const;
    /// The front-most node that stops the pointer at `point`, or null.
    Node* HitTest(Vector2 point) const;

private:
    /// What a node inherits from those above it.
    struct Context {
        Affine ToScreen;
        /// `ToScreen` with the squeeze of pressed controls, which must not move their edge away from the pointer.
        Affine Look;
        Rect Clip{Vector2(-1e9f), Vector2(1e9f)};
        Color Tint;
        int Order = 0;
        bool PixelExact = false;
        bool SeesPointer = true;
        bool InWorld = false;
        /// Hidden parts count too.
        bool Everything = false;
    };

    enum class ItemKind { Graphic, PointerArea, Renderers };

    struct Item {
        ItemKind Kind;
        Node* Owner = nullptr;
        const Engine::Graphic* Graphic = nullptr;
        Rect Area;
        Context In;
    };

    void Add(const RectTransform& rect, Context context);
    void AddChild(Node& child, Context context);
    /// False when the node hides itself and all below it.
    static bool Restyle(const RectTransform& rect, Context& context);
    void Sort();

    std::vector<Item> _items;
};

}  // namespace Engine
