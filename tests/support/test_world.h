#pragma once

#include <functional>
#include <string>

#include "base/files.h"
#include "base/log_capture.h"
#include "base/manual_time.h"
#include "engine/engine.h"

namespace Testing {

/// The engine's components, those that `registerLayer` adds, and `Extra`.
template <class... Extra>
Engine::TypeRegistry TypesWith(void (*registerLayer)(Engine::TypeRegistry&) = nullptr) {
    Engine::TypeRegistry types;
    Engine::RegisterTypes(types);
    if (registerLayer) registerLayer(types);
    types.Add<Extra...>();
    return types;
}

/// A world without a window, on the manual clock, with the console captured. A base or member of a fixture.
class TestWorld {
public:
    static constexpr std::chrono::milliseconds kFrame{20};

    explicit TestWorld(Engine::TypeRegistry types = TypesWith()) : World(Base::AssetsPath(), std::move(types)) {}

    /// Each frame holds one physics step.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Time.Advance(kFrame);
            World.Frame();
        }
    }
    void Advance(Base::TimeSpan span) { Step(static_cast<int>(span / kFrame)); }

    /// False when `done` hasn't come true within `limit` of game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, Base::TimeSpan limit = std::chrono::seconds(10)) {
        for (auto frames = limit / kFrame; frames > 0 && !done(); --frames) Step();
        return done();
    }

    /// Loads the scene "Test<n>" from JSON text, in a frame that takes no time. Raises the load's error.
    Engine::Node& LoadScene(std::string json) {
        const std::string number = std::to_string(++_sceneCount);
        World.Assets().AddFile("scenes/test" + number + ".json", std::move(json));
        const Base::Task<> loaded = World.LoadScene("Test" + number);
        World.Frame();
        loaded.Result();
        return World.FindScene("Test" + number)->Root();
    }

    void UnloadScene(const Engine::Node& root) {
        World.UnloadScene(root.GetScene()->Name());
        World.Frame();
    }

    Engine::Container& Services() { return World.Project().GetContainer(); }

    template <class T>
    T& Find() {
        return Base::Required(World.FindComponent<T>(Engine::Include::Inactive), Base::TypeName<T>());
    }

    Base::LogCapture Log;
    Base::ManualTime Time;
    Engine::World World;

private:
    int _sceneCount = 0;
};

}  // namespace Testing
