#pragma once

#include <deque>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "base/main_thread.h"
#include "base/signal.h"
#include "base/task.h"
#include "engine/data/asset_store.h"
#include "engine/data/node_builder.h"
#include "engine/data/type_registry.h"
#include "engine/scene/scene.h"

namespace Engine {

/// A part of the engine that serves many components: physics, navigation, audio, input. `World::System<T>()` makes it
/// on first use, from the world or from nothing. It outlives every scene.
class ISystem {
public:
    virtual ~ISystem() = default;

    /// Before any component runs.
    virtual void BeginFrame() {}
    /// After the components' `FixedUpdate`.
    virtual void PhysicsStep() {}
};

/// One running game: its scenes, assets, clock and frame loop. It needs no window, and several can share a thread.
/// Every container can inject `World`, `Clock` and `AssetStore`, and its own `Scene` and `Container`.
class World {
public:
    World(std::string assetsPath, TypeRegistry types);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Calls `OnApplicationQuit`, then unloads the scenes, the newest first and the project last.
    ~World();

    /// One frame, as long as the time since the last: scene requests, resumed tasks, physics steps, updates, late
    /// updates, destruction.
    void Frame();

    Clock& GetClock() { return _clock; }
    AssetStore& Assets() { return _assets; }
    const TypeRegistry& Types() const { return _types; }

    /// The never-unloaded scene, whose container is the parent of every other's.
    Scene& Project() { return *_project; }
    /// Fills the project scene from a file, at once. The host binds its own services before.
    void LoadProject(const std::string& path);

    /// Adds the scene "scenes/<name in lower case>.json". Requests are served in order, as the next frame begins.
    Base::Task<> LoadScene(std::string name);
    Base::Task<> UnloadScene(std::string name);
    Scene* FindScene(std::string_view name) const;
    /// Raised when a scene is built and injected, before its creation callbacks.
    const Base::Signal<Scene&>& SceneLoaded() const { return _sceneLoaded; }
    /// Owns new parentless objects. Until one is chosen, and when that is gone: the oldest scene, or else the project.
    Scene& ActiveScene() const;
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }

    /// Deep-copies a template or a live node under `parent`, keeping its local transform; references within it lead to
    /// the copies. The copy is injected and, if active, created and enabled before this returns.
    Node& Instantiate(const Node& original, Node* parent = nullptr);
    /// The same, placed in the world before any of its callbacks run.
    Node& Instantiate(const Node& original, Node* parent, Vector3 position, Quaternion rotation);
    /// Copies a component's node, and returns that component's copy.
    template <std::derived_from<Component> T, class... Placement>
    T& Instantiate(const T& original, Placement... placement) {
        return static_cast<T&>(NodeBuilder::CounterpartOf(original, Instantiate(original.GetNode(), placement...)));
    }

    /// The first in the project and the loaded scenes.
    template <class T>
    T* FindComponent(Include include = Include::ActiveOnly) const {
        for (Node* root : Roots()) {
            if (T* found = root->GetComponentInChildren<T>(include)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindComponents(Include include = Include::ActiveOnly) const {
        std::vector<T*> found;
        for (Node* root : Roots()) root->CollectBelow(found, include);
        return found;
    }

    /// Of the project, then of each scene in the order of loading.
    std::vector<Node*> Roots() const;

    /// Completes in the next frame, after the updates.
    Base::Task<> NextFrame() { return WaitSeconds(0); }
    /// Completes after the updates of the first later frame by which this much game time has passed.
    Base::Task<> WaitSeconds(float seconds);

    template <std::derived_from<ISystem> T>
    T& System() {
        if (ISystem* existing = FindSystem(typeid(T))) return static_cast<T&>(*existing);
        if constexpr (std::is_constructible_v<T, World&>) {
            return static_cast<T&>(AddSystem(std::make_unique<T>(*this)));
        } else {
            return static_cast<T&>(AddSystem(std::make_unique<T>()));
        }
    }

private:
    friend class Component;
    friend class Node;

    struct SceneRequest {
        std::string Name;
        bool Load = true;
        Base::CompletionSource<> Done;
    };

    struct Wait {
        Base::TimeSpan Due;
        std::int64_t Frame = 0;
        Base::CompletionSource<> Done;
    };

    Node& Copy(const Node& original, Node* parent);
    ISystem* FindSystem(std::type_index type) const;
    ISystem& AddSystem(std::unique_ptr<ISystem> system);

    void Enlist(Component& component);
    void DestroyLater(Node& node) { _doomed.emplace_back(node); }

    void ServeSceneRequests();
    void LoadNow(const std::string& name);
    void UnloadNow(Scene& scene);
    void StartNewComponents();
    void Tick(Component::Tick tick, void (Component::*callback)());
    void TickSystems(void (ISystem::*callback)());
    void FinishWaits();
    void DestroyDoomed();

    Base::MainThread _mainThread;
    TypeRegistry _types;
    Clock _clock;
    std::vector<std::unique_ptr<ISystem>> _systems;
    AssetStore _assets;
    Base::Signal<Scene&> _sceneLoaded;

    std::deque<SceneRequest> _sceneRequests;
    std::vector<Wait> _waits;
    std::vector<Ref<Component>> _unstarted;
    std::array<std::vector<Ref<Component>>, Component::kTickCount> _ticking;
    std::vector<Ref<Node>> _doomed;

    std::unique_ptr<Scene> _project;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
};

}  // namespace Engine
