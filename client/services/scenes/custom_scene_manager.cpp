/*
 * Swaps content scenes by unloading the current one and loading the next, while a listener
 * connected in OnCreate makes each loaded scene active unless it is the start scene.
 */
#include "client/services/scenes/custom_scene_manager.h"

#include "engine/engine.h"

namespace Code::Services {
namespace {

std::string NameOf(CustomSceneEnum scene) {
    // Start lies below Main, so it is refused along with undefined values.
    if (scene < CustomSceneEnum::Main || scene > CustomSceneEnum::Farm) {
        throw Base::ArgumentOutOfRangeError("The argument is out of range: scene");
    }
    return std::string(Base::EnumName(scene));
}

}  // namespace

void CustomSceneManager::OnCreate() {
    _sceneLoaded = GetWorld().SceneLoaded().Connect([this](Engine::Scene& scene) {
        if (scene.Name() != kStartSceneName) GetWorld().SetActiveScene(scene);
    });
}

Base::Task<> CustomSceneManager::LoadSceneAndSetActive(CustomSceneEnum scene) {
    // The name is resolved first, so a bad argument throws before the current scene is unloaded or
    // replaced.
    const std::string name = NameOf(scene);
    if (_currentScene) GetWorld().UnloadScene(NameOf(*_currentScene));
    _currentScene = scene;
    return GetWorld().LoadScene(name);
}

}  // namespace Code::Services
