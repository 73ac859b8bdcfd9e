#include "engine/display/surface.h"

#include <algorithm>
#include <array>
#include <optional>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "base/errors.h"

#if __has_feature(address_sanitizer)
// A GL driver keeps memory in its globals, which the leak check would take for lost once the driver is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL talks to the desktop through D-Bus, whose library keeps a buffer that it never frees. A leak's stack ends where
// it enters a library built without frame pointers, as this one is, so the library's own leaks name it and nothing of
// ours; a leak of ours could match only if the library called our code, which it never does.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus\n";
}
#endif

namespace Engine {
namespace {

constexpr glm::ivec2 kSmallestWindow{640, 360};

struct Destroy {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

template <class T>
using Owned = std::unique_ptr<T, Destroy>;

[[noreturn]] void Fail(std::string_view action) {
    throw Base::Error(fmt::format("Cannot {}: {}", action, SDL_GetError()));
}

template <class T>
Owned<T> Own(T* created, std::string_view action) {
    if (!created) Fail(action);
    return Owned<T>(created);
}

struct Video {
    explicit Video(bool offScreen) {
        if (!offScreen && IsWithoutDesktop()) throw NoDisplayError();
        // Signals are the application's to handle.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
        if (offScreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (result != 0 && !offScreen) throw NoDisplayError();
        if (result != 0) Fail("start the video system");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    /// Asked before SDL is, whose search for a display would print complaints of its own.
    static bool IsWithoutDesktop() {
        constexpr std::array kVariables{"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"};
        return std::ranges::none_of(kVariables, [](const char* name) { return SDL_getenv(name) != nullptr; });
    }

    /// With no display SDL does not fail: it falls back to a driver that shows nothing.
    static bool IsInvisible() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return driver == "offscreen" || driver == "dummy";
    }
};

std::optional<Key> ToKey(SDL_Scancode code) {
    constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
        {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_S, Key::S},           {SDL_SCANCODE_D, Key::D},
        {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_HOME, Key::Home},
        {SDL_SCANCODE_END, Key::End},
    };
    for (const auto& [scancode, key] : kKeys) {
        if (scancode == code) return key;
    }
    return std::nullopt;
}

std::optional<Key> ToShortcutKey(SDL_Keycode code) {
    if (code == SDLK_a) return Key::A;
    return ToKey(SDL_GetScancodeFromKey(code));
}

std::optional<InputEvent> Translate(const SDL_Event& event, const Affine& windowToScreen) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return PointerMoved{windowToScreen(glm::vec2(event.motion.x, event.motion.y))};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            const glm::vec2 position = windowToScreen(glm::vec2(event.button.x, event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) return PointerPressed{position};
            return PointerReleased{position};
        }
        case SDL_MOUSEWHEEL:
            return WheelTurned{event.wheel.preciseY};
        case SDL_WINDOWEVENT:
            // The window also lets go of the pointer, so that a release elsewhere is never heard.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLost{};
            return std::nullopt;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keysym& keys = event.key.keysym;
            const bool control = (keys.mod & KMOD_CTRL) != 0;
            // A shortcut goes by the letter that the layout prints, as in every other program.
            const std::optional<Key> key =
                control && event.type == SDL_KEYDOWN ? ToShortcutKey(keys.sym) : ToKey(keys.scancode);
            if (!key) return std::nullopt;
            if (event.type == SDL_KEYDOWN) return KeyPressed{*key, control, (keys.mod & KMOD_SHIFT) != 0};
            return KeyReleased{*key};
        }
        case SDL_TEXTINPUT:
            return TextTyped{event.text.text};
        default:
            return std::nullopt;
    }
}

