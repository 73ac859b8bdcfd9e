#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

/// A sprite in a rectangle, nine-sliced if it has a border. Without a sprite it is a box of its colour, and with no
/// colour either (that is, white) it shows nothing.
class Image final : public Graphic, public SpriteHolder {
public:
    /// How a sprite without a border meets a rectangle of another shape.
    enum class Fit { Contain, Cover, Stretch, Tile };

    static void Describe(Schema<Image>& schema);

    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    Vector2 ContentSize(std::optional<float> width) const override;
    void Draw(Painter& painter, const Affine& toScreen, const Rect& area) const override;

private:
    bool IsSliced() const { return GetSprite() && GetSprite().Border() != Insets(); }
    Rect Fitted(const Rect& area) const;

    Fit _fit = Fit::Contain;
    /// Units to a pixel of the sprite's border, its tiles and its own size.
    float _pixelSize = 1;
    float _fillAmount = 1;
    Fill::Direction _fillDirection = Fill::Direction::Right;
};

}  // namespace Engine
