/*
 * Turns float colours into bytes, and pixel grids into padded copies for texture filtering or into
 * PNG files. Pixels lie row by row without gaps, which lets rows be copied whole and neighbours be
 * reached by fixed offsets.
 */
#include "engine/graphics/bitmap.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>
#include <fmt/format.h>

#include "base/errors.h"

namespace Engine {
namespace {

std::uint8_t ToByte(float channel) {
    // Rounds to the nearest step, so 0.5 gives 128; NaN fails the comparison and becomes 0.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)};
}

Bitmap::Bitmap(glm::ivec2 size, Pixel fill) : _size(size), _pixels(static_cast<std::size_t>(size.x * size.y), fill) {}

Bitmap Bitmap::PaddedForFiltering() const {
    Bitmap padded(_size + 2);
    for (int y = 0; y < padded._size.y; ++y) {
        const Pixel* source = &At(0, std::clamp(y - 1, 0, _size.y - 1));
        std::copy_n(source, _size.x, &padded.At(1, y));
        padded.At(0, y) = source[0];
        padded.At(_size.x + 1, y) = source[_size.x - 1];
    }

    const int stride = padded._size.x;
    const int neighbours[] = {-1, 1, -stride, stride, -stride - 1, -stride + 1, stride - 1, stride + 1};
    for (int y = 1; y <= _size.y; ++y) {
        Pixel* pixel = &padded.At(1, y);
        for (const Pixel* end = pixel + _size.x; pixel != end; ++pixel) {
            if (pixel->A == 0) continue;
            for (const int offset : neighbours) {
                // Alpha stays 0, so a pixel coloured here is skipped when its turn comes and
                // colour spreads by one pixel only. The border keeps all eight offsets inside the
                // bitmap.
                if (pixel[offset].A == 0) pixel[offset] = {pixel->R, pixel->G, pixel->B, 0};
            }
        }
    }
    return padded;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels, so freeing it leaves them alone.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), _size.x, _size.y, 32,
                                           _size.x * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Base::Error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace Engine
