#pragma once

#include <span>
#include <vector>

#include "engine/graphics/atlas.h"
#include "engine/graphics/text_layout.h"

namespace Engine {

/// The part of a picture that is shown: a bar growing in a direction, or a sector growing from twelve o'clock.
struct Fill {
    enum class Direction { Right, Left, Up, Down, Clockwise, CounterClockwise };

    bool IsRadial() const { return Towards == Direction::Clockwise || Towards == Direction::CounterClockwise; }
    /// The part of `area` that a bar covers.
    Rect BarOf(const Rect& area) const;

    Direction Towards = Direction::Right;
    float Amount = 1;
};

/// How letters are coloured; lengths are in the text's units.
struct TextPaint {
    Engine::Color Color;
    /// The width of the rim around the letters.
    float Outline = 0;
    /// How far below them the letters and their rim are repeated in the rim's colour.
    float Shadow = 0;
    Engine::Color OutlineColor{0.29f, 0.184f, 0.153f, 1};
};

/// Turns sprites and texts into a draw list. Every call takes a map from its own units to screen pixels (y up), and
/// costs next to nothing when the result would be out of sight. An empty sprite draws as plain colour.
class Painter {
public:
    Painter(DrawList& list, Atlas& atlas, glm::vec2 screenSize);

    /// Around its pivot, at `Sprite::kPixelsPerUnit`.
    void DrawSprite(const Sprite& sprite, const Affine& toScreen, Color color, Fill fill = {});
    /// Stretched over `area`.
    void DrawImage(const Sprite& sprite, const Affine& toScreen, const Rect& area, Color color, Fill fill = {});
    /// Stretched over `area` but for its border, of which a pixel takes `pixelSize` units.
    void DrawSliced(const Sprite& sprite, const Affine& toScreen, const Rect& area, float pixelSize, Color color,
                    Fill fill = {});
    /// Repeated over `area`, a pixel taking `pixelSize` units.
    void DrawTiled(const Sprite& sprite, const Affine& toScreen, const Rect& area, float pixelSize, Color color);
    void DrawText(const TextLayout& text, const Affine& toScreen, const TextPaint& paint);

    /// Nothing is drawn outside this rectangle of the screen.
    const Rect& Clip() const { return _clip; }
    void SetClip(const Rect& clip);

    /// Multiplies every colour.
    void SetTint(Color tint) { _tint = tint; }

    /// While set, upright pictures are moved onto whole pixels and rasterised for exactly their size. That is the
    /// sharpest way to show what stands still, and makes what moves or grows jitter.
    void SetPixelExact(bool exact) { _pixelExact = exact; }

    /// While set, what is out of sight, clipped or transparent is drawn too: for rasterising pictures and letters
    /// before they show.
    void SetDrawingHidden(bool hidden) { _drawingHidden = hidden; }

private:
    struct Shape;

    bool IsVisible(const Affine& toScreen, const Rect& area, float alpha) const;
    bool Snaps(const Affine& toScreen) const;
    Rect Snapped(const Affine& toScreen, const Rect& area) const;
    Atlas::Region RegionFor(const Sprite& sprite, const Affine& toScreen, glm::vec2 size);
    Shape ShapeOf(const Atlas::Region& region, const Affine& toScreen, const Rect& area, Color color, Fill fill) const;
    /// `glyphs` are those of the text's letters, in their order.
    void DrawLetters(const TextLayout& text, std::span<const Atlas::Glyph> glyphs, const Affine& toScreen, float texel,
                     Color color);
    void AddQuad(const Shape& shape, const Rect& area, const Rect& uv);

    DrawList& _list;
    Atlas& _atlas;
    glm::vec2 _screenSize;
    Rect _clip;
    Color _tint;
    bool _pixelExact = false;
    bool _drawingHidden = false;
    /// Room for the letters of one text, kept from text to text.
    std::vector<Atlas::Glyph> _letters;
};

}  // namespace Engine
