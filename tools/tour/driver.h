#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/log_capture.h"
#include "base/manual_time.h"
#include "base/temporary_folder.h"
#include "client/app/game.h"
#include "engine/engine.h"
#include "engine/ui/input_event.h"

namespace DevServer {
class Server;
}

namespace Tour {

/// The real game on the manual clock, in a temporary data folder, with the console captured, worked by pointer events.
/// Change `Options` if need be, then `Start`. What can't be done raises an error that says why.
class Driver {
public:
    using Texts = std::vector<std::string>;

    enum class Clock { Manual, Real };

    /// Each frame holds one physics step.
    static constexpr std::chrono::milliseconds kFrame{20};

    /// With `first`, one more player on its clock and console: stepping either steps both.
    explicit Driver(const Driver* first = nullptr);
    /// On `Real`, timers have their own threads, and a step lasts at least as long as its frame.
    explicit Driver(Clock clock);
    ~Driver();

    /// Has the game ask `server` for routes, static data and rooms. Before the game starts.
    void UseServer(const DevServer::Server& server);
    /// Creates the game; no frame has run yet.
    void Launch();
    /// Launches, accepts the consent panel if it shows, and returns when the farm scene has been loaded.
    void Start();
    /// Ends the game as closing its window would. The data folder stays.
    void Quit();
    void Restart();
    bool IsRunning() const { return _game != nullptr; }
    /// Makes a scene, such as "farm", hold `json`; by default nothing at all. Before the launch.
    void ReplaceScene(const std::string& name, std::string json = "{}");

    void Step(int frames = 1);
    void Advance(Base::TimeSpan span) { Step(static_cast<int>(span / kFrame)); }
    /// False when `done` hasn't come true within `limit` of game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, Base::TimeSpan limit = std::chrono::seconds(10));
    /// The same, but raises "Waited in vain for `what`".
    void WaitFor(std::string_view what, const std::function<bool()>& done,
                 Base::TimeSpan limit = std::chrono::seconds(30));
    /// Steps until the task has ended, and gives its result.
    template <class T>
    T Await(Base::Task<T> task, Base::TimeSpan limit = std::chrono::seconds(10)) {
        (void)StepUntil([&] { return task.IsCompleted(); }, limit);
        return task.Result();
    }

    Code::App::Game& Game() const { return Base::Required(_game, "The running game"); }
    Engine::World& World() const { return Game().World(); }
    Platform::Device& Device() const { return Game().Device(); }
    bool IsLoaded(std::string_view scene) const { return World().FindScene(scene) != nullptr; }

    /// A service of the newest scene, or of the project.
    template <class T>
    T& Service() const {
        return World().Roots().back()->GetScene()->GetContainer().Resolve<T>();
    }
    /// The first active one in any scene, or else the first inactive one.
    template <class T>
    T& Find() const {
        T* active = World().FindComponent<T>();
        return Base::Required(active ? active : World().FindComponent<T>(Engine::Include::Inactive),
                              Base::TypeName<T>());
    }

    /// A path names a node by itself and any of its ancestors, in order: "GdprPanel/Accept". An active node wins, then
    /// one of a newer scene. Null when there is none.
    Engine::Node* FindNode(std::string_view path) const;
    Engine::Node& NodeAt(std::string_view path) const;
    bool IsShown(std::string_view path) const;
    /// Whether it is there, on the screen and not covered.
    bool CanTap(std::string_view path) const;
    /// Of the first `Text` on or below the node.
    std::string TextAt(std::string_view path) const;
    /// Whether any `Text` that is shown reads exactly so.
    bool IsTextShown(std::string_view text) const;
    /// Of the particle effect on the node; false when there is no such node.
    bool IsPlaying(std::string_view path) const;
    /// The middle of its rectangle, in pixels from the lower left corner.
    Engine::Vector2 ScreenPointOf(std::string_view path) const;

    // Pointer events, as from a window. Each runs the frame that handles it.
    /// Raises when the node is hidden, off the screen or covered.
    void Tap(std::string_view path) { Tap(NodeAt(path)); }
    void Tap(Engine::Node& node);
    void Press(Engine::Vector2 point);
    void MovePointer(Engine::Vector2 point);
    void Release();
    /// Presses, moves by `offset` pixels, holds for `hold` and lets go.
    void Drag(Engine::Vector2 from, Engine::Vector2 offset, Base::TimeSpan hold = {});
    /// Into the text input that was tapped last.
    void Type(std::string text);

    // The joystick. These two run no frame, so that several players can act in the same one.
    /// Holds the stick so that the ram heads that way in the world.
    void HoldStick(Engine::Vector3 direction);
    void ReleaseStick();
    /// `HoldStick`, until `Halt`. Runs one frame, or two the first time.
    void Steer(Engine::Vector3 direction);
    /// Lets go of the stick, and runs the frames that it takes to tell.
    void Halt();

    Base::LogCapture& Log() const { return _table->Log; }
    /// The error lines, but for those that hold one of `expected` and the notes that a healthy run logs as errors.
    Texts Errors(Texts expected = {}) const;

private:
    /// What the players of one process share.
    struct Table {
        Base::LogCapture Log;
        /// Absent on the real clock.
        std::optional<Base::ManualTime> Time{std::in_place};
        Base::Stopwatch SinceStep;
        std::vector<Driver*> Players;
    };

    void Push(Engine::InputEvent event) const;
    Engine::Vector2 StickOrigin() const { return Engine::Vector2(Options.ScreenSize) * 0.4f; }

    const std::shared_ptr<Table> _table;

public:
    Base::TemporaryFolder DataFolder;
    /// For the next launch. They hold a seed, a router address where nobody listens and, on the manual clock, web
    /// replies that wait for the next step.
    Code::App::LaunchOptions Options;
    /// How a step runs this player's frame. Replace it to time frames, or to draw them.
    std::function<void(Code::App::Game&)> RunFrame = &Code::App::Game::Frame;

private:
    std::unique_ptr<Code::App::Game> _game;
    Engine::Vector2 _pointer{0};
    bool _holdsStick = false;
};

}  // namespace Tour
