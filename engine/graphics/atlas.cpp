#include "engine/graphics/atlas.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
#include <variant>

#include <sys/resource.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr int kPageSize = DrawList::kPageSize;
constexpr int kLargestSide = kPageSize - 2;
constexpr std::size_t kPagesKept = 8;
/// Starting and joining a thread takes longer than rasterising fewer.
constexpr std::size_t kPixelsWorthAThread = 40'000;

// Texture pixels to a screen pixel. Below the first a picture blurs, above the second its thin lines flicker.
constexpr float kLeastDensity = 1.0f;
constexpr float kMostDensity = 1.9f;
// New pictures leave room to zoom in a little before the next is needed.
constexpr float kFreshDensity = 1.1f;

glm::ivec2 FitPage(glm::vec2 size) {
    const float shrink = std::min(1.0f, kLargestSide / std::max(size.x, size.y));
    return glm::clamp(glm::ivec2(glm::round(size * shrink)), 1, kLargestSide);
}

void MeasureCoverage(const Bitmap& padded, Atlas::Region& region) {
    const glm::ivec2 size = region.Size;
    region.Opaque = std::ranges::all_of(padded.Pixels(), [](Pixel pixel) { return pixel.A == 255; });
    for (int band = 0; band < Atlas::kBands; ++band) {
        // Filtering spreads a pixel over its neighbours, so one more row and column counts on each side.
        const int top = size.y * (Atlas::kBands - band - 1) / Atlas::kBands;
        const int bottom = std::min(size.y * (Atlas::kBands - band) / Atlas::kBands + 2, size.y + 1);
        int first = size.x + 1;
        int last = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = 1; x < first; ++x) first = padded.At(x, y).A != 0 ? x : first;
            for (int x = size.x; x > last; --x) last = padded.At(x, y).A != 0 ? x : last;
        }
        region.Bands[band] = {static_cast<std::int16_t>(first - 2), static_cast<std::int16_t>(last + 1)};
    }
}

/// What was measured apart, for the region that shows the pixels.
void TakeCoverage(Atlas::Region& region, const Atlas::Region& measured) {
    region.Opaque = measured.Opaque;
    region.Bands = measured.Bands;
}

/// The sprite at the region's size, padded for filtering; measures the region's coverage too.
Bitmap Rasterized(const Sprite& sprite, Atlas::Region& region) {
    Bitmap pixels = sprite.Rasterize(region.Size).PaddedForFiltering();
    MeasureCoverage(pixels, region);
    return pixels;
}

/// Not for a blank, nor for a letter larger than a page.
bool HasRoomFor(const GlyphImage& letter) {
    const glm::ivec2 pixels = letter.Pixels.Size();
    return pixels.x > 0 && std::max(pixels.x, pixels.y) <= kLargestSide;
}

Bitmap PaddedLetter(const GlyphImage& letter) {
    return HasRoomFor(letter) ? letter.Pixels.PaddedForFiltering() : Bitmap();
}

std::uint16_t Quarters(float spread) {
    return static_cast<std::uint16_t>(std::lround(spread * 4));
}

std::uint64_t LetterKey(Font font, char32_t letter, int size, float spread) {
    return static_cast<std::uint64_t>(font) << 56 | static_cast<std::uint64_t>(size) << 40 |
           static_cast<std::uint64_t>(Quarters(spread)) << 24 | letter;
}

void LowerThisThreadsPriority() {
    // Behind the frames and whatever else the machine is doing.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
}

}  // namespace

/// Makes sprites and letters on a thread of its own: what frames wait for first, then what is asked for ahead of need.
class Atlas::Refiner {
public:
    struct SpriteOrder {
        Engine::Sprite Sprite;
        glm::ivec2 Size{0};
        Bitmap Pixels;
        /// For the coverage of what is made.
        Region Made;
    };
    struct LetterOrder {
        std::uint64_t Key = 0;
        Engine::Font Font{};
        char32_t Letter = 0;
        int Size = 0;
        float Spread = 0;
        GlyphImage Made;
        Bitmap Padded;
    };
    using Order = std::variant<SpriteOrder, LetterOrder>;

    explicit Refiner(Fonts& fonts) : _fonts(fonts) {}

