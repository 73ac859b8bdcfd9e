#pragma once

#include "base/errors.h"

namespace Engine {

template <class T>
class Schema;

/// A service that the container hands to its owner after construction. It doesn't own the service, and a destructor
/// must not use one of its own scene: by then it may be gone.
template <class T>
class Injected {
public:
    Injected() = default;
    Injected(T& service) : _service(&service) {}

    explicit operator bool() const { return _service != nullptr; }
    T& operator*() const { return Base::Required(_service, "An injected service"); }
    T* operator->() const { return &**this; }

private:
    T* _service = nullptr;
};

/// For a service with something to undo when its container ends. It runs after the scene's destroy callbacks, while
/// every object and service still exists.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Engine
