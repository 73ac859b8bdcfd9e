/*
 * Turns SVG text into shared pictures that can be rasterised at any size. Parsing splits the
 * document at the end of its root tag, reads size, pivot and border from the attributes, and keeps
 * the rest as text without a fixed output size. Rasterising puts a new root tag in front of that
 * text and hands it to SDL_image. Nothing writes to a picture after parsing, so copies of a sprite
 * share it.
 */
#include "engine/graphics/sprite.h"

#include <charconv>
#include <cstring>
#include <map>
#include <vector>

#include <SDL_image.h>
#include <fmt/format.h>

#include "base/errors.h"
#include "engine/data/asset_store.h"

namespace Engine {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

/// An SVG document split at the end of its root tag.
struct Document {
    std::map<std::string, std::string> Attributes;
    std::string Body;
};

// Walks the root tag attribute by attribute. A value ends at the kind of quote that opened it, so
// it may contain `>` or `/`. What precedes `<svg`, such as an XML declaration, is dropped, and a
// repeated attribute keeps its last value.
Document Split(std::string_view svg) {
    Document document;
    std::size_t at = svg.find("<svg");
    if (at == svg.npos) throw Base::FormatError("not an SVG document");

    for (at = svg.find_first_not_of(kSpace, at + 4); at != svg.npos && svg[at] != '>' && svg[at] != '/';) {
        const std::size_t open = svg.find_first_of("\"'", at);
        const std::size_t close = open == svg.npos ? open : svg.find(svg[open], open + 1);
        if (close == svg.npos) throw Base::FormatError("an attribute of <svg> is not closed");
        const std::string name(svg.substr(at, svg.find_first_of("= \t\r\n", at) - at));
        document.Attributes[name] = svg.substr(open + 1, close - open - 1);
        at = svg.find_first_not_of(kSpace, close + 1);
    }
    if (at == svg.npos) throw Base::FormatError("<svg> is not closed");
    // Starts with the `>` or `/` that ends the root tag, so attributes can be written directly
    // before it.
    document.Body = svg.substr(at);
    return document;
}

// Reading stops at the first thing that is not a finite number, and the count is checked
// afterwards: "64px" passes as the one number 64, while "64 32" or a missing attribute throws.
std::vector<float> Numbers(const Document& document, const std::string& attribute, std::size_t count) {
    std::vector<float> numbers;
    if (const auto found = document.Attributes.find(attribute); found != document.Attributes.end()) {
        const std::string& text = found->second;
        for (std::size_t at = text.find_first_not_of(" ,"); at != text.npos;) {
            float number = 0;
            const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
            if (error != std::errc() || !std::isfinite(number)) break;
            numbers.push_back(number);
            at = text.find_first_not_of(" ,", static_cast<std::size_t>(end - text.data()));
        }
    }
    if (numbers.size() != count) throw Base::FormatError(fmt::format("'{}' needs {} number(s)", attribute, count));
    return numbers;
}

}  // namespace

struct Sprite::Picture {
    std::string Name;
    glm::vec2 Size{0};
    glm::vec2 Pivot{0.5f};
    Insets Border;
    /// The document from its root's attributes on, less those that set the output size.
    std::string UnsizedSvg;
};

Sprite Sprite::Parse(std::string name, std::string_view svg) {
    Document document = Split(svg);
    auto picture = std::make_shared<Picture>();
    picture->Name = std::move(name);
    picture->Size = {Numbers(document, "width", 1)[0], Numbers(document, "height", 1)[0]};
    if (picture->Size.x <= 0 || picture->Size.y <= 0) throw Base::FormatError("'width' and 'height' must be positive");

    if (document.Attributes.contains("data-pivot")) {
        const auto pivot = Numbers(document, "data-pivot", 2);
        // The attribute counts pixels down from the top left, the stored pivot is a fraction up
        // from the lower left: "32 48" in a 64 by 64 picture becomes (0.5, 0.25).
        picture->Pivot = {pivot[0] / picture->Size.x, 1 - pivot[1] / picture->Size.y};
    }
    if (document.Attributes.contains("data-border")) {
        const auto border = Numbers(document, "data-border", 4);
        picture->Border = {border[0], border[1], border[2], border[3]};
    }

    // Without a view box, a new width and height would resize the canvas but not the drawing. One
    // that the document brings is kept.
    document.Attributes.try_emplace("viewBox", fmt::format("0 0 {} {}", picture->Size.x, picture->Size.y));
    for (const auto& [attribute, value] : document.Attributes) {
        // `Rasterize` writes these three itself, and an XML tag must not name an attribute twice.
        if (attribute == "width" || attribute == "height" || attribute == "preserveAspectRatio") continue;
        picture->UnsizedSvg += fmt::format(" {}=\"{}\"", attribute, value);
    }
    picture->UnsizedSvg += document.Body;

    Sprite sprite;
    sprite._picture = std::move(picture);
    return sprite;
}

Sprite Sprite::Load(AssetStore& assets, const std::string& path) {
    return *assets.Cached<Sprite>(path, [&] { return std::make_shared<Sprite>(Parse(path, assets.ReadFile(path))); });
}

const Sprite::Picture& Sprite::Get() const {
    if (!_picture) throw Base::InvalidOperationError("The sprite is empty");
    return *_picture;
}

const std::string& Sprite::Name() const {
    return Get().Name;
}
glm::vec2 Sprite::Size() const {
    return Get().Size;
}
glm::vec2 Sprite::Pivot() const {
    return Get().Pivot;
}
Insets Sprite::Border() const {
    return Get().Border;
}

Bitmap Sprite::Rasterize(glm::ivec2 size) const {
    // The loader's own sizing keeps the aspect ratio, which leaves a half-covered last row: a seam between tiles.
    const std::string svg =
        fmt::format(R"(<svg width="{}" height="{}" preserveAspectRatio="none"{})", size.x, size.y, Get().UnsizedSvg);
    // SDL reads `svg` in place, so the string must outlive the stream.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(source.get()),
                                                                           SDL_FreeSurface);

    Bitmap bitmap(size);
    // A failed or too small result leaves the bitmap as constructed; a larger one is cropped.
    if (!surface || surface->w < size.x || surface->h < size.y) return bitmap;
    for (int y = 0; y < size.y; ++y) {
        // Row by row, because `pitch` may exceed what the row's pixels take. The bytes are copied
        // raw, so `Pixel` has to match the surface's layout.
        const auto* row = static_cast<const char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::memcpy(&bitmap.At(0, y), row, static_cast<std::size_t>(size.x) * sizeof(Pixel));
    }
    return bitmap;
}

void DataTraits<Sprite>::Read(const DataReader& reader, Sprite& sprite) {
    // Emptied first, so that null, or a load that throws, leaves no earlier picture behind.
    sprite = {};
    if (reader.IsNull()) return;
    const std::string& path = reader.Text();
    reader.Attempt([&] { sprite = Sprite::Load(reader.Assets(), path); });
}

}  // namespace Engine
