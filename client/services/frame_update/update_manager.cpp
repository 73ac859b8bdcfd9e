/*
 * Drives registered items from the engine's frame callbacks and hands them the delta time.
 * `Initialize` creates a scene component whose three callbacks each run `Pass` on one staged list.
 * `Add` and `Remove` only note a change in that list, and the next `Pass` applies the notes before
 * it calls the items. Items may therefore be added before `Initialize`, but are not called until
 * the component runs.
 */
#include "client/services/frame_update/update_manager.h"

#include "engine/engine.h"

namespace Code::Services {

BehaviourPlayerLoopInvoker& BehaviourPlayerLoopInvoker::Create(Engine::World& world) {
    return world.Project().Root().CreateChild("BehaviourPlayerLoopInvoker").AddComponent<BehaviourPlayerLoopInvoker>();
}

void BehaviourPlayerLoopInvoker::SetUpdatingCallbacks(Callback onUpdate, Callback onFixedUpdate,
                                                      Callback onLateUpdate) {
    _onUpdate = std::move(onUpdate);
    _onFixedUpdate = std::move(onFixedUpdate);
    _onLateUpdate = std::move(onLateUpdate);
}

void BehaviourPlayerLoopInvoker::Update() {
    if (_onUpdate) _onUpdate();
}

void BehaviourPlayerLoopInvoker::FixedUpdate() {
    if (_onFixedUpdate) _onFixedUpdate();
}

void BehaviourPlayerLoopInvoker::LateUpdate() {
    if (_onLateUpdate) _onLateUpdate();
}

// For a listed item, the only valid add is one that cancels a staged removal; the item then keeps
// its old place. Staging an item twice before it is listed gives no error.
template <class Item>
void UpdateManager::StagedList<Item>::Add(Item* item, std::string_view kind) {
    if (!item) {
        Base::Log::Error("[UpdateManager] Trying to add NULL item!");
    } else if (!_items.Contains(item)) {
        _changes.Set(item, true);
    } else if (!_changes.Remove(item)) {
        Base::Log::Error("[UpdateManager] Duplicate {} item: {}", kind, fmt::ptr(item));
    }
}

template <class Item>
void UpdateManager::StagedList<Item>::Remove(Item* item) {
    // Replaces a staged add, so an item added and removed between two passes is never called.
    if (item) {
        _changes.Set(item, false);
    } else {
        Base::Log::Error("[UpdateManager] Trying to remove NULL item!");
    }
}

template <class Item>
void UpdateManager::StagedList<Item>::Pass(void (Item::*update)(float), float deltaTime) {
    // The changes are applied and cleared before the walk, so that whatever the items stage during
    // it waits for the next pass and `_items` stays fixed while it is iterated.
    for (const auto& [item, add] : _changes) add ? _items.Add(item) : _items.Remove(item);
    _changes.Clear();

    for (Item* item : _items) {
        // The only change that can be staged for a listed item is its removal, and by now it may be gone.
        if (!_changes.Contains(item)) (item->*update)(deltaTime);
    }
}

void UpdateManager::Describe(Engine::Schema<UpdateManager>& schema) {
    schema.Inject(&UpdateManager::_world);
}

Base::Task<Result> UpdateManager::Initialize() {
    const Engine::Clock& clock = _world->GetClock();
    _loopInvoker = BehaviourPlayerLoopInvoker::Create(*_world);
    // The callbacks keep `this` and a reference to the clock, so both must outlive the calls. The
    // delta time is read anew for each pass.
    _loopInvoker->SetUpdatingCallbacks(
        [this, &clock] { _toUpdate.Pass(&IUpdatable::OnUpdate, clock.DeltaTime()); },
        [this, &clock] { _toFixedUpdate.Pass(&IFixedUpdatable::OnFixedUpdate, clock.DeltaTime()); },
        [this, &clock] { _toLateUpdate.Pass(&ILateUpdatable::OnLateUpdate, clock.DeltaTime()); });
    _loopInvoker->StartInvoking();
    _initialized = true;
    return Base::Completed(Result::Success());
}

void UpdateManager::Add(IUpdatable* item) {
    _toUpdate.Add(item, "updating");
}

void UpdateManager::Add(IFixedUpdatable* item) {
    _toFixedUpdate.Add(item, "fixedUpdating");
}

void UpdateManager::Add(ILateUpdatable* item) {
    _toLateUpdate.Add(item, "lateUpdating");
}

void UpdateManager::Remove(IUpdatable* item) {
    _toUpdate.Remove(item);
}

void UpdateManager::Remove(IFixedUpdatable* item) {
    _toFixedUpdate.Remove(item);
}

void UpdateManager::Remove(ILateUpdatable* item) {
    _toLateUpdate.Remove(item);
}

}  // namespace Code::Services
