#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/task.h"
#include "base/type_name.h"
#include "engine/container/injected.h"
#include "engine/data/schema.h"

namespace Engine {

class Container;

namespace Detail {

/// An object that a binding has produced, and what the container has to do for it.
struct Service {
    std::shared_ptr<void> Object;
    /// Fills its injected members.
    std::function<void(Container&)> Inject;
    /// Runs once everything that was made along with it has been injected.
    std::function<void()> Ready;
    Base::TaskScope* Tasks = nullptr;
    IDisposable* Disposable = nullptr;
};

/// The source of one object, shared by all the contracts that it is bound under.
struct Provider {
    std::function<Service(Container&)> Make;
    bool Transient = false;
    bool UnderConstruction = false;
    std::shared_ptr<void> Instance;
};

}  // namespace Detail

template <class... Contracts>
class Binder;

/// Makes and wires the services of the project or of one scene, each when it is first asked for. Main thread only.
///
/// Services depend on each other in cycles, so they are constructed first and injected second: a class lists its
/// `Injected` members in `Describe`, and puts what needs them at once in a public `void OnInjected()`. When the
/// container ends, the tasks of those that are a `TaskScope` end, and those that are `IDisposable` are disposed.
class Container {
public:
    Container(Scene* scene, Container* parent);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// Several contracts share one object: `Bind<IReader, IWriter>().To<File>()`.
    template <class... Contracts>
    [[nodiscard]] Binder<Contracts...> Bind() {
        return Binder<Contracts...>(*this);
    }

    template <class T>
    bool HasBinding() const {
        return HasBinding(typeid(T));
    }

    /// Looks here, then in the parent. A missing binding raises an error that names the contract and `asker`.
    template <class T>
    T& Resolve(std::string_view asker = {}) {
        return *static_cast<T*>(Resolve({typeid(T), Base::TypeName<T>(), asker, /*Borrowed=*/true}).get());
    }

    /// For a transient binding, whose object the caller owns, and for a service that other threads hold on to.
    template <class T>
    std::shared_ptr<T> ResolveShared() {
        return std::static_pointer_cast<T>(Resolve({typeid(T), Base::TypeName<T>(), {}, /*Borrowed=*/false}));
    }

    /// Fills the injected members of an object that the container didn't make.
    template <Described T>
        requires(!std::derived_from<T, Component>)
    void Inject(T& object) {
        Inject(Members::Of(object), Base::TypeName<T>());
    }
    void Inject(Component& component);
    /// Every component on and below `root`, inactive ones too.
    void InjectTree(Node& root);

private:
    template <class...>
    friend class Binder;
    friend class Scene;

    struct Request {
        std::type_index Type;
        std::string_view Name;
        std::string_view Asker;
        bool Borrowed = true;
    };

    struct Binding {
        std::shared_ptr<Detail::Provider> Source;
        void* (*Cast)(void*) = nullptr;
    };

    void Add(std::type_index type, std::string_view name, Binding binding);
    bool HasBinding(std::type_index type) const;
    std::shared_ptr<void> Resolve(const Request& request);
    std::shared_ptr<void> Provide(Detail::Provider& provider, const Request& request);
    void FinishPending();
    void Inject(const Members& members, std::string_view asker);

    Node& SceneRoot() const;
    Detail::Service MakeOnNewNode(const ComponentType& type);
    Detail::Service MakeFromTemplate(const Component& original);

    void EndTasks();
    void Dispose();

    Scene* _scene;
    Container* _parent;
    std::unordered_map<std::type_index, Binding> _bindings;
    std::vector<Detail::Service> _services;
    std::vector<Detail::Service> _pending;
    bool _resolving = false;
};

/// The second half of a binding: what stands behind the contracts.
template <class... Contracts>
class Binder {
public:
    explicit Binder(Container& container) : _container(container) {}

    /// One `T`, constructed from references to `Dependencies` (which may not have been injected yet).
    template <class T, class... Dependencies>
    void To() {
        ToFactory(Construct<T, Dependencies...>);
    }

    /// A new `T` for every request.
    template <class T, class... Dependencies>
    void ToTransient() {
        ToTransientFactory(Construct<T, Dependencies...>);
    }

    /// One object, from `factory(Container&)`, which returns a `std::shared_ptr`.
    template <class Factory>
    void ToFactory(Factory factory) {
        RegisterFactory(factory, /*transient=*/false);
    }

    /// A new object from `factory` for every request.
    template <class Factory>
    void ToTransientFactory(Factory factory) {
        RegisterFactory(factory, /*transient=*/true);
    }

    /// An object that exists already, such as a configuration asset.
    template <class T>
    void ToInstance(std::shared_ptr<T> object) {
        Base::Required(object, Base::TypeName<T>());
        ToFactory([object](Container&) { return object; });
    }

    /// An object that outlives the container, or a component of its scene. The container leaves it alone.
    template <class T>
    void ToInstance(T& object) {
        Register<T>([&object](Container&) { return Borrow(&object); });
    }

    /// A new component on a new node of the container's scene.
    template <class T>
    void ToNewNode() {
        Register<Component, T>([](Container& container) { return container.MakeOnNewNode(TypeOf<T>()); });
    }

    /// The component of a new copy of a template, in the container's scene.
    template <class T>
    void ToTemplate(Ref<T> original) {
        Register<Component, T>([original](Container& container) { return container.MakeFromTemplate(*original); });
    }

    /// The first `T` in the container's scene, inactive nodes included.
    template <class T>
    void ToComponentInScene() {
        Register<T>([](Container& container) {
            T* found = container.SceneRoot().GetComponentInChildren<T>(Include::Inactive);
            return Borrow(&Base::Required(found, Base::TypeName<T>()));
        });
    }

private:
    template <class T, class... Dependencies>
    static std::shared_ptr<T> Construct([[maybe_unused]] Container& container) {
        return std::make_shared<T>(container.Resolve<Dependencies>(Base::TypeName<T>())...);
    }

    template <class Factory>
    void RegisterFactory(Factory factory, bool transient) {
        using T = typename std::invoke_result_t<Factory, Container&>::element_type;
        Register<T>([factory](Container& container) { return Own(factory(container)); }, transient);
    }

    static Detail::Service Borrow(void* object) { return {std::shared_ptr<void>(std::shared_ptr<void>(), object)}; }

    template <class T>
    static Detail::Service Own(std::shared_ptr<T> object) {
        Detail::Service service{object};
        T* raw = object.get();
        if constexpr (Described<T>) service.Inject = [raw](Container& container) { container.Inject(*raw); };
        if constexpr (requires { raw->OnInjected(); }) service.Ready = [raw] { raw->OnInjected(); };
        if constexpr (std::derived_from<T, Base::TaskScope>) service.Tasks = raw;
        if constexpr (std::derived_from<T, IDisposable>) service.Disposable = raw;
        return service;
    }

    template <class Held, class T, class Contract>
    static void* Cast(void* object) {
        return static_cast<Contract*>(static_cast<T*>(static_cast<Held*>(object)));
    }

    /// The provider's untyped pointer is to a `Held`, which is in fact a `T`.
    template <class Held, class T = Held>
    void Register(std::function<Detail::Service(Container&)> make, bool transient = false) {
        static_assert((std::derived_from<T, Contracts> && ...), "The class must implement every contract");
        const auto provider = std::make_shared<Detail::Provider>(std::move(make), transient);
        (_container.Add(typeid(Contracts), Base::TypeName<Contracts>(), {provider, Cast<Held, T, Contracts>}), ...);
    }

    Container& _container;
};

}  // namespace Engine
