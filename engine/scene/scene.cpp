/*
 * Takes a scene from empty root to teardown. Load has every installer bind before anything is
 * injected, Run then activates the finished tree, and End runs callbacks and disposal while all
 * objects still exist.
 */
#include "engine/scene/scene.h"

#include "engine/data/node_builder.h"
#include "engine/scene/world.h"

namespace Engine {

Scene::Scene(World& world, std::string name, Container* parentContainer)
    : _name(std::move(name)), _container(this, parentContainer), _root(new Node(world, this, _name)) {
    _container.Bind<Scene>().ToInstance(*this);
}

void Scene::End() {
    _container.EndTasks();
    _root->EndTasks();
    _root->RunDestroyCallbacks();
    _container.Dispose();
    _root->RunDestroyCallbacks();
    _root->ExpireHandles();
}

void Scene::Load(const std::string& path) {
    NodeBuilder::Load(*_root, path);
    for (Installer* installer : _root->GetComponentsInChildren<Installer>(Include::Inactive)) {
        installer->InstallBindings(_container);
    }
    _container.InjectTree(*_root);
}

void Scene::Run() {
    _running = true;
    _root->RefreshActivation();
    // Waits until activation has gone through the whole tree; components not created by then are
    // skipped.
    for (Component* component : _root->GetComponentsInChildren<Component>()) {
        if (component->_created) component->Call(&Component::OnSceneReady);
    }
}

}  // namespace Engine
