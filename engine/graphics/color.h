#pragma once

#include <algorithm>
#include <string_view>

#include "engine/data/data_reader.h"

namespace Engine {

/// Red, green, blue and opacity, nominally 0..1; values outside that range are clamped only when drawn.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#RRGGBB" or "#RRGGBBAA"; throws on anything else.
    static Color Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    friend constexpr Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
    friend constexpr bool operator==(Color, Color) = default;
};

/// `t` is clamped to 0..1.
constexpr Color Lerp(Color from, Color to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
            from.A + (to.A - from.A) * t};
}

template <>
struct DataTraits<Color> {
    static void Read(const DataReader& reader, Color& color);
};

}  // namespace Engine
