#pragma once

#include <array>
#include <memory>

#include "engine/graphics/bitmap.h"

namespace Engine {

enum class Font {
    Title,  ///< Round and friendly: headings and buttons.
    Body,   ///< Small print.
    Heavy,  ///< Numbers and names that must stand out over the world.
};

/// A letter's shape in white, placed by the offset of its top left corner from the pen (y up).
struct GlyphImage {
    Bitmap Pixels;
    glm::ivec2 TopLeft{0};
};

/// The typefaces, opened at first use. Measures are in ems and unhinted, so that text breaks and fits alike at every
/// window size, and with no window at all.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// How far the pen moves from the start of `letter` to the start of `next` (0 for none).
    float Advance(Font font, char32_t letter, char32_t next);
    float CapHeight(Font font);

    /// The letter at `size` pixels to the em, grown by `spread` pixels on all sides. Empty for a blank.
    GlyphImage Rasterize(Font font, char32_t letter, int size, float spread);
    /// Opens a face on this thread, for `RasterizeAside`.
    void Ready(Font font) { Open(font); }
    /// The same as `Rasterize`, for one other thread at a time, which has handles of its own. Only for a font that
    /// this thread has made ready.
    GlyphImage RasterizeAside(Font font, char32_t letter, int size, float spread);

private:
    class Face;
    Face& Open(Font font);

    std::array<std::unique_ptr<Face>, 3> _faces;
};

}  // namespace Engine
