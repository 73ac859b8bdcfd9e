#include "engine/graphics/fonts.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "base/errors.h"
#include "engine/graphics/utf8.h"

namespace Engine {
namespace {

struct Typeface {
    const char* File;
    /// Ems added to each side of every stroke, for a face whose boldest cut is too thin beside outlined art.
    float ExtraWeight;
};

constexpr Typeface kTypefaces[] = {
    {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", 0.02f},
    {"/usr/share/fonts/truetype/manrope/Manrope-Bold.ttf", 0},
    {"/usr/share/fonts/truetype/manrope/Manrope-ExtraBold.ttf", 0},
};

// The library measures in whole pixels, so it is asked about very large letters.
constexpr int kMeasuringSize = 1000;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

struct Library {
    Library() {
        if (TTF_Init() != 0) throw Base::Error(fmt::format("Cannot start the font library: {}", TTF_GetError()));
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

FontHandle OpenFile(const char* file) {
    FontHandle font(TTF_OpenFont(file, kMeasuringSize), TTF_CloseFont);
    if (!font) throw Base::Error(fmt::format("Cannot open the font {}: {}", file, TTF_GetError()));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// The visible part of a rendered letter, whose pen stood at column `pen.x` on top of row `pen.y`.
GlyphImage Crop(const SDL_Surface& surface, glm::ivec2 pen) {
    const auto alpha = [&](int x, int y) {
        return static_cast<std::uint8_t>(static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24);
    };
    glm::ivec2 first(surface.w, surface.h);
    glm::ivec2 last(-1);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alpha(x, y) == 0) continue;
            first = {std::min(first.x, x), std::min(first.y, y)};
            last = {std::max(last.x, x), y};
        }
    }
    if (last.x < 0) return {};

    GlyphImage glyph{Bitmap(last - first + 1), {first.x - pen.x, pen.y - first.y}};
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x)
            glyph.Pixels.At(x - first.x, y - first.y) = {255, 255, 255, alpha(x, y)};
    }
    return glyph;
}

bool IsInterior(const Bitmap& shape, int x, int y) {
    if (x == 0 || y == 0 || x == shape.Size().x - 1 || y == shape.Size().y - 1) return false;
    return std::min({shape.At(x - 1, y).A, shape.At(x + 1, y).A, shape.At(x, y - 1).A, shape.At(x, y + 1).A}) == 255;
}

/// Stamps a soft disc on every edge pixel, smaller where the pixel is only partly covered. Unlike stroking the
/// letter's contour, this leaves no holes in dots and tight corners. The result has a clear margin.
GlyphImage Spread(const GlyphImage& glyph, float radius) {
    const Bitmap& shape = glyph.Pixels;
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    GlyphImage grown{Bitmap(shape.Size() + 2 * margin, {255, 255, 255, 0}),
                     glyph.TopLeft + glm::ivec2(-margin, margin)};

    // How far inside the pen's disc each of the pixels around it lies, in steps of coverage.
    const int side = 2 * margin + 1;
    std::vector<int> depths;
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            depths.push_back(static_cast<int>(std::floor((radius - glm::length(glm::vec2(dx, dy))) * 255)));
        }
    }

    for (int y = 0; y < shape.Size().y; ++y) {
        for (int x = 0; x < shape.Size().x; ++x) {
            const std::uint8_t coverage = shape.At(x, y).A;
            if (coverage == 0) continue;
            const int reach = IsInterior(shape, x, y) ? 0 : margin - 1;
            for (int dy = -reach; dy <= reach; ++dy) {
                const int* depth = &depths[(dy + margin) * side + margin];
                Pixel* row = &grown.Pixels.At(x + margin, y + margin + dy);
                for (int dx = -reach; dx <= reach; ++dx) {
                    row[dx].A = static_cast<std::uint8_t>(std::clamp<int>(depth[dx] + coverage, row[dx].A, 255));
                }
            }
        }
    }
    return grown;
}

