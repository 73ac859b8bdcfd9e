#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Code::Services {

enum class CustomSceneEnum { Start = 1, Main = 2, Game = 3, Farm = 4 };

/// Keeps one content scene loaded beside the start scene, which stays for the whole run.
class ICustomSceneManager {
public:
    virtual ~ICustomSceneManager() = default;

    /// The scene asked for last, from the moment of the request.
    virtual std::optional<CustomSceneEnum> CurrentScene() const = 0;
    /// Swaps the scenes as the next frame begins. `Start` raises `ArgumentOutOfRangeError`, and nothing changes.
    /// Nobody has to await the load; its failure is then logged.
    virtual Base::Task<> LoadSceneAndSetActive(CustomSceneEnum scene) = 0;
};

class CustomSceneManager final : public Engine::Component, public ICustomSceneManager {
public:
    static constexpr const char* kStartSceneName = "Start";

    std::optional<CustomSceneEnum> CurrentScene() const override { return _currentScene; }
    Base::Task<> LoadSceneAndSetActive(CustomSceneEnum scene) override;

private:
    void OnCreate() override;

    std::optional<CustomSceneEnum> _currentScene;
    Base::Connection _sceneLoaded;
};

}  // namespace Code::Services
