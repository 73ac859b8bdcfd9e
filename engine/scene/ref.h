#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "base/errors.h"

namespace Engine {

/// What nodes and components share: they are owned by their scene, and referred to by `Ref`.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

private:
    template <class>
    friend class Ref;
    friend class Node;

    std::shared_ptr<const bool> _lifetime = std::make_shared<bool>();
};

/// A handle to a node, a component or an interface of a component, which reads as empty once the object is gone.
/// Using an empty handle throws. As a data field it names a node of the same file, or a template file.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (object) _lifetime = dynamic_cast<const Object&>(*object)._lifetime;
    }
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    /// Null when empty.
    T* Get() const { return _lifetime.expired() ? nullptr : _object; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return Base::Required(Get(), "A scene object"); }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _object = nullptr;
    std::weak_ptr<const bool> _lifetime;
};

}  // namespace Engine
