#pragma once

#include <functional>
#include <string_view>

#include "base/ordered_map.h"
#include "client/services/lifecycle/initializable.h"
#include "engine/scene/component.h"

namespace Code::Services {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void OnUpdate(float deltaTime) = 0;
};

class IFixedUpdatable {
public:
    virtual ~IFixedUpdatable() = default;
    virtual void OnFixedUpdate(float deltaTime) = 0;
};

class ILateUpdatable {
public:
    virtual ~ILateUpdatable() = default;
    virtual void OnLateUpdate(float deltaTime) = 0;
};

/// Calls the project's services in the order they were added, with the delta time. An added item is first called in
/// the next pass of its kind; a removed one is never called again. An item's error ends that pass.
class IFrameUpdatingService : public Core::IInitializable {
public:
    virtual void Add(IUpdatable* item) = 0;
    virtual void Add(IFixedUpdatable* item) = 0;
    virtual void Add(ILateUpdatable* item) = 0;
    virtual void Remove(IUpdatable* item) = 0;
    virtual void Remove(IFixedUpdatable* item) = 0;
    virtual void Remove(ILateUpdatable* item) = 0;
};

/// Forwards the engine's three callbacks while its node is active.
class BehaviourPlayerLoopInvoker final : public Engine::Component {
public:
    using Callback = std::function<void()>;

    /// On a new node that is never unloaded.
    static BehaviourPlayerLoopInvoker& Create(Engine::World& world);

    void SetUpdatingCallbacks(Callback onUpdate, Callback onFixedUpdate, Callback onLateUpdate);
    void StartInvoking() { GetNode().SetActive(true); }
    void StopInvoking() { GetNode().SetActive(false); }

private:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    Callback _onUpdate;
    Callback _onFixedUpdate;
    Callback _onLateUpdate;
};

class UpdateManager final : public IFrameUpdatingService {
public:
    static void Describe(Engine::Schema<UpdateManager>& schema);

    bool Initialized() const override { return _initialized; }
    Base::Task<Result> Initialize() override;

    void Add(IUpdatable* item) override;
    void Add(IFixedUpdatable* item) override;
    void Add(ILateUpdatable* item) override;
    void Remove(IUpdatable* item) override;
    void Remove(IFixedUpdatable* item) override;
    void Remove(ILateUpdatable* item) override;

private:
    /// Changes wait for the start of the next pass, so that a pass needs no copy of the list.
    template <class Item>
    class StagedList {
    public:
        void Add(Item* item, std::string_view kind);
        void Remove(Item* item);
        void Pass(void (Item::*update)(float), float deltaTime);

    private:
        Base::OrderedSet<Item*> _items;
        /// True adds, false removes.
        Base::OrderedMap<Item*, bool> _changes;
    };

    Engine::Injected<Engine::World> _world;
    Engine::Ref<BehaviourPlayerLoopInvoker> _loopInvoker;
    StagedList<IUpdatable> _toUpdate;
    StagedList<IFixedUpdatable> _toFixedUpdate;
    StagedList<ILateUpdatable> _toLateUpdate;
    bool _initialized = false;
};

}  // namespace Code::Services
