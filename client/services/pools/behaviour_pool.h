#pragma once

#include <memory>
#include <ranges>

#include "base/log.h"
#include "client/services/pools/idle_stack.h"

namespace Code::Services {

/// Copies of one component, made under a given parent.
template <class T>
class BehaviourPool {
public:
    BehaviourPool() = default;
    explicit BehaviourPool(Engine::Ref<T> source, Engine::Ref<Engine::Node> parent = nullptr)
        : _source(source), _parent(parent) {}

    void SetSource(Engine::Ref<T> source) { _source = source; }
    bool IsHasSource() const { return static_cast<bool>(_source); }

    /// An active instance; empty, with an error line, when a copy is needed and there is no source.
    Engine::Ref<T> Get() {
        Engine::Ref<T> item;
        while (!item && !_idle.IsEmpty()) item = _idle.Pop();
        if (!item) item = CopySource();
        if (item) item->GetNode().SetActive(true);
        return item;
    }

    void Push(Engine::Ref<T> item) {
        if (!item) return;
        item->GetNode().SetActive(false);
        _idle.Push(item);
    }

    void WarmUp(int count) {
        for (int i = 0; i < count; ++i) Push(CopySource());
    }

private:
    Engine::Ref<T> CopySource() const {
        if (_source) return Pooling::Copy(*_source, _parent ? _parent.Get() : _source->GetNode().Parent());
        Base::Log::Error("[BehaviourPool<{}>] No source object!", Base::TypeName<T>());
        return nullptr;
    }

    Engine::Ref<T> _source;
    Engine::Ref<Engine::Node> _parent;
    Pooling::IdleStack<Engine::Ref<T>> _idle;
};

/// Copies of one component, made beside it: the source is a hidden sibling of the instances.
template <class TObject>
class SingleComponentPool {
public:
    void SetSourceObject(Engine::Ref<TObject> item) { _pool.SetSource(item); }
    Engine::Ref<TObject> Get() { return _pool.Get(); }
    void Push(Engine::Ref<TObject> item) { _pool.Push(item); }

protected:
    BehaviourPool<TObject> _pool;
};

/// A `SingleComponentPool` that takes back whole lists.
template <class TObject>
class SingleBehaviourPool : public SingleComponentPool<TObject> {
public:
    bool IsHasSource() const { return this->_pool.IsHasSource(); }

    using SingleComponentPool<TObject>::Push;
    template <std::ranges::range Items>
    void Push(const Items& items) {
        for (const auto& item : items) Push(item);
    }
};

/// Plain objects.
template <class T>
class SingleObjectPool {
public:
    std::unique_ptr<T> Get() { return _idle.IsEmpty() ? std::make_unique<T>() : _idle.Pop(); }
    void Push(std::unique_ptr<T> item) { _idle.Push(std::move(item)); }

private:
    Pooling::IdleStack<std::unique_ptr<T>> _idle;
};

}  // namespace Code::Services
