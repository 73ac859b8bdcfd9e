/*
 * Carries input and size from the surface to the world, and the world's draw lists back to the
 * surface.
 */
#include "engine/display/display.h"

#include "engine/graphics/screen.h"
#include "engine/ui/input.h"

namespace Engine {

Display::Display(World& world, const SurfaceOptions& options) : _world(world), _surface(options), _compositor(world) {
    PublishSize();
}

bool Display::PumpEvents() {
    for (InputEvent& event : _surface.PollEvents()) _world.System<Input>().Push(std::move(event));
    // After polling, which may itself resize the window to fit its frame.
    PublishSize();
    return !_surface.CloseRequested();
}

void Display::Render() {
    _surface.Draw(_compositor.Compose());
    _surface.Present();
}

Bitmap Display::Capture() {
    // Left unpresented, since the pixels are read from what is drawn but not yet presented.
    _surface.Draw(_compositor.ComposeStill());
    return _surface.ReadPixels();
}

void Display::Resize(glm::ivec2 size) {
    _surface.Resize(size);
    PublishSize();
}

void Display::PublishSize() {
    _world.System<Screen>().SetSize(_surface.Size());
}

}  // namespace Engine
