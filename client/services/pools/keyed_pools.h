/*
 * Keeps a source object and a last-in, first-out stack of idle instances for each key. A get pops
 * an idle instance when there is one and otherwise copies the source; a push puts an instance on
 * its key's stack. One pool can work out the key from the object itself, while the other takes it
 * from the caller and tries again after an empty result. The material store uses the same stack
 * type only to hold pictures.
 */
#pragma once

#include <string>
#include <string_view>

#include "base/log.h"
#include "client/services/pools/idle_stack.h"
#include "engine/graphics/sprite.h"

// Pools with a source and a stack for each key. They neither show nor hide their instances.
namespace Code::Services {
namespace Pooling {

// The state and source lookup that both pools build on; the protected constructor allows it only
// as a base.
template <class TKey, class TObject>
class KeyedStore {
public:
    using Handle = Engine::Ref<TObject>;

    virtual ~KeyedStore() = default;

    // The key isn't checked against the sources, so instances can wait under a key that has none.
    void Push(const TKey& key, Handle obj) { _idle[key].Push(obj); }

protected:
    explicit KeyedStore(std::string_view name) : _name(name) {}

    // Null both for an unknown key and for a source whose handle has become empty.
    const TObject* FindSource(const TKey& key) const {
        const Handle* source = _sources.Find(key);
        return source ? source->Get() : nullptr;
    }
    const TObject* SourceOrLog(const TKey& key) const {
        const TObject* source = FindSource(key);
        if (!source) Base::Log::Error("[{}] No source object at key '{}'", _name, KeyText(key));
        return source;
    }

    // A view, not a copy: the text given to the constructor must outlive the pool, as the string
    // literals here do.
    std::string_view _name;
    Base::OrderedMap<TKey, Handle> _sources;
    Base::OrderedMap<TKey, IdleStack<Handle>> _idle;
};

}  // namespace Pooling

/// For objects whose key can be told from them.
template <class TKey, class TObject>
class Pool : public Pooling::KeyedStore<TKey, TObject> {
    using Store = Pooling::KeyedStore<TKey, TObject>;

public:
    using Handle = Engine::Ref<TObject>;

    void RegisterSourceObject(Handle obj) {
        // The null check comes first because `GetKey` needs a real object.
        if (obj) return RegisterSourceObject(GetKey(*obj), obj);
        Base::Log::Error("[{}] Trying to register NULL instead {}!", this->_name, Base::TypeName<TObject>());
    }

    void RegisterSourceObject(const TKey& key, Handle obj) {
        if (obj) {
            this->_sources.Set(key, obj);
        } else {
            Base::Log::Error("[{}] Trying to register NULL instead {}! Key: {}", this->_name, Base::TypeName<TObject>(),
                             Pooling::KeyText(key));
        }
    }

    Handle Get(const TKey& key) {
        // The source matters only when the stack is empty, so a key without a source still serves
        // what was pushed under it.
        if (!this->_idle[key].IsEmpty()) return this->_idle[key].Pop();
        const TObject* source = this->SourceOrLog(key);
        return source ? Instantiate(*source) : nullptr;
    }

    using Store::Push;
    // Without the using-declaration above, this overload would hide the keyed `Push` that it
    // calls.
    virtual void Push(Handle obj) {
        if (obj) Push(GetKey(*obj), obj);
    }

protected:
    using Store::Store;

    virtual TKey GetKey(const TObject& obj) const = 0;
    virtual Handle Instantiate(const TObject& source) = 0;
};

// An instance pushed without a key goes under the name it has at that moment, so renaming it while
// in use moves it to another stack.
class SceneNodeByNamePool final : public Pool<std::string, Engine::Node> {
public:
    SceneNodeByNamePool() : Pool("SceneNodeByNamePool") {}

private:
    std::string GetKey(const Engine::Node& obj) const override { return obj.Name(); }
    Handle Instantiate(const Engine::Node& source) override { return Pooling::Copy(source); }
};

/// Recovers from an idle instance that was destroyed behind its back.
template <class TKey, class TObject>
class ObjectByKeyPool : public Pooling::KeyedStore<TKey, TObject> {
public:
    using Handle = Engine::Ref<TObject>;

