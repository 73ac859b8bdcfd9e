#pragma once

#include <memory>
#include <string>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/geometry.h"

namespace Engine {

/// A shared handle to a vector picture, or to none. Cheap to copy; asking an empty handle about its picture throws.
class Sprite {
public:
    /// In the world, this many pixels of a picture make one unit.
    static constexpr float kPixelsPerUnit = 100;

    Sprite() = default;

    /// Reads an SVG document whose root has `width`, `height` and, optionally, `data-pivot` and `data-border`.
    static Sprite Parse(std::string name, std::string_view svg);
    /// The one sprite of an asset file, such as "art/ui/panel.svg".
    static Sprite Load(AssetStore& assets, const std::string& path);

    explicit operator bool() const { return _picture != nullptr; }
    friend bool operator==(const Sprite&, const Sprite&) = default;

    const std::string& Name() const;
    /// In the picture's own pixels.
    glm::vec2 Size() const;
    /// 0..1 from the lower left corner.
    glm::vec2 Pivot() const;
    /// The frame that keeps its size when the picture is stretched; zero if it has none.
    Insets Border() const;

    /// Safe on any thread. A document the rasteriser cannot read gives a transparent bitmap.
    Bitmap Rasterize(glm::ivec2 size) const;

    struct Hash {
        std::size_t operator()(const Sprite& sprite) const { return std::hash<const void*>()(sprite._picture.get()); }
    };

private:
    struct Picture;
    const Picture& Get() const;

    std::shared_ptr<const Picture> _picture;
};

/// The path of an SVG file, or null.
template <>
struct DataTraits<Sprite> {
    static void Read(const DataReader& reader, Sprite& sprite);
};

}  // namespace Engine
