#include "client/app/game.h"

#include <thread>

#include "client/app/project_installer.h"
#include "client/battle/register_types.h"
#include "client/meta/register_types.h"
#include "client/network/network_installer.h"
#include "client/network/register_types.h"
#include "client/services/register_types.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/display/display.h"
#include "engine/engine.h"
#include "engine/graphics/screen.h"
#include "platform/application/termination_signals.h"
#include "shared/model/random/random.h"

namespace Code::App {
namespace {

constexpr int kDefaultFrameRate = 60;
#if defined(__has_feature) && (__has_feature(address_sanitizer) || __has_feature(thread_sanitizer))
// Sanitizers make every frame several times slower, and a scene's load, in one frame, can take seconds under them.
constexpr int kSlowdown = 10;
#else
constexpr int kSlowdown = 1;
#endif
/// A frame that is stuck, however it got so, must not keep the game from ending when it is told to.
constexpr std::chrono::seconds kSignalAnswerLimit{kSlowdown};

/// Holds the loop to a frame rate where vertical sync doesn't: in a hidden window, or on a faster screen.
class FramePacer {
public:
    void Wait(int frameRate) {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / frameRate;
        // One late frame may be caught up on, and no more.
        _due = std::max(_due + period, std::chrono::steady_clock::now() - period);
        std::this_thread::sleep_until(_due);
    }

private:
    std::chrono::steady_clock::time_point _due;
};

}  // namespace

Engine::TypeRegistry AllTypes() {
    Engine::TypeRegistry types;
    Engine::RegisterTypes(types);
    Network::RegisterTypes(types);
    Services::RegisterTypes(types);
    Battle::RegisterTypes(types);
    Meta::RegisterTypes(types);
    types.Add<ProjectInstaller>();
    return types;
}

Game::Game(LaunchOptions options)
    : _presentation(options.Presentation),
      _device(options.Device),
      _world(options.AssetsFolder, std::move(options.Types)),
      _startSceneLoad(Start(options)) {}

Game::~Game() {
    Base::Log::Guarded("quitting", [this] { _device.Application.NotifyQuit(); });
}

Base::Task<> Game::Start(const LaunchOptions& options) {
    for (const auto& [path, text] : options.AssetOverrides) _world.Assets().AddFile(path, text);
    const auto settings = std::make_shared<LaunchSettings>(LaunchSettings::Load(_world.Assets(), options.Settings));
    if (options.Device.RandomSeed) Shared::Data::SeedRandomSources(*options.Device.RandomSeed);

    Resize(options.ScreenSize);
    if (_presentation != Presentation::None) OpenDisplay(_presentation == Presentation::OffScreen, options.ScreenSize);
    if (_presentation == Presentation::Window) _world.System<Engine::AudioMixer>().SetDevice(Engine::OpenSoundDevice());

    Engine::Container& container = _world.Project().GetContainer();
    Network::BindPlatform(container, _device);
    container.Bind<LaunchSettings, Services::KitKeys>().ToInstance(settings);
    _world.LoadProject("config/project.json");
    return _world.LoadScene(Services::CustomSceneManager::kStartSceneName);
}

void Game::OpenDisplay(bool offScreen, glm::ivec2 size) {
    const auto icon = Engine::Sprite::Load(_world.Assets(), "art/ui/window_icon.svg");
    _display = std::make_unique<Engine::Display>(
        _world, Engine::SurfaceOptions{.Title = "Ridiver", .Icon = icon, .Size = size, .OffScreen = offScreen});
}

void Game::Frame() {
    if (_presentation == Presentation::Window) {
        if (!_display->PumpEvents()) _device.Application.Quit();
        _display->SetScreenSleepAllowed(_device.Application.IsScreenSleepAllowed());
    }
    _device.Application.Poll();
    _world.Frame();
    if (_presentation != Presentation::None) Base::Log::Guarded("drawing", [this] { _display->Render(); });
}

bool Game::IsOver() const {
    return _device.Application.IsQuitRequested() || _startSceneLoad.Status() == Base::TaskStatus::Failed;
}

void Game::Run() {
    FramePacer pacer;
    Platform::TerminationSignals::Watch termination(kSignalAnswerLimit);
    do {
        Frame();
        const int target = _world.GetClock().TargetFrameRate();
        pacer.Wait(target > 0 ? target : kDefaultFrameRate);
    } while (!IsOver() && !termination.IsAsked());
    // From here on the exit is orderly, however long the saves take.
    termination.Answer();
    _startSceneLoad.Result();
}

Engine::Bitmap Game::Screenshot() {
    if (!_display) OpenDisplay(/*offScreen=*/true, _world.System<Engine::Screen>().Size());
    return _display->Capture();
}

void Game::Resize(glm::ivec2 size) {
    if (_display) return _display->Resize(size);
    _world.System<Engine::Screen>().SetSize(size);
}

}  // namespace Code::App
