#pragma once

#include <memory>
#include <string>

#include "engine/container/container.h"
#include "engine/scene/component.h"

namespace Engine {

/// Fills its scene's container, before anything in the scene is injected. The installer itself is injected after that.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// A tree of nodes and the container of their services, which live and die together.
class Scene {
public:
    Scene(World& world, std::string name, Container* parentContainer);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    /// The parent of the scene's otherwise parentless objects.
    Node& Root() const { return *_root; }
    Container& GetContainer() { return _container; }
    /// False while it is being built: nothing in it is active yet.
    bool IsRunning() const { return _running; }

private:
    friend class World;

    /// Builds the nodes from a file, runs the installers and injects everything.
    void Load(const std::string& path);
    void Run();
    /// Runs every destroy callback and `Dispose` while all objects and services still exist. Freeing comes after.
    void End();

    std::string _name;
    bool _running = false;
    Container _container;
    std::unique_ptr<Node> _root;
};

}  // namespace Engine
