#pragma once

#include "base/log.h"
#include "engine/container/container.h"

namespace Code::Services {

/// Fills the injected members of objects that the container didn't make.
class IDependencyInjector {
public:
    virtual ~IDependencyInjector() = default;

    template <class T>
    void Inject(T& object) {
        Base::Log::Error("Try to inject '{}'", Base::TypeName<T>());
        Source().Inject(object);
    }

    /// A member of exactly an argument's type gets that argument.
    template <class T, class... Arguments>
    void InjectWithParameters(T& object, Arguments&... arguments) {
        Engine::Container extended(nullptr, &Source());
        (extended.Bind<Arguments>().ToInstance(arguments), ...);
        extended.Inject(object);
    }

    /// Every component on and below `node`.
    void InjectSceneNode(Engine::Node& node) { Source().InjectTree(node); }

private:
    virtual Engine::Container& Source() = 0;
};

class DependencyInjector final : public IDependencyInjector {
public:
    explicit DependencyInjector(Engine::Container& container) : _container(container) {}

private:
    Engine::Container& Source() override { return _container; }

    Engine::Container& _container;
};

}  // namespace Code::Services