    /// Does nothing if it was asked for already, but for moving it to the front when a frame now waits for it.
    void Ask(Order order, bool isAhead = false) {
        const auto [asked, isNew] = _asked.try_emplace(KeyOf(order), isAhead);
        if (!isNew && (isAhead || !asked->second)) return;
        {
            const std::scoped_lock lock(_mutex);
            if (!isNew) {
                asked->second = false;
                const auto ahead =
                    std::ranges::find_if(_ahead, [&](const Order& queued) { return KeyOf(queued) == asked->first; });
                if (ahead == _ahead.end()) return;
                _urgent.push_back(std::move(*ahead));
                _ahead.erase(ahead);
                return;
            }
            (isAhead ? _ahead : _urgent).push_back(std::move(order));
        }
        _wanted.notify_one();
        if (!_thread.joinable()) _thread = std::jthread(std::bind_front(&Refiner::Run, this));
    }

    /// What is made, first come first, with at least one order and at most about `pixels`.
    std::vector<Order> TakeMade(std::int64_t pixels) {
        std::vector<Order> taken;
        {
            const std::scoped_lock lock(_mutex);
            while (!_made.empty() && (taken.empty() || pixels > 0)) {
                pixels -= PixelsOf(_made.front());
                taken.push_back(std::move(_made.front()));
                _made.pop_front();
            }
        }
        for (const Order& made : taken) _asked.erase(KeyOf(made));
        return taken;
    }

private:
    /// A sprite and its size, or a letter's key.
    struct Key {
        friend bool operator==(const Key&, const Key&) = default;
        struct Hash {
            std::size_t operator()(const Key& key) const {
                return Sprite::Hash()(key.Sprite) ^
                       std::hash<std::uint64_t>()(key.Letter ^ static_cast<std::uint64_t>(key.Size.x) << 32 ^
                                                  static_cast<std::uint64_t>(key.Size.y));
            }
        };

        Engine::Sprite Sprite;
        glm::ivec2 Size{0};
        std::uint64_t Letter = 0;
    };

    static Key KeyOf(const Order& order) {
        if (const auto* sprite = std::get_if<SpriteOrder>(&order)) return {sprite->Sprite, sprite->Size};
        return {.Letter = std::get<LetterOrder>(order).Key};
    }

    static std::int64_t PixelsOf(const Order& order) {
        if (const auto* sprite = std::get_if<SpriteOrder>(&order)) return sprite->Size.x * sprite->Size.y;
        const glm::ivec2 size = std::get<LetterOrder>(order).Made.Pixels.Size();
        return size.x * size.y;
    }

    void Make(Order& order) {
        if (auto* sprite = std::get_if<SpriteOrder>(&order)) {
            sprite->Made.Size = sprite->Size;
            sprite->Pixels = Rasterized(sprite->Sprite, sprite->Made);
        } else {
            auto& letter = std::get<LetterOrder>(order);
            letter.Made = _fonts.RasterizeAside(letter.Font, letter.Letter, letter.Size, letter.Spread);
            letter.Padded = PaddedLetter(letter.Made);
        }
    }

    void Run(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // Once stopped, what is still queued is left unmade.
        while (_wanted.wait(lock, stop, [this] { return !_urgent.empty() || !_ahead.empty(); }) &&
               !stop.stop_requested()) {
            std::deque<Order>& queue = _urgent.empty() ? _ahead : _urgent;
            Order order = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            Make(order);
            lock.lock();
            _made.push_back(std::move(order));
        }
    }

    Fonts& _fonts;
    /// Asked for and not yet taken, and whether only ahead of need; only for the thread that asks.
    std::unordered_map<Key, bool, Key::Hash> _asked;

    std::mutex _mutex;
    std::condition_variable_any _wanted;
    std::deque<Order> _urgent;
    std::deque<Order> _ahead;
    std::deque<Order> _made;
    /// Last, so that it ends before the rest goes.
    std::jthread _thread;
};

/// Pictures rasterised on threads of their own while frames go on, and handed over a few at a time.
struct Atlas::Batch {
    enum State { Queued, Taken, Made };

    /// False if another thread has it.
    bool TryMake(std::size_t job) {
        int queued = Queued;
        if (!States[job].compare_exchange_strong(queued, Taken)) return false;
        Coverage[job].Size = Jobs[job].Size;
        Uploads[Jobs[job].Upload].Pixels = Rasterized(Jobs[job].Sprite, Coverage[job]);
        States[job] = Made;
        return true;
    }

    std::vector<Job> Jobs;
    std::vector<DrawList::Upload> Uploads;
    /// For each job, as for the following.
    std::vector<Region> Coverage;
    std::unique_ptr<std::atomic<int>[]> States;
    std::vector<bool> IsHandedOver;
    std::size_t Left = 0;
    std::atomic<std::size_t> Next = 0;
    std::atomic<std::size_t> Running = 0;
    /// Last, so that they are stopped and joined before the rest goes.
    std::vector<std::jthread> Threads;
};

