#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/input_event.h"

namespace Engine {

/// A window was asked for, and there is nothing to show it on.
struct NoDisplayError : Base::Error {
    NoDisplayError() : Error("Cannot open a window: there is no display") {}
};

struct SurfaceOptions {
    std::string Title;
    Sprite Icon;
    /// A window smaller than the desktop's usable area opens at this size; else at the largest of this shape that fits.
    glm::ivec2 Size{1280, 720};
    /// Draws into memory and needs no display. All surfaces open at one time must agree on this.
    bool OffScreen = false;
    bool WaitForVerticalSync = true;
};

/// The back end: a window, or memory, that plays draw lists. Main thread only.
class Surface {
public:
    /// May raise `NoDisplayError`.
    explicit Surface(const SurfaceOptions& options);
    ~Surface();

    /// In pixels.
    glm::ivec2 Size() const;
    void Resize(glm::ivec2 size);
    void SetScreenSleepAllowed(bool allowed);

    /// What the user did since the last call.
    std::vector<InputEvent> PollEvents();
    bool CloseRequested() const { return _closeRequested; }

    void Draw(const DrawList& list);
    /// What has been drawn and not yet presented.
    Bitmap ReadPixels() const;
    void Present();

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
    /// The size that the window manager's frame is still to be fitted around.
    std::optional<glm::ivec2> _sizeToFrame;
    bool _closeRequested = false;
};

}  // namespace Engine
