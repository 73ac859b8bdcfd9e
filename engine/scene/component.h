#pragma once

#include <array>

#include "base/signal.h"
#include "base/task.h"
#include "base/type_name.h"
#include "engine/container/injected.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"

namespace Engine {

class Collider;
class Members;

/// How to make and describe one component class. `TypeOf<T>()`, in engine/data/schema.h, gives it.
struct ComponentType {
    std::string_view Name;
    std::unique_ptr<Component> (*Create)();
    void (*Describe)(Component&, Members&);
};

/// Behaviour on a node. Its data fields and services are declared in a static `Describe` (see `Schema`), and its tasks
/// end when it is destroyed. An error in a callback is logged, and the frame goes on.
class Component : public Object, public Base::TaskScope {
public:
    Node& GetNode() const { return *_node; }
    World& GetWorld() const { return _node->GetWorld(); }
    Clock& GetClock() const;
    const ComponentType& GetType() const { return *_type; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _live; }

    template <class T>
    T* GetComponent() const {
        return _node->GetComponent<T>();
    }
    /// Raises `MissingValueError` when the node has none.
    template <class T>
    T& RequireComponent() const {
        if (T* found = GetComponent<T>()) return *found;
        ThrowMissingComponent(Base::TypeName<T>());
    }

    /// Called by the physics step on the enabled components of a trigger's own node.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    /// Once, at the node's first activation, enabled or not. Fields are loaded and services injected by then, and all
    /// that is activated together is created before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after everything active in a freshly loaded scene has been created and enabled.
    virtual void OnSceneReady() {}
    /// Once, before the first frame or physics step in which it is enabled.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Before any scene is unloaded at exit.
    virtual void OnApplicationQuit() {}
    /// Only after `OnCreate`. Everything that dies together, a scene's services included, still exists.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class NodeBuilder;
    friend class Scene;
    friend class World;

    enum Tick { kPhysicsTick, kFrameTick, kLateTick, kTickCount };

    // Private, because these defaults take the component off the world's lists: an override must not call them.
    virtual void FixedUpdate() { _ticks[kPhysicsTick].Wanted = false; }
    virtual void Update() { _ticks[kFrameTick].Wanted = false; }
    virtual void LateUpdate() { _ticks[kLateTick].Wanted = false; }

    void Call(void (Component::*callback)());
    void CreateIfActive();
    void RefreshLiveness();
    void RunDestroyCallback();
    [[noreturn]] void ThrowMissingComponent(std::string_view type) const;

    struct TickState {
        bool Wanted = true;
        bool Listed = false;
    };

    Node* _node = nullptr;
    const ComponentType* _type = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _destroyed = false;
    std::array<TickState, kTickCount> _ticks;
};

}  // namespace Engine