    ObjectByKeyPool() : Pooling::KeyedStore<TKey, TObject>("ObjectByKeyPool<TKey, TObject>") {}

    void SetSourceObject(const TKey& key, Handle obj) {
        if (obj) {
            this->_sources.Set(key, obj);
        } else {
            Base::Log::Error("[{}] Trying to register NULL instead {}! Key {}", this->_name, Base::TypeName<TObject>(),
                             Pooling::KeyText(key));
        }
    }

    // Makes a new copy even when idle instances are waiting.
    Handle Instantiate(const TKey& key) const { return CopyOf(this->SourceOrLog(key)); }
    /// The `Try` forms log nothing.
    Handle TryInstantiate(const TKey& key) const { return CopyOf(this->FindSource(key)); }
    // Unlike `Get`, this doesn't try again when the popped handle is empty.
    Handle TryGet(const TKey& key) { return this->_idle[key].IsEmpty() ? TryInstantiate(key) : this->_idle[key].Pop(); }

    Handle Get(const TKey& key) {
        // Empty when the popped instance was destroyed or when there was no source to copy. In the
        // first case the retry below makes a fresh copy. In the second it fails again, so one call
        // writes three error lines: one from each `Instantiate` and one from here.
        if (const Handle obj = this->_idle[key].IsEmpty() ? Instantiate(key) : this->_idle[key].Pop()) return obj;
        Base::Log::Error("[{}] Required object is NULL!!! Key: {}", this->_name, Pooling::KeyText(key));
        this->_idle.Remove(key);
        return Instantiate(key);
    }

    /// Destroys the idle instances, and forgets the sources too.
    void Clear() {
        for (auto& [key, stack] : this->_idle) {
            // `TakeAll` empties the stack first, so the loop walks a separate list that a push
            // during destruction can't change.
            for (const Handle& obj : stack.TakeAll()) {
                if (obj) DestroyObject(*obj);
            }
        }
        this->_idle.Clear();
        this->_sources.Clear();
    }

protected:
    /// A component can only go with its node.
    virtual void DestroyObject(TObject& obj) {
        // Decided at compile time: the other branch is discarded, so `TObject` needs only the
        // calls of its own branch.
        if constexpr (std::same_as<TObject, Engine::Node>) {
            obj.Destroy();
        } else {
            obj.GetNode().Destroy();
        }
    }

private:
    // Passes no parent, so `Copy` hands a null one to the world.
    static Handle CopyOf(const TObject* source) { return source ? Pooling::Copy(*source) : nullptr; }
};

// This alias and the next name the same type; their constraint only limits `TObject` to
// components.
template <class TKey, std::derived_from<Engine::Component> TObject>
using KeyedBehaviourPool = ObjectByKeyPool<TKey, TObject>;
template <class TKey, std::derived_from<Engine::Component> TObject>
using BehaviourByKeyPool = ObjectByKeyPool<TKey, TObject>;

/// Keeps materials, which in this engine are pictures, in memory until it is cleared. Nothing is taken out of it.
class MaterialByPathPool {
public:
    void SetSourceObject(const std::string& key, const Engine::Sprite& material);
    void Push(const std::string& key, const Engine::Sprite& material);
    /// A picture is unloaded when its last holder lets go of it.
    void Clear();

private:
    // Pictures are held by value here and in the stacks, so an entry in either map counts as a
    // holder.
    Base::OrderedMap<std::string, Engine::Sprite> _sources;
    Base::OrderedMap<std::string, Pooling::IdleStack<Engine::Sprite>> _idle;
};

}  // namespace Code::Services
