/*
 * Turns pictures and laid-out text into textured convex polygons for a draw list. The drawing
 * methods first ask `IsVisible`, then take regions from the atlas, and give up without drawing if
 * one is still coming. `ShapeOf` then gathers what the quads share, and `AddQuad` cuts each quad
 * to the fill and adds it. Clip, tint and the two flags persist between calls and are read as each
 * call is made, so they have to be set beforehand.
 */
#include "engine/graphics/painter.h"

#include <array>
#include <numbers>

namespace Engine {
namespace {

// Letters land between pixels. Drawn from twice the resolution, they stay evenly spaced and evenly sharp.
constexpr float kLetterDensity = 2;
// In pixels to the em. Larger text keeps this size and is magnified, as its `texel` grows instead.
constexpr float kLargestLetter = 256;
// In texels of the region's height; lower pictures are drawn as one quad.
constexpr int kLeastBandedHeight = 160;

/// A convex polygon: a rectangle that has been cut at most twice.
struct Polygon {
    // Corners run counter-clockwise from the lower left. `Cut` relies on neighbours in the array
    // being neighbours on the outline.
    explicit Polygon(const Rect& rect)
        : Points{rect.Min, {rect.Max.x, rect.Min.y}, rect.Max, {rect.Min.x, rect.Max.y}} {}

    /// Keeps the side of the line through `point` that `normal` points to.
    void Cut(glm::vec2 point, glm::vec2 normal) {
        // The points are overwritten while the old outline is still being read, hence the copy.
        const Polygon whole = *this;
        Count = 0;
        for (std::size_t i = 0; i < whole.Count; ++i) {
            const glm::vec2 from = whole.Points[i];
            const glm::vec2 to = whole.Points[(i + 1) % whole.Count];
            const float fromSide = glm::dot(from - point, normal);
            const float toSide = glm::dot(to - point, normal);
            // A corner exactly on the line is kept here and makes the product below zero, so it is
            // not added a second time as a crossing.
            if (fromSide >= 0) Points[Count++] = from;
            // With sides 3 and -1 the crossing lies 3 / 4 of the way along the edge. Opposite
            // signs keep the divisor from being zero.
            if (fromSide * toSide < 0) Points[Count++] = glm::mix(from, to, fromSide / (fromSide - toSide));
        }
    }

