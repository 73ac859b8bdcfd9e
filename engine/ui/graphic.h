#pragma once

#include "engine/graphics/appearance.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Something that is drawn in its node's rectangle while it is enabled.
class Graphic : public Component, public ColorHolder, public IContent {
public:
    static void Describe(Schema<Graphic>& schema);

    RectTransform& GetRectTransform() const { return RectTransform::Of(GetNode()); }

    /// Fades it without touching its colour.
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }
    /// Whether the pointer stops here; the nearest pointer handler at or above the node then gets it.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    virtual void Draw(Painter& painter, const Affine& toScreen, const Rect& area) const = 0;

private:
    float _opacity = 1;
    bool _blocksPointer = true;
};

}  // namespace Engine
