#pragma once

#include <string_view>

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

constexpr Color Lerp(Color from, Color to, float t) {
    return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
            from.A + (to.A - from.A) * t};
}

}  // namespace Engine