    // A cut through a convex outline adds at most one corner net, so two cuts of a rectangle need
    // at most six places.
    std::array<glm::vec2, 8> Points;
    std::size_t Count = 4;
};

/// The part of `area` between two bearings of `fill` around `center`, in turns and at most half a turn apart.
Polygon SectorOf(const Rect& area, glm::vec2 center, Fill fill, float from, float to) {
    const float handedness = fill.Towards == Fill::Direction::Clockwise ? 1 : -1;
    const auto onwards = [handedness](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        // The normal points the way the fill sweeps. Clockwise, bearing 0 gives (1, 0), which
        // keeps the right half, and a quarter turn gives (0, -1), which keeps the lower half.
        return glm::vec2(handedness * std::cos(angle), -std::sin(angle));
    };
    Polygon sector(area);
    sector.Cut(center, onwards(from));
    // Clockwise from 0 to 0.25, the second cut keeps what is above the centre, leaving the upper
    // right quarter. At half a turn both lines coincide and the first cut is enough.
    if (to - from < 0.5f) sector.Cut(center, -onwards(to));
    return sector;
}

// The exact comparison works because `Affine::From` writes true zeros when the angle is 0.
// Mirrored maps count as upright too.
bool IsUpright(const Affine& map) {
    return map.X.y == 0 && map.Y.x == 0;
}

float Largest(glm::vec2 vector) {
    return std::max(vector.x, vector.y);
}

}  // namespace

// The bar starts at the edge opposite to its direction: `Left` at 0.3 of an area from 0 to 10
// covers 7 to 10. `Amount` is not clamped here; `AddQuad` comes here only with amounts between 0
// and 1.
Rect Fill::BarOf(const Rect& area) const {
    switch (Towards) {
        case Direction::Left:
            return {area.At({1 - Amount, 0}), area.Max};
        case Direction::Up:
            return {area.Min, area.At({1, Amount})};
        case Direction::Down:
            return {area.At({0, 1 - Amount}), area.Max};
        default:
            return {area.Min, area.At({Amount, 1})};
    }
}

/// What the quads of one picture have in common.
struct Painter::Shape {
    DrawList::State State;
    Affine ToTarget;
    Pixel Tint;
    // The whole picture, against which the fill is measured, even where a quad is only a band or a
    // slice of it.
    Rect Area;
    Engine::Fill Fill;
};

Painter::Painter(DrawList& list, Atlas& atlas, glm::vec2 screenSize)
    : _list(list), _atlas(atlas), _screenSize(screenSize), _clip{{0, 0}, screenSize} {}

// Replaces the former clip instead of narrowing it. A rectangle off the screen leaves an empty
// clip, which hides everything unless `_drawingHidden` is set.
void Painter::SetClip(const Rect& clip) {
    _clip = clip.Intersection({{0, 0}, _screenSize});
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& toScreen, Color color, Fill fill) {
    // With no sprite there is no size to go by, so a unit square is used and the map's scale alone
    // sets the size.
    const Rect area = sprite ? Rect::AroundPivot(sprite.Pivot(), sprite.Size() / Sprite::kPixelsPerUnit)
                             : Rect::FromCenter({0, 0}, {1, 1});
    DrawImage(sprite, toScreen, area, color, fill);
}

void Painter::DrawImage(const Sprite& sprite, const Affine& toScreen, const Rect& area, Color color, Fill fill) {
    if (!IsVisible(toScreen, area, color.A)) return;
    // Snapping comes before the region is chosen, so that the picture is rasterised for the size
    // it will really cover.
    const Rect snapped = Snapped(toScreen, area);
    const Atlas::Region region = RegionFor(sprite, toScreen, snapped.Size());
    if (region.IsComing) return;
    const Shape shape = ShapeOf(region, toScreen, snapped, color, fill);
    // Turned bands would show cracks where a corner of one meets the edge of the next.
    if (region.Opaque || region.Size.y < kLeastBandedHeight || !IsUpright(toScreen))
        return AddQuad(shape, snapped, region.Uv);

    // Turns texel columns and band numbers into fractions of the picture: column 50 of 200 becomes
    // 0.25. The same fractions pick the place and the texture, so bands line up with the undivided
    // picture.
    const glm::vec2 grid(region.Size.x, Atlas::kBands);
    for (int band = 0; band < Atlas::kBands; ++band) {
        const glm::vec2 from = glm::max(glm::vec2(region.Bands[band].Begin, band) / grid, 0.0f);
        const glm::vec2 to = glm::min(glm::vec2(region.Bands[band].End, band + 1) / grid, 1.0f);
        AddQuad(shape, {snapped.At(from), snapped.At(to)}, {region.Uv.At(from), region.Uv.At(to)});
    }
}

void Painter::DrawSliced(const Sprite& sprite, const Affine& toScreen, const Rect& area, float pixelSize, Color color,
                         Fill fill) {
    if (!IsVisible(toScreen, area, color.A)) return;
    const Rect outer = Snapped(toScreen, area);

    // A border that does not fit shrinks as a whole, so that round corners stay round; in steps, to bound the number
    // of sizes that a growing bar is rasterised at.
    const Insets border = sprite.Border();
    // Above 1, the borders are wider together than the area on at least one axis. Borders of 20
    // units in 16 give 1.25, which the next line rounds up to about 1.297, so they shrink to about
    // 15.4 and fit.
    const float crowding = Largest(border.Total() * pixelSize / outer.Size());
    if (crowding > 1) pixelSize /= std::exp2(std::ceil(16 * std::log2(crowding)) / 16);

    const Atlas::Region region = RegionFor(sprite, toScreen, sprite.Size() * pixelSize);
    if (region.IsComing) return;
    const glm::vec2 texels = region.Size;
    glm::vec2 low = glm::vec2(border.Left, border.Bottom) / sprite.Size();
    glm::vec2 high = glm::vec2(border.Right, border.Top) / sprite.Size();
    glm::vec2 whole = sprite.Size() * pixelSize;
    // Cuts fall on whole texels, and `whole` becomes the rounded pixel size that `RegionFor` asks
    // for, so border texels are not smeared over pixels.
    if (Snaps(toScreen)) {
        low = glm::floor(low * texels) / texels;
        high = glm::floor(high * texels) / texels;
        whole = glm::round(whole * toScreen.Scale()) / toScreen.Scale();
    }

    // The borders are measured by `whole` and the ends by `outer`, so only the middle strips
    // stretch. A strip with no extent is dropped by `AddQuad`.
    const glm::vec2 cuts[] = {outer.Min, outer.Min + low * whole, outer.Max - high * whole, outer.Max};
    const glm::vec2 uvs[] = {region.Uv.Min, region.Uv.At(low), region.Uv.At(1.0f - high), region.Uv.Max};
    const Shape shape = ShapeOf(region, toScreen, outer, color, fill);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddQuad(shape, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                    {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Affine& toScreen, const Rect& area, float pixelSize, Color color) {
    if (!IsVisible(toScreen, area, color.A)) return;
    // Plain colour needs no repeating: one tile as large as the area gives a single quad.
    const glm::vec2 tile = sprite ? sprite.Size() * pixelSize : area.Size();
    const Atlas::Region region = RegionFor(sprite, toScreen, tile);
    if (region.IsComing) return;
    const Shape shape = ShapeOf(region, toScreen, area, color, {});

    // Brings the clip into the area's units, to visit only tiles near it. With tiles of 10 from 0
    // and 25 to 42 visible, `first` is 2 and `end` is 5.
    const Rect visible = area.Intersection(toScreen.Inverse()(_clip));
    const glm::ivec2 first = glm::floor((visible.Min - area.Min) / tile);
    const glm::ivec2 end = glm::ceil((visible.Max - area.Min) / tile);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Rect cell =
                area.Intersection({area.Min + glm::vec2(x, y) * tile, area.Min + glm::vec2(x + 1, y + 1) * tile});
            // Tiles at the right and upper edges may be cut short. A cell 4 wide of a tile of 10
            // shows the first 0.4 of the texture, not all of it squeezed.
            AddQuad(shape, cell, {region.Uv.Min, region.Uv.At(cell.Size() / tile)});
        }
    }
}

void Painter::DrawText(const TextLayout& text, const Affine& toScreen, const TextPaint& paint) {
    // Half an em more on each side, for ink that reaches past the layout's bounds.
    const Rect reach = Rect::FromCenter(text.Bounds.Center(), text.Bounds.Size() + text.Size);
    if (text.Glyphs.empty() || !IsVisible(toScreen, reach, paint.Color.A)) return;

    const bool snaps = Snaps(toScreen);
    const float wanted = std::clamp(text.Size * Largest(toScreen.Scale()) * kLetterDensity, 4.0f, kLargestLetter);
    // Unless the text snaps, sizes go down to the nearest third of an octave, so growing text
    // needs only a few of them: 60 becomes 51.
    const auto size = static_cast<int>(std::round(snaps ? wanted : std::exp2(std::floor(3 * std::log2(wanted)) / 3)));
    // Units of the text per rasterised pixel. It turns the outline's width into pixels and, later,
    // glyph areas back into units.
    const float texel = text.Size / static_cast<float>(size);

    // What stands still is read at once; what moves or grows may show a frame or two late, but whole, with no gaps
    // where its letters are still being made. The shadow takes the rim's letters.
    const Atlas::Wait wait = snaps ? Atlas::Wait::Yes : Atlas::Wait::No;
    _letters.clear();
    bool isWhole = true;
    const auto takeLetters = [&](float spread) {
        for (const TextLayout::Glyph& letter : text.Glyphs) {
            // This reference is good only until the next `emplace_back`, which may move the
            // letters.
            const Atlas::Glyph& glyph =
                _letters.emplace_back(_atlas.Letter(text.Font, letter.Letter, size, spread / texel, wait));
            // The loop goes on after a missing letter, so that one call asks for all of them.
            isWhole &= !glyph.Region.IsComing;
        }
    };
    // The rim has to be taken first: the spans below find it at the front of `_letters` and the
    // fill at the back.
    if (paint.Outline > 0) takeLetters(paint.Outline);
    takeLetters(0);
    if (!isWhole) return;

    const std::span<const Atlas::Glyph> letters(_letters);
    const std::span<const Atlas::Glyph> fill = letters.last(text.Glyphs.size());
    const std::span<const Atlas::Glyph> rim = paint.Outline > 0 ? letters.first(text.Glyphs.size()) : fill;
    // The rim fades along with the letters.
    const Color rimColor = paint.OutlineColor.WithAlpha(paint.OutlineColor.A * paint.Color.A);
    // Painted from back to front: shadow, rim, letters. The offset is applied before the map, so
    // it scales and turns with the text.
    if (paint.Shadow != 0) DrawLetters(text, rim, toScreen * Affine{.Origin = {0, -paint.Shadow}}, texel, rimColor);
    if (paint.Outline > 0) DrawLetters(text, rim, toScreen, texel, rimColor);
    DrawLetters(text, fill, toScreen, texel, paint.Color);
}

void Painter::DrawLetters(const TextLayout& text, std::span<const Atlas::Glyph> glyphs, const Affine& toScreen,
                          float texel, Color color) {
    const bool snaps = Snaps(toScreen);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Atlas::Glyph& glyph = glyphs[i];
        // Blanks have nothing to draw but keep their place, so that `i` still finds the right pen.
        if (glyph.Area.IsEmpty()) continue;
        Affine fromPen = toScreen * Affine::From(text.Glyphs[i].Pen, 0, {texel, texel});
        // Only the height is rounded: the baseline sits on a whole pixel, while letters keep their
        // fractions sideways and so their spacing.
        if (snaps) fromPen.Origin.y = std::round(fromPen.Origin.y);
        AddQuad(ShapeOf(glyph.Region, fromPen, glyph.Area, color, {}), glyph.Area, glyph.Region.Uv);
    }
}