/// The letter at `size`, grown by `spread` and by its face's extra weight.
GlyphImage Grown(Font font, GlyphImage glyph, int size, float spread) {
    if (glyph.Pixels.Size().x == 0) return glyph;
    return Spread(glyph, spread + kTypefaces[static_cast<std::size_t>(font)].ExtraWeight * static_cast<float>(size));
}

}  // namespace

class Fonts::Face {
public:
    /// Each thread draws with a handle of its own: the library keeps a size and a cache in each.
    struct Pen {
        FontHandle Handle;
        int Size = kMeasuringSize;
    };

    explicit Face(const char* file) : _measuring(OpenFile(file)), _drawing{OpenFile(file)}, _aside{OpenFile(file)} {
        int top = 0;
        TTF_GlyphMetrics32(_measuring.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
        _capHeight = static_cast<float>(top) / kMeasuringSize;
    }

    float CapHeight() const { return _capHeight; }

    float Advance(char32_t letter, char32_t next) {
        const auto [entry, isNew] = _advances.try_emplace(static_cast<std::uint64_t>(letter) << 32 | next);
        if (isNew) {
            int advance = 0;
            TTF_GlyphMetrics32(_measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = static_cast<float>(advance + Kerning(letter, next)) / kMeasuringSize;
        }
        return entry->second;
    }

    GlyphImage Render(char32_t letter, int size) { return Render(_drawing, letter, size); }
    GlyphImage RenderAside(char32_t letter, int size) { return Render(_aside, letter, size); }

private:
    static GlyphImage Render(Pen& pen, char32_t letter, int size) {
        if (size != pen.Size) TTF_SetFontSize(pen.Handle.get(), pen.Size = size);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(pen.Handle.get(), letter, {255, 255, 255, 255}), SDL_FreeSurface);
        if (!surface) return {};

        // The pen is moved in from the surface's corner by whatever the letter sticks out to the left or the top.
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(pen.Handle.get(), letter, &left, nullptr, nullptr, &top, nullptr);
        return Crop(*surface, {std::max(0, -left), std::max(top, TTF_FontAscent(pen.Handle.get()))});
    }

    // These fonts keep their kerning where only whole-string shaping sees it. Ligatures are not kerning.
    int Kerning(char32_t letter, char32_t next) const {
        if (next == 0 || letter == next || letter == U'f') return 0;
        return Width({letter, next}) - Width({letter}) - Width({next}) + Width({});
    }

    /// Measured between two bars, so that overhangs do not count.
    int Width(const std::u32string& letters) const {
        int width = 0;
        TTF_SizeUTF8(_measuring.get(), Utf8::Encode(U'|' + letters + U'|').c_str(), &width, nullptr);
        return width;
    }

    Library _library;
    FontHandle _measuring;
    Pen _drawing;
    Pen _aside;
    float _capHeight = 0;
    std::unordered_map<std::uint64_t, float> _advances;
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

Fonts::Face& Fonts::Open(Font font) {
    const auto index = static_cast<std::size_t>(font);
    if (!_faces.at(index)) _faces[index] = std::make_unique<Face>(kTypefaces[index].File);
    return *_faces[index];
}

float Fonts::Advance(Font font, char32_t letter, char32_t next) {
    return Open(font).Advance(letter, next);
}

float Fonts::CapHeight(Font font) {
    return Open(font).CapHeight();
}

GlyphImage Fonts::Rasterize(Font font, char32_t letter, int size, float spread) {
    return Grown(font, Open(font).Render(letter, size), size, spread);
}

GlyphImage Fonts::RasterizeAside(Font font, char32_t letter, int size, float spread) {
    // Opening a face changes the library's list of them, which only one thread may do.
    Face& face = *_faces.at(static_cast<std::size_t>(font));
    return Grown(font, face.RenderAside(letter, size), size, spread);
}

}  // namespace Engine
