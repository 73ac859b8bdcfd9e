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
/// A sprite's place is handed out at once and its pixels are made at the end of the frame, all new sprites side by
/// side on several threads. Pictures asked for while preparing are made on other threads over the next frames instead,
/// and a frame that draws one before then waits for them. When the pages run out, the one unused for longest is
/// emptied.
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
    };

    struct Glyph {
        Atlas::Region Region;
        /// In pixels from the pen; empty for a blank.
        Rect Area;
    };

    explicit Atlas(Fonts& fonts);
    ~Atlas();

    /// Exactly `size` pixels (as far as a page allows), for what is drawn pixel for pixel.
    Region Exact(const Sprite& sprite, glm::ivec2 size);
    /// Sharp enough for `scale` screen pixels to a picture pixel. Sizes go in steps, and a zoom's worth of new sizes is
    /// spread over several frames, so that moving and zooming stay smooth.
    Region Scaled(const Sprite& sprite, float scale);
    Glyph Letter(Font font, char32_t letter, int size, float spread);

    /// Lifts the limit on rasterising until the end of this frame, for a still picture.
    void TakeTime();
    /// Until `EndPreparing`, sprites are rasterised ahead of need and off this thread, however much that takes.
    /// Letters are made at once.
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

    Region Reserve(glm::ivec2 size);

    /// `sprite` is that of a region that may be pending.
    const Region& Use(const Region& region, const Sprite* sprite = nullptr);
    int FreePage();
    void RunJobs();
    /// Queues the uploads of the prepared pictures that this frame draws or that are ready; with `all`, of every one.
    void HandOverPrepared(bool all);

    static constexpr std::int64_t kRefinedPixelsPerFrame = 200'000;
    static constexpr std::int64_t kPreparedPixelsPerFrame = 500'000;

    Fonts& _fonts;
    std::vector<Page> _pages;
    std::unordered_map<Sprite, std::vector<Region>, Sprite::Hash> _sprites;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;

    std::vector<Job> _jobs;
    std::vector<DrawList::Upload> _uploads;
    std::uint64_t _frame = 0;
    std::int64_t _pixelBudget = kRefinedPixelsPerFrame;

    /// What is being prepared, and what of it this frame draws.
    std::unique_ptr<Batch> _prepared;
    /// Handed over, and going once its threads have ended.
    std::unique_ptr<Batch> _finished;
    std::vector<std::pair<Sprite, glm::ivec2>> _pendingDrawn;
    bool _isPreparing = false;
};

}  // namespace Engine
