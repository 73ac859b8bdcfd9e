#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/sprite.h"

namespace Engine {

/// Keeps sprites and letters rasterised at the sizes in use, packed on shelves in a few texture pages.
///
/// What is drawn pixel for pixel gets its place at once and its pixels at the end of the frame, all new pictures side
/// by side on several threads. What moves or grows is made at a new size on a thread of its own instead, while the
/// nearest size stands in, or nothing shows until then if it has none. Pictures asked for while preparing are made on
/// other threads over the next frames; a pixel-exact one that a frame draws before then is waited for. A still
/// picture makes all it needs in its frame. When the pages run out, the one unused for longest is emptied.
class Atlas {
public:
    static constexpr int kBands = 12;

    struct Columns {
        std::int16_t Begin = 0;
        std::int16_t End = DrawList::kPageSize;
    };

    /// Where a picture lies; `Uv.Min` belongs to its lower left corner. What it covers is known from its second frame.
    struct Region {
        int Page = 0;
        Rect Uv;
        glm::ivec2 Size{0};
        bool Opaque = false;
        /// The columns with anything in them, for each of a few equal bands from the bottom up. Without a graphics
        /// card every pixel drawn costs time, transparent or not.
        std::array<Columns, kBands> Bands{};
        /// Its pixels are being made ahead of need.
        bool Pending = false;
        /// There is nothing to draw yet: it is being made elsewhere.
        bool IsComing = false;
    };

    struct Glyph {
        Atlas::Region Region;
        /// In pixels from the pen; empty for a blank.
        Rect Area;
    };

    /// Whether a frame waits for a letter that no other size can stand in for, or goes on without it.
    enum class Wait { Yes, No };

    explicit Atlas(Fonts& fonts);
    ~Atlas();

    /// Exactly `size` pixels (as far as a page allows), for what is drawn pixel for pixel.
    Region Exact(const Sprite& sprite, glm::ivec2 size);
    /// Sharp enough for `scale` screen pixels to a picture pixel, for what moves or grows. Sizes go in steps. While a
    /// new size is being made the nearest one stands in, and a sprite new to the atlas is not drawn, so that moving,
    /// zooming and new things showing stay smooth.
    Region Scaled(const Sprite& sprite, float scale);
    /// `spread` and the glyph's area are in pixels of `size`. A letter already made at a step or so from `size` stands
    /// in, scaled, while that size is being made.
    Glyph Letter(Font font, char32_t letter, int size, float spread, Wait wait = Wait::Yes);

    /// Makes every picture and letter of the rest of this frame at its own size and in the frame, for a still picture.
    void TakeTime();
    /// Until `EndPreparing`, sprites and letters are rasterised ahead of need and off this thread, however much that
    /// takes.
    void BeginPreparing();
    void EndPreparing();
    /// Until every prepared picture has gone out in a list.
    bool IsPreparing() const { return _prepared != nullptr; }
    /// Rasterises what the frame asked for and adds the new pixels to its list.
    void FinishFrame(DrawList& list);

private:
    struct Shelf {
        int Top = 0;
        int Height = 0;
        int Used = 0;
    };
    struct Page {
        std::optional<glm::ivec2> Allocate(glm::ivec2 size);

        std::vector<Shelf> Shelves;
        std::uint64_t LastUsed = 0;
    };
    struct Job {
        Engine::Sprite Sprite;
        std::size_t Upload = 0;
        glm::ivec2 Size{0};
    };
    struct Batch;
    class Refiner;

    Region Reserve(glm::ivec2 size);

    /// `sprite` is that of a region that may be pending.
    const Region& Use(const Region& region, const Sprite* sprite = nullptr);
    int FreePage();
    static void SortLargestFirst(std::vector<Job>& jobs);
    void RunJobs();
    /// The same letter at another size, scaled to this one.
    std::optional<Glyph> LetterStandIn(Font font, char32_t letter, int size, float spread);
    Glyph Placed(const GlyphImage& image, Bitmap padded);
    /// Places what the refiner has made.
    void HandOverRefined();
    /// Queues the uploads of the prepared pictures that this frame draws or that are ready; with `all`, of every one.
    void HandOverPrepared(bool all);

    static constexpr std::int64_t kPreparedPixelsPerFrame = 500'000;
    static constexpr std::int64_t kRefinedPixelsPerFrame = 500'000;

    Fonts& _fonts;
    std::vector<Page> _pages;
    std::unordered_map<Sprite, std::vector<Region>, Sprite::Hash> _sprites;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;

    std::vector<Job> _jobs;
    std::vector<DrawList::Upload> _uploads;
    std::uint64_t _frame = 0;
    bool _hasTime = false;

    /// What is being prepared, and what of it this frame draws.
    std::unique_ptr<Batch> _prepared;
    /// Handed over, and going once its threads have ended.
    std::unique_ptr<Batch> _finished;
    std::vector<std::pair<Sprite, glm::ivec2>> _pendingDrawn;
    bool _isPreparing = false;
    /// Last, so that its thread ends before the rest goes.
    std::unique_ptr<Refiner> _refiner;
};

}  // namespace Engine