bool Painter::IsVisible(const Affine& toScreen, const Rect& area, float alpha) const {
    // Holds even when drawing hidden things. Later steps divide by the area's size and invert the
    // map, so each drawing method has to pass here first.
    if (area.IsEmpty() || !toScreen.IsInvertible()) return false;
    return _drawingHidden || (alpha * _tint.A > 0 && !toScreen(area).Intersection(_clip).IsEmpty());
}

bool Painter::Snaps(const Affine& toScreen) const {
    return _pixelExact && IsUpright(toScreen);
}

Rect Painter::Snapped(const Affine& toScreen, const Rect& area) const {
    if (!Snaps(toScreen)) return area;
    // The size is rounded apart from the position, or a sliding picture would keep changing size by a pixel.
    const Rect pixels = toScreen(area);
    // Unlike `round`, this takes halves upwards on both sides of zero, so a sliding picture moves
    // in even steps. Pixels 10.4 to 13.1 become 10 to 13.
    const glm::vec2 corner = glm::floor(pixels.Min + 0.5f);
    return toScreen.Inverse()(Rect{corner, corner + glm::max(glm::round(pixels.Size()), 1.0f)});
}

/// The texture for showing the whole of `sprite` at `size` units.
Atlas::Region Painter::RegionFor(const Sprite& sprite, const Affine& toScreen, glm::vec2 size) {
    if (!sprite) return {.Page = DrawList::kNoPage, .Opaque = true};
    const glm::vec2 pixels = size * toScreen.Scale();
    const glm::vec2 scale = pixels / sprite.Size();
    // The rasteriser gives strokes one width in all directions, so a distorted picture is stretched as a texture.
    const bool undistorted = std::abs(scale.x - scale.y) < 0.1f * scale.x;
    // Factors of 1 and 1.05 count as undistorted, 1 and 1.2 do not. `Scaled` gets one factor for
    // both axes, the larger.
    return Snaps(toScreen) && undistorted ? _atlas.Exact(sprite, glm::round(pixels))
                                          : _atlas.Scaled(sprite, Largest(scale));
}

