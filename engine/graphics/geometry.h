#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace Engine {

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    glm::vec2 Total() const { return {Left + Right, Top + Bottom}; }
    friend bool operator==(const Insets&, const Insets&) = default;
};

/// An axis-aligned rectangle, y up: `Min` is its lower left corner.
struct Rect {
    glm::vec2 Min{0};
    glm::vec2 Max{0};

    static Rect FromCenter(glm::vec2 center, glm::vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    /// A rectangle of `size` whose point `pivot` (0..1 from the lower left) is the origin.
    static Rect AroundPivot(glm::vec2 pivot, glm::vec2 size) { return {-pivot * size, (1.0f - pivot) * size}; }

    glm::vec2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    glm::vec2 Center() const { return (Min + Max) / 2.0f; }
    /// The point that lies `fraction` of the way from `Min` to `Max`.
    glm::vec2 At(glm::vec2 fraction) const { return Min + fraction * Size(); }
    bool IsEmpty() const { return !(Max.x > Min.x && Max.y > Min.y); }

    bool Contains(glm::vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Shrunk(const Insets& by) const {
        return {Min + glm::vec2(by.Left, by.Bottom), Max - glm::vec2(by.Right, by.Top)};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A map of the plane, given by where it takes the two unit vectors and the origin.
struct Affine {
    glm::vec2 X{1, 0};
    glm::vec2 Y{0, 1};
    glm::vec2 Origin{0};

    /// Scales, then turns counter-clockwise, then moves to `position`.
    static Affine From(glm::vec2 position, float degrees, glm::vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sine = std::sin(glm::radians(degrees));
        const float cosine = std::cos(glm::radians(degrees));
        return {glm::vec2(cosine, sine) * scale.x, glm::vec2(-sine, cosine) * scale.y, position};
    }

    glm::vec2 Direction(glm::vec2 vector) const { return X * vector.x + Y * vector.y; }
    glm::vec2 operator()(glm::vec2 point) const { return Origin + Direction(point); }
    /// The axis-aligned bounds of the mapped rectangle.
    Rect operator()(const Rect& rect) const {
        return Rect::FromCenter((*this)(rect.Center()), glm::abs(X) * rect.Width() + glm::abs(Y) * rect.Height());
    }
    /// The map that applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), (*this)(inner.Origin)};
    }

    bool Mirrors() const { return Determinant() < 0; }
    /// How much it stretches each of the two axes.
    glm::vec2 Scale() const { return {glm::length(X), glm::length(Y)}; }
    bool IsInvertible() const { return std::isnormal(Determinant()); }
    Affine Inverse() const {
        Affine inverse{glm::vec2(Y.y, -X.y) / Determinant(), glm::vec2(-Y.x, X.x) / Determinant()};
        inverse.Origin = -inverse.Direction(Origin);
        return inverse;
    }

private:
    float Determinant() const { return X.x * Y.y - X.y * Y.x; }
};

}  // namespace Engine