void SetIcon(SDL_Window* window, const Sprite& icon) {
    constexpr int kSide = 128;
    Bitmap bitmap = icon.Rasterize({kSide, kSide});
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(&bitmap.At(0, 0), kSide, kSide, 32, kSide * sizeof(Pixel),
                                                              SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// The asked size where it fits the area, else the largest of its shape that does, centred in it.
SDL_Rect Fit(glm::ivec2 size, const SDL_Rect& area) {
    const float shrink = std::min({1.0f, static_cast<float>(area.w) / static_cast<float>(size.x),
                                   static_cast<float>(area.h) / static_cast<float>(size.y)});
    const glm::ivec2 fitted = glm::max(glm::ivec2(glm::floor(glm::vec2(size) * shrink)), glm::ivec2(1));
    return {area.x + (area.w - fitted.x) / 2, area.y + (area.h - fitted.y) / 2, fitted.x, fitted.y};
}

/// The window's picture fitted into the desktop's usable area. Off screen, the size is the picture's and there is no
/// desktop to fit.
SDL_Rect PlaceWindow(glm::ivec2 size, bool offScreen) {
    SDL_Rect usable{};
    if (offScreen || SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y};
    return Fit(size, usable);
}

/// A window manager's frame is known only some time after the window is shown. Then the picture shrinks, if need be,
/// and moves so that the frame, title bar and all, lies within the usable area too. False while there is no frame.
bool FitFrame(SDL_Window* window, glm::ivec2 size) {
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_Rect usable{};
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0) {
        return false;
    }
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable) != 0) return true;

    const SDL_Rect inside{usable.x + left, usable.y + top, usable.w - left - right, usable.h - top - bottom};
    const SDL_Rect place = Fit(size, inside);
    SDL_SetWindowSize(window, place.w, place.h);
    // A framed window is placed by its frame's corner, as window managers have it on X.
    SDL_SetWindowPosition(window, place.x - left, place.y - top);
    return true;
}

SDL_Rect ToPixels(const Rect& rect) {
    const glm::ivec2 min = glm::round(rect.Min);
    const glm::ivec2 size = glm::ivec2(glm::round(rect.Max)) - min;
    return {min.x, min.y, size.x, size.y};
}

}  // namespace

struct Surface::Handles {
    explicit Handles(bool offScreen) : System(offScreen) {}

    Owned<SDL_Texture> NewTexture(SDL_TextureAccess access, glm::ivec2 size) const {
        return Own(SDL_CreateTexture(Renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y),
                   "create a texture");
    }

    SDL_Texture* Page(int index) {
        while (index >= std::ssize(Pages)) {
            Pages.push_back(NewTexture(SDL_TEXTUREACCESS_STATIC, glm::ivec2(DrawList::kPageSize)));
            SDL_SetTextureScaleMode(Pages.back().get(), SDL_ScaleModeLinear);
        }
        return Pages[index].get();
    }

    Video System;
    Owned<SDL_Window> Window;
    Owned<SDL_Renderer> Renderer;
    /// Off screen only.
    Owned<SDL_Texture> Target;
    std::vector<Owned<SDL_Texture>> Pages;
};

Surface::Surface(const SurfaceOptions& options) : _handles(std::make_unique<Handles>(options.OffScreen)) {
    if (!options.OffScreen && Video::IsInvisible()) throw NoDisplayError();

    // Software GL frees megabytes every frame; handing them back to the system each time costs more than the drawing.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // That stops this limit from adapting, and every picture would be mapped and faulted in afresh.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    const Uint32 flags = options.OffScreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const SDL_Rect place = PlaceWindow(options.Size, options.OffScreen);
    _handles->Window =
        Own(SDL_CreateWindow(options.Title.c_str(), place.x, place.y, place.w, place.h, flags), "open a window");
    const bool sync = options.WaitForVerticalSync && !options.OffScreen;
    _handles->Renderer =
        Own(SDL_CreateRenderer(_handles->Window.get(), -1, sync ? SDL_RENDERER_PRESENTVSYNC : 0), "start drawing");

    if (options.OffScreen) {
        _handles->Target = _handles->NewTexture(SDL_TEXTUREACCESS_TARGET, options.Size);
        SDL_SetRenderTarget(_handles->Renderer.get(), _handles->Target.get());
    } else {
        SDL_SetWindowMinimumSize(_handles->Window.get(), kSmallestWindow.x, kSmallestWindow.y);
        if (options.Icon) SetIcon(_handles->Window.get(), options.Icon);
        _sizeToFrame = options.Size;
    }
}