Painter::Shape Painter::ShapeOf(const Atlas::Region& region, const Affine& toScreen, const Rect& area, Color color,
                                Fill fill) const {
    // The tint has to come before the test for opacity, as a faded tint makes an opaque picture
    // translucent.
    color = color * _tint;
    // The target's y runs down: on a screen 720 high, 700 becomes 20. Clip and map are both
    // flipped, so that they still agree.
    const Affine flip{.Y = {0, -1}, .Origin = {0, _screenSize.y}};
    return {{region.Page, region.Opaque && color.A >= 1, flip(_clip)}, flip * toScreen, Pixel::From(color), area, fill};
}

void Painter::AddQuad(const Shape& shape, const Rect& area, const Rect& uv) {
    // Written as a negation so that a NaN amount draws nothing either.
    if (area.IsEmpty() || !(shape.Fill.Amount > 0)) return;
    const auto add = [&](const Polygon& polygon) {
        std::array<DrawList::Vertex, 8> vertices;
        for (std::size_t i = 0; i < polygon.Count; ++i) {
            const glm::vec2 point = polygon.Points[i];
            // Texture coordinates follow from the place within the uncut quad, so a fill uncovers
            // the picture instead of squeezing it.
            vertices[i] = {shape.ToTarget(point), uv.At((point - area.Min) / area.Size()), shape.Tint};
        }
        _list.Add(shape.State, {vertices.data(), polygon.Count});
    };

    const float amount = shape.Fill.Amount;
    if (amount >= 1) {
        add(Polygon(area));
    } else if (shape.Fill.IsRadial()) {
        add(SectorOf(area, shape.Area.Center(), shape.Fill, 0, std::min(amount, 0.5f)));
        // A sector beyond half a turn is not convex, so it is drawn as two: 0.7 gives 0 to 0.5 and
        // 0.5 to 0.7.
        if (amount > 0.5f) add(SectorOf(area, shape.Area.Center(), shape.Fill, 0.5f, amount));
    } else if (const Rect bar = area.Intersection(shape.Fill.BarOf(shape.Area)); !bar.IsEmpty()) {
        // With a bar from 0 to 30, a quad from 20 to 40 keeps 20 to 30, and one from 40 to 60 is
        // left out.
        add(Polygon(bar));
    }
}

}  // namespace Engine
