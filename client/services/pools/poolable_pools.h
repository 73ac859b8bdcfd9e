/*
 * Hands out instances of a component and takes them back for reuse, either of one kind or of
 * several kinds told apart by key. `Get` takes an idle instance when there is one, and otherwise
 * copies the registered source and introduces the copy to the pool, so a source has to be
 * registered before the first `Get`. `Push` is the way back: it runs the despawn action and stores
 * the instance.
 */
#pragma once

#include <functional>

#include "base/log.h"
#include "client/services/pools/idle_stack.h"

// Pools of components that know their pool and return to it by themselves. The pool must outlive them, and leaves
// showing and hiding to its spawn and despawn actions.
namespace Code::Services {

template <class T>
class IPool {
public:
    virtual ~IPool() = default;

    virtual void RegisterSourceObject(Engine::Ref<T> sourceObject) = 0;
    virtual Engine::Ref<T> Get() = 0;
    virtual void Push(Engine::Ref<T> obj) = 0;
    virtual void SetActionOnSpawn(std::function<void(T&)> action) = 0;
    virtual void SetActionOnDespawn(std::function<void(T&)> action) = 0;
};

template <class T, class TKey>
class IMultiPool {
public:
    virtual ~IMultiPool() = default;

    virtual void RegisterSourceObject(Engine::Ref<T> sourceObject) = 0;
    virtual Engine::Ref<T> Get(const TKey& key) = 0;
    virtual void Push(Engine::Ref<T> obj) = 0;
    virtual void SetActionOnSpawn(std::function<void(T&)> action) = 0;
    virtual void SetActionOnDespawn(std::function<void(T&)> action) = 0;
};

/// `IPoolable<>` can only go back, `IPoolable<T>` belongs to an `IPool`, and `IPoolable<T, TKey>` to an `IMultiPool`.
template <class... Kind>
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual void Despawn() = 0;
};

template <class T>
class IPoolable<T> : public IPoolable<> {
public:
    virtual void Initialize(IPool<T>& pool) = 0;
};

template <class T, class TKey>
class IPoolable<T, TKey> : public IPoolable<> {
public:
    virtual TKey Key() const = 0;
    virtual void Initialize(IMultiPool<T, TKey>& pool) = 0;
};

namespace Pooling {

/// The half of a pool's contract that is about its two actions.
template <class T, class Contract>
class WithActions : public Contract {
public:
    void SetActionOnSpawn(std::function<void(T&)> action) final { _onSpawn = std::move(action); }
    void SetActionOnDespawn(std::function<void(T&)> action) final { _onDespawn = std::move(action); }

protected:
    // `T` has to accept this contract in `Initialize`. The call is made once, when the copy is
    // made, and passes this very pool object: a reused instance isn't introduced again, so moving
    // or copying the pool would not carry its instances along.
    Engine::Ref<T> Create(const T& source) {
        const Engine::Ref<T> obj = Copy(source);
        obj->Initialize(*this);
        return obj;
    }
    // The action runs on new and reused instances alike, before the caller sees them. Null passes
    // through without it.
    Engine::Ref<T> Spawned(Engine::Ref<T> obj) const {
        if (obj && _onSpawn) _onSpawn(*obj);
        return obj;
    }
    void Despawned(T& obj) const {
        if (_onDespawn) _onDespawn(obj);
    }

private:
    std::function<void(T&)> _onSpawn;
    std::function<void(T&)> _onDespawn;
};

}  // namespace Pooling

template <class T>
class SimplePool final : public Pooling::WithActions<T, IPool<T>> {
public:
    void RegisterSourceObject(Engine::Ref<T> sourceObject) override { _source = sourceObject; }

    Engine::Ref<T> Get() override {
        // Idle instances come before the source, so after a new source is registered, idle copies
        // of the earlier one are still handed out first. `this->` is needed because the base class
        // depends on `T`.
        if (!_idle.IsEmpty()) return this->Spawned(_idle.Pop());
        if (_source) return this->Spawned(this->Create(*_source));
        Base::Log::Error("[Pool<T>] No source object!");
        return nullptr;
    }

    void Push(Engine::Ref<T> obj) override {
        if (!obj) return;
        this->Despawned(*obj);
        _idle.Push(obj);
    }

private:
    Engine::Ref<T> _source;
    Pooling::IdleStack<Engine::Ref<T>> _idle;
};

/// Each source and instance tells its own key. Idle instances are gathered under one node.
template <class T, class TKey>
class MultiPool final : public Pooling::WithActions<T, IMultiPool<T, TKey>> {
public:
    void RegisterSourceObject(Engine::Ref<T> sourceObject) override {
        if (!sourceObject) return Base::Log::Error("[Pool<T, TKey>] Can't register NULL source object!");
        // The source's key is read here and not again, so a later change of it doesn't move the
        // source to another key.
        _sources.Set(sourceObject->Key(), sourceObject);
    }

    Engine::Ref<T> Get(const TKey& key) override {
        if (!_idle[key].IsEmpty()) return this->Spawned(_idle[key].Pop());
        const Engine::Ref<T>* source = _sources.Find(key);
        if (source && *source) return this->Spawned(this->Create(**source));
        if (source) {
            Base::Log::Error("[Pool<T, TKey>] Can't spawn '{}': source object is null!", Pooling::KeyText(key));
        } else {
            Base::Log::Error("[Pool<{}, {}>] No registered source object at key {}!", Base::TypeName<T>(),
                             Base::TypeName<TKey>(), Pooling::KeyText(key));
        }
        return nullptr;
    }

    void Push(Engine::Ref<T> obj) override {
        if (!obj) return Base::Log::Error("[Pool<T, TKey>] Can't push NULL!");
        this->Despawned(*obj);
        // The key is read after the despawn action, so an action that changes it files the
        // instance under the new key.
        _idle[obj->Key()].Push(obj);
        Engine::Node& node = obj->GetNode();
        if (!_parent) _parent = node.GetScene()->Root().CreateChild("T_pool");
        // `Get` doesn't undo this: a reused instance is still under the pool's node until the
        // spawn action or the caller moves it.
        node.SetParent(_parent.Get());
    }

private:
    Base::OrderedMap<TKey, Engine::Ref<T>> _sources;
    Base::OrderedMap<TKey, Pooling::IdleStack<Engine::Ref<T>>> _idle;
    Engine::Ref<Engine::Node> _parent;
};

}  // namespace Code::Services