Atlas::Atlas(Fonts& fonts) : _fonts(fonts), _refiner(std::make_unique<Refiner>(fonts)) {}

Atlas::~Atlas() = default;

std::optional<glm::ivec2> Atlas::Page::Allocate(glm::ivec2 size) {
    for (Shelf& shelf : Shelves) {
        const bool suits = size.y <= shelf.Height && shelf.Height <= size.y * 3 / 2 + 8;
        if (!suits || shelf.Used + size.x > kPageSize) continue;
        shelf.Used += size.x;
        return glm::ivec2(shelf.Used - size.x, shelf.Top);
    }
    const int top = Shelves.empty() ? 0 : Shelves.back().Top + Shelves.back().Height;
    if (top + size.y > kPageSize) return std::nullopt;
    Shelves.push_back({top, std::min((size.y + 7) / 8 * 8, kPageSize - top), size.x});
    return glm::ivec2(0, top);
}

Atlas::Region Atlas::Exact(const Sprite& sprite, glm::ivec2 size) {
    size = FitPage(glm::max(size, 1));
    for (const Region& region : _sprites[sprite]) {
        if (region.Size == size) return Use(region, &sprite);
    }
    Region region = Reserve(size);
    if (_isPreparing) {
        region.Pending = true;
        _prepared->Jobs.push_back({sprite, _prepared->Uploads.size(), size});
        _prepared->Uploads.push_back(std::move(_uploads.back()));
        _uploads.pop_back();
    } else {
        _jobs.push_back({sprite, _uploads.size() - 1, size});
    }
    _sprites[sprite].push_back(region);
    return region;
}

Atlas::Region Atlas::Scaled(const Sprite& sprite, float scale) {
    const float wanted = std::max(sprite.Size().x * scale, 1.0f);
    std::vector<Region>& regions = _sprites[sprite];
    const bool mayWait = _isPreparing || _hasTime;
    const Region* standIn = nullptr;
    float standInMiss = std::numeric_limits<float>::max();
    bool isPrepared = false;
    for (const Region& region : regions) {
        const float density = static_cast<float>(region.Size.x) / wanted;
        if (density >= kLeastDensity && density <= kMostDensity) {
            if (!region.Pending || mayWait) return Use(region, &sprite);
            isPrepared = true;
        } else if (const float miss = std::abs(std::log2(density)); !region.Pending && miss < standInMiss) {
            standIn = &region;
            standInMiss = miss;
        }
    }
    // It shows once the threads preparing it are done with it.
    if (isPrepared) return standIn ? Use(*standIn, &sprite) : Region{.IsComing = true};

    const float step = std::exp2(std::ceil(2 * std::log2(scale * kFreshDensity)) / 2);
    const glm::ivec2 size = FitPage(glm::max(sprite.Size() * step, 1.0f));
    if (mayWait || std::ranges::find(regions, size, &Region::Size) != regions.end()) return Exact(sprite, size);
    // The nearest size stands in, however blurred, for the frame or two until this one is made. Something new to the
    // frame shows then.
    _refiner->Ask(Refiner::SpriteOrder{.Sprite = sprite, .Size = size});
    return standIn ? Use(*standIn, &sprite) : Region{.IsComing = true};
}

Atlas::Glyph Atlas::Letter(Font font, char32_t letter, int size, float spread, Wait wait) {
    const std::uint64_t key = LetterKey(font, letter, size, spread);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        if (!found->second.Area.IsEmpty()) Use(found->second.Region);
        return found->second;
    }
    const float quartered = static_cast<float>(Quarters(spread)) / 4;
    const Refiner::LetterOrder order{.Key = key, .Font = font, .Letter = letter, .Size = size, .Spread = quartered};
    _fonts.Ready(font);
    if (_isPreparing) {
        _refiner->Ask(order, /*isAhead=*/true);
        return {.Region = {.IsComing = true}};
    }
    if (!_hasTime) {
        const std::optional<Glyph> standIn = LetterStandIn(font, letter, size, spread);
        if (standIn || wait == Wait::No) {
            _refiner->Ask(order);
            return standIn ? *standIn : Glyph{.Region = {.IsComing = true}};
        }
    }
    const GlyphImage image = _fonts.Rasterize(font, letter, size, quartered);
    return _glyphs[key] = Placed(image, PaddedLetter(image));
}