Surface::~Surface() = default;

glm::ivec2 Surface::Size() const {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(_handles->Renderer.get(), &size.x, &size.y);
    return size;
}

void Surface::Resize(glm::ivec2 size) {
    if (!_handles->Target) return SDL_SetWindowSize(_handles->Window.get(), size.x, size.y);
    _handles->Target = _handles->NewTexture(SDL_TEXTUREACCESS_TARGET, size);
    SDL_SetRenderTarget(_handles->Renderer.get(), _handles->Target.get());
}

void Surface::SetScreenSleepAllowed(bool allowed) {
    allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

std::vector<InputEvent> Surface::PollEvents() {
    // The window counts in points from the top, which on a dense display are larger than pixels.
    glm::ivec2 points{1};
    SDL_GetWindowSize(_handles->Window.get(), &points.x, &points.y);
    const glm::vec2 pixels = Size();
    const Affine windowToScreen = Affine::From({0, pixels.y}, 0, pixels / glm::vec2(points.x, -points.y));

    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) _closeRequested = true;
        if (auto input = Translate(event, windowToScreen)) events.push_back(std::move(*input));
    }
    // Asked until the frame is known: a desktop without a window manager never tells of one.
    if (_sizeToFrame && FitFrame(_handles->Window.get(), *_sizeToFrame)) _sizeToFrame.reset();
    return events;
}

void Surface::Draw(const DrawList& list) {
    // Making a page takes about as long as drawing a frame: better while a scene loads than when its pictures come.
    if (list.PageCount > 0) _handles->Page(list.PageCount - 1);
    for (const DrawList::Upload& upload : list.Uploads) {
        const SDL_Rect area{upload.Position.x, upload.Position.y, upload.Pixels.Size().x, upload.Pixels.Size().y};
        SDL_UpdateTexture(_handles->Page(upload.Page), &area, upload.Pixels.Pixels().data(), area.w * sizeof(Pixel));
    }

    SDL_Renderer* renderer = _handles->Renderer.get();
    const Pixel background = Pixel::From(list.Background);
    SDL_SetRenderDrawColor(renderer, background.R, background.G, background.B, 255);
    SDL_RenderClear(renderer);

    for (const DrawList::Batch& batch : list.Batches) {
        SDL_Texture* page = batch.State.Page == DrawList::kNoPage ? nullptr : _handles->Page(batch.State.Page);
        const SDL_BlendMode blending = batch.State.Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        SDL_SetRenderDrawBlendMode(renderer, blending);
        if (page) SDL_SetTextureBlendMode(page, blending);
        const SDL_Rect clip = ToPixels(batch.State.Clip);
        SDL_RenderSetClipRect(renderer, &clip);

        constexpr int kStride = sizeof(DrawList::Vertex);
        const DrawList::Vertex& first = list.Vertices[batch.FirstVertex];
        SDL_RenderGeometryRaw(renderer, page, &first.Position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.Tint), kStride, &first.Uv.x, kStride,
                              batch.VertexCount, nullptr, 0, 0);
    }
}

Bitmap Surface::ReadPixels() const {
    Bitmap bitmap(Size());
    const int pitch = bitmap.Size().x * static_cast<int>(sizeof(Pixel));
    if (SDL_RenderReadPixels(_handles->Renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, &bitmap.At(0, 0), pitch) != 0) {
        Fail("read the screen");
    }
    return bitmap;
}

void Surface::Present() {
    if (_handles->Target) {
        SDL_RenderFlush(_handles->Renderer.get());
    } else {
        SDL_RenderPresent(_handles->Renderer.get());
    }
}

}  // namespace Engine
