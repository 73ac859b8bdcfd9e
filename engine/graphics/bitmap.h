#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/graphics/color.h"

namespace Engine {

/// A colour as stored: a byte a channel, alpha not multiplied in.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    static Pixel From(Color color);
    friend bool operator==(Pixel, Pixel) = default;
};

/// Pixels in memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = {});

    glm::ivec2 Size() const { return _size; }
    Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return _pixels[Index(x, y)]; }
    const std::vector<Pixel>& Pixels() const { return _pixels; }

    /// A copy that can be filtered without fringes: one pixel larger on every side, the edge repeated, and each
    /// transparent pixel coloured like a visible neighbour.
    Bitmap PaddedForFiltering() const;

    void SavePng(const std::filesystem::path& file) const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * _size.x + x); }

    glm::ivec2 _size{0};
    std::vector<Pixel> _pixels;
};

}  // namespace Engine
