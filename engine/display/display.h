#pragma once

#include "engine/display/compositor.h"
#include "engine/display/surface.h"

namespace Engine {

/// Shows a world, which must outlive it, in a window or off screen:
///
///     while (display.PumpEvents()) {
///         world.Frame();
///         display.Render();
///     }
class Display {
public:
    Display(World& world, const SurfaceOptions& options);

    /// Hands the window's size and the user's input to the world. False once the window has been asked to close.
    bool PumpEvents();
    void Render();
    /// The world as it is now; no `Render` is needed before.
    Bitmap Capture();
    void Resize(glm::ivec2 size);
    void SetScreenSleepAllowed(bool allowed) { _surface.SetScreenSleepAllowed(allowed); }

private:
    void PublishSize();

    World& _world;
    Surface _surface;
    Compositor _compositor;
};

}  // namespace Engine