std::optional<Atlas::Glyph> Atlas::LetterStandIn(Font font, char32_t letter, int size, float spread) {
    // Letters that grow or shrink go through sizes a third of an octave apart. The nearest of them stands in.
    const auto step = static_cast<int>(std::lround(3 * std::log2(static_cast<float>(size))));
    for (const int offset : {0, 1, -1, 2, -2, 3, -3}) {
        const auto other = static_cast<int>(std::lround(std::exp2(static_cast<float>(step + offset) / 3)));
        const float scale = static_cast<float>(size) / static_cast<float>(other);
        const auto found = other == size ? _glyphs.end() : _glyphs.find(LetterKey(font, letter, other, spread / scale));
        if (found == _glyphs.end()) continue;

        Glyph glyph = found->second;
        if (glyph.Area.IsEmpty()) return glyph;
        Use(glyph.Region);
        glyph.Area = {glyph.Area.Min * scale, glyph.Area.Max * scale};
        return glyph;
    }
    return std::nullopt;
}

/// Room for a rasterised letter, with its pixels on the way.
Atlas::Glyph Atlas::Placed(const GlyphImage& image, Bitmap padded) {
    const glm::ivec2 pixels = image.Pixels.Size();
    if (!HasRoomFor(image)) return {};
    Glyph glyph{Reserve(pixels), {image.TopLeft - glm::ivec2(0, pixels.y), image.TopLeft + glm::ivec2(pixels.x, 0)}};
    _uploads.back().Pixels = std::move(padded);
    return glyph;
}

void Atlas::TakeTime() {
    _hasTime = true;
}

void Atlas::BeginPreparing() {
    if (_prepared) HandOverPrepared(true);
    _prepared = std::make_unique<Batch>();
    _isPreparing = true;
}

void Atlas::EndPreparing() {
    _isPreparing = false;
    Batch& batch = *_prepared;
    if (batch.Jobs.empty()) return _prepared.reset();

    SortLargestFirst(batch.Jobs);
    batch.Coverage.resize(batch.Jobs.size());
    batch.States = std::make_unique<std::atomic<int>[]>(batch.Jobs.size());
    batch.IsHandedOver.resize(batch.Jobs.size());
    batch.Left = batch.Jobs.size();
    const auto work = [&batch](const std::stop_token& stop) {
        LowerThisThreadsPriority();
        for (std::size_t i = batch.Next++; i < batch.Jobs.size() && !stop.stop_requested(); i = batch.Next++) {
            batch.TryMake(i);
        }
        --batch.Running;
    };
    // Half the cores, so that the frames going on meanwhile keep theirs.
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, batch.Jobs.size());
    batch.Running = threads;
    for (std::size_t i = 0; i < threads; ++i) batch.Threads.emplace_back(work);
}

void Atlas::HandOverPrepared(bool all) {
    Batch& batch = *_prepared;
    const auto handOver = [&](std::size_t job) {
        const Job& made = batch.Jobs[job];
        DrawList::Upload& slot = batch.Uploads[made.Upload];
        DrawList::Upload upload{slot.Page, slot.Position, {}};
        Region coverage{.Size = made.Size};
        if (batch.TryMake(job) || batch.States[job] == Batch::Made) {
            upload.Pixels = std::move(slot.Pixels);
            coverage = batch.Coverage[job];
        } else {
            // Rather than wait for a thread that yields to everything else, this one makes it too.
            upload.Pixels = Rasterized(made.Sprite, coverage);
        }
        Region& region = *std::ranges::find(_sprites.at(made.Sprite), made.Size, &Region::Size);
        TakeCoverage(region, coverage);
        region.Pending = false;
        _uploads.push_back(std::move(upload));
        batch.IsHandedOver[job] = true;
        --batch.Left;
    };

    // What this frame draws, then what is ready, as much as the back end copies in a moment.
    std::int64_t pixels = 0;
    for (std::size_t job = 0; job < batch.Jobs.size(); ++job) {
        if (batch.IsHandedOver[job]) continue;
        const Job& made = batch.Jobs[job];
        const bool isDrawn = std::ranges::find(_pendingDrawn, std::pair(made.Sprite, made.Size)) != _pendingDrawn.end();
        const bool isReady = batch.States[job] == Batch::Made && pixels < kPreparedPixelsPerFrame;
        if (!all && !isDrawn && !isReady) continue;
        pixels += made.Size.x * made.Size.y;
        handOver(job);
    }
    _pendingDrawn.clear();
    // Its threads may still be making what this one made itself. Joining them would wait for that.
    if (batch.Left == 0) _finished = std::move(_prepared);
}

