#pragma once

#include <memory>
#include <string>

#include "base/files.h"
#include "base/ordered_map.h"
#include "client/app/launch_settings.h"
#include "engine/graphics/bitmap.h"
#include "engine/scene/world.h"
#include "platform/device.h"

namespace Engine {
class Display;
}

namespace Code::App {

/// The components of every layer.
Engine::TypeRegistry AllTypes();

enum class Presentation {
    /// Nothing is drawn, but layout and input work.
    None,
    /// Every frame is drawn into memory.
    OffScreen,
    /// With sound. A process can have one.
    Window,
};

/// The defaults show nothing, write nothing and start no other program.
struct LaunchOptions {
    /// The data folder, and the seed, which here serves the in-process room too.
    Platform::DeviceOptions Device;
    SettingsOverride Settings;
    App::Presentation Presentation = Presentation::None;
    glm::ivec2 ScreenSize{1280, 720};
    std::string AssetsFolder = Base::AssetsPath();
    /// Texts that stand in for asset files, by path.
    Base::OrderedMap<std::string, std::string> AssetOverrides;
    Engine::TypeRegistry Types = AllTypes();
};

/// The whole client, from its start scene on. Destroying it quits and saves.
///
/// It follows `Base::Time`, so under a `ManualTime` its owner advances the clock and calls `Frame`. Several can share a
/// thread and a clock.
class Game {
public:
    /// Raises `AssetError` for bad settings or project files, and `NoDisplayError`.
    explicit Game(LaunchOptions options);
    ~Game();

    /// Takes input, runs the world and draws it.
    void Frame();
    /// The window was closed, the game has asked to quit, or the start scene could not be loaded.
    bool IsOver() const;
    /// Frames in real time until it is over or a held termination signal comes. Raises the start scene's load error.
    void Run();

    /// The screen as it is now, whatever the presentation.
    Engine::Bitmap Screenshot();
    void Resize(glm::ivec2 size);

    Engine::World& World() { return _world; }
    Platform::Device& Device() { return _device; }

private:
    void OpenDisplay(bool offScreen, glm::ivec2 size);
    Base::Task<> Start(const LaunchOptions& options);

    const Presentation _presentation;
    // In this order, so that the settings are saved after the last destroy callback.
    Platform::Device _device;
    Engine::World _world;
    std::unique_ptr<Engine::Display> _display;
    const Base::Task<> _startSceneLoad;
};

}  // namespace Code::App
