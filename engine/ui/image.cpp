#include "engine/ui/image.h"

#include "engine/data/schema.h"

namespace Engine {

void Image::Describe(Schema<Image>& schema) {
    schema.Inherit<Graphic>().Inherit<SpriteHolder>().Field("fit", &Image::_fit).Field("pixelSize", &Image::_pixelSize);
    schema.Field("fill", &Image::_fillAmount).Field("fillDirection", &Image::_fillDirection);
}

Vector2 Image::ContentSize(std::optional<float> width) const {
    if (!GetSprite()) return {0, 0};
    const Vector2 size = GetSprite().Size();
    return size * (width && !IsSliced() ? *width / size.x : _pixelSize);
}

void Image::Draw(Painter& painter, const Affine& toScreen, const Rect& area) const {
    const Sprite& sprite = GetSprite();
    if (!sprite && GetColor() == Color::White()) return;

    const Fill fill{_fillDirection, _fillAmount};
    if (IsSliced()) {
        // A sliced bar is made shorter, not cut, so that its end stays round.
        if (fill.IsRadial()) return painter.DrawSliced(sprite, toScreen, area, _pixelSize, GetColor(), fill);
        painter.DrawSliced(sprite, toScreen, fill.BarOf(area), _pixelSize, GetColor());
    } else if (_fit == Fit::Tile) {
        painter.DrawTiled(sprite, toScreen, area, _pixelSize, GetColor());
    } else {
        const Rect outerClip = painter.Clip();
        if (_fit == Fit::Cover) painter.SetClip(outerClip.Intersection(toScreen(area)));
        painter.DrawImage(sprite, toScreen, Fitted(area), GetColor(), fill);
        painter.SetClip(outerClip);
    }
}

Rect Image::Fitted(const Rect& area) const {
    if (!GetSprite() || _fit == Fit::Stretch) return area;
    const Vector2 ratio = area.Size() / GetSprite().Size();
    const float scale = _fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Rect::FromCenter(area.Center(), GetSprite().Size() * scale);
}

}  // namespace Engine