void Atlas::HandOverRefined() {
    for (Refiner::Order& order : _refiner->TakeMade(kRefinedPixelsPerFrame)) {
        if (auto* letter = std::get_if<Refiner::LetterOrder>(&order)) {
            // A frame may have made it meanwhile, when it had no stand-in any more.
            if (!_glyphs.contains(letter->Key)) _glyphs[letter->Key] = Placed(letter->Made, std::move(letter->Padded));
            continue;
        }
        auto& sprite = std::get<Refiner::SpriteOrder>(order);
        std::vector<Region>& regions = _sprites[sprite.Sprite];
        if (std::ranges::find(regions, sprite.Size, &Region::Size) != regions.end()) continue;
        Region region = Reserve(sprite.Size);
        TakeCoverage(region, sprite.Made);
        _uploads.back().Pixels = std::move(sprite.Pixels);
        regions.push_back(region);
    }
}

void Atlas::FinishFrame(DrawList& list) {
    if (!_jobs.empty()) RunJobs();
    if (_prepared) HandOverPrepared(false);
    if (_finished && _finished->Running == 0) _finished.reset();
    HandOverRefined();
    list.PageCount = static_cast<int>(_pages.size());
    list.Uploads = std::exchange(_uploads, {});
    _hasTime = false;
    ++_frame;
}

/// Finds room for a picture and its padding, and queues an upload that has no pixels yet.
Atlas::Region Atlas::Reserve(glm::ivec2 size) {
    std::optional<glm::ivec2> position;
    int page = 0;
    while (page < std::ssize(_pages) && !(position = _pages[page].Allocate(size + 2))) ++page;
    if (!position) {
        page = FreePage();
        position = _pages[page].Allocate(size + 2);
    }
    _uploads.push_back({page, *position, {}});

    const glm::vec2 topLeft = glm::vec2(*position + 1) / static_cast<float>(kPageSize);
    const glm::vec2 bottomRight = glm::vec2(*position + 1 + size) / static_cast<float>(kPageSize);
    return Use({page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, size});
}

const Atlas::Region& Atlas::Use(const Region& region, const Sprite* sprite) {
    _pages[region.Page].LastUsed = _frame;
    if (region.Pending && !_isPreparing) _pendingDrawn.emplace_back(*sprite, region.Size);
    return region;
}

int Atlas::FreePage() {
    const auto oldest = std::ranges::min_element(_pages, {}, &Page::LastUsed);
    // What the last frame drew, the rest of this one is likely to draw too.
    if (_pages.size() < kPagesKept || oldest->LastUsed + 1 >= _frame) {
        _pages.emplace_back();
        return static_cast<int>(_pages.size()) - 1;
    }
    // No picture may be emptied away while it is being made. The one being prepared has not started yet.
    if (_prepared && !_isPreparing) HandOverPrepared(true);

    const auto page = static_cast<int>(oldest - _pages.begin());
    oldest->Shelves.clear();
    for (auto& [sprite, regions] : _sprites) {
        std::erase_if(regions, [page](const Region& region) { return region.Page == page; });
    }
    std::erase_if(_glyphs, [page](const auto& entry) { return entry.second.Region.Page == page; });
    return page;
}

void Atlas::SortLargestFirst(std::vector<Job>& jobs) {
    // So that no thread is left alone with a big picture at the end.
    std::ranges::sort(jobs, std::greater(), [](const Job& job) { return job.Size.x * job.Size.y; });
}

void Atlas::RunJobs() {
    SortLargestFirst(_jobs);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < _jobs.size(); i = next++) {
            const Job& job = _jobs[i];
            _uploads[job.Upload].Pixels =
                Rasterized(job.Sprite, *std::ranges::find(_sprites.at(job.Sprite), job.Size, &Region::Size));
        }
    };
    {
        std::vector<std::jthread> helpers;
        // The calling thread takes the largest picture, so only the others can be worth a helper.
        std::size_t otherPixels = 0;
        for (const Job& job : std::span(_jobs).subspan(1)) otherPixels += job.Size.x * job.Size.y;
        const std::size_t threads = std::min<std::size_t>(
            {1 + otherPixels / kPixelsWorthAThread, _jobs.size(), std::thread::hardware_concurrency()});
        for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(work);
        work();
    }

    _jobs.clear();
}

}  // namespace Engine
