/*
 * Finds the object behind a requested type, building it on the first request and filling its
 * injected members only afterwards, so that services can refer to each other in cycles. Resolve
 * finds the binding here or in the parent, and Provide constructs the object and queues it in
 * _pending. The outermost Provide then runs FinishPending, which injects everything queued before
 * it announces it as ready. What the container must keep alive stays in _services, which EndTasks,
 * Dispose and the destructor go through.
 */
#include "engine/container/container.h"

#include "base/log.h"
#include "engine/data/node_builder.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

/// A component on a node that stays hidden until everything made along with it has been injected.
Detail::Service AsService(Component& component, bool active) {
    Node& node = component.GetNode();
    // This pointer has an address but no owner, so dropping it leaves the component to its node.
    return {.Object = std::shared_ptr<void>(std::shared_ptr<void>(), &component),
            .Inject = [&node](Container& container) { container.InjectTree(node); },
            .Ready = [&node, active] { node.SetActive(active); }};
}

}  // namespace

Container::Container(Scene* scene, Container* parent) : _scene(scene), _parent(parent) {
    Bind<Container>().ToInstance(*this);
}

// Providers hold a share of each single object too, so popping a service would not release it
// while the bindings remain.
Container::~Container() {
    // The newest first, so that what a constructor was given outlives the object.
    _bindings.clear();
    while (!_services.empty()) _services.pop_back();
}

void Container::Add(std::type_index type, std::string_view name, Binding binding) {
    // Only this container is checked: a child may bind a type that its parent binds as well, and
    // Resolve then prefers the child's.
    if (!_bindings.emplace(type, std::move(binding)).second) {
        throw Base::InvalidOperationError(fmt::format("{} is bound twice", name));
    }
}

bool Container::HasBinding(std::type_index type) const {
    return _bindings.contains(type) || (_parent && _parent->HasBinding(type));
}

std::shared_ptr<void> Container::Resolve(const Request& request) {
    const auto found = _bindings.find(request.Type);
    if (found == _bindings.end()) {
        // The parent builds the object with itself as the container, so the object's dependencies
        // come from the parent's bindings and never from this container's.
        if (_parent) return _parent->Resolve(request);
        const std::string asker = request.Asker.empty() ? "" : fmt::format(", which {} asks for", request.Asker);
        throw Base::InvalidOperationError(fmt::format("Nothing is bound to {}{}", request.Name, asker));
    }
    const Binding& binding = found->second;
    const auto object = binding.Source->Instance ? binding.Source->Instance : Provide(*binding.Source, request);
    // Shares ownership of the whole object but points at the contract's part of it, whose address
    // can differ when a class has several bases.
    return {object, binding.Cast(object.get())};
}

std::shared_ptr<void> Container::Provide(Detail::Provider& provider, const Request& request) {
    // If A's constructor asks for B and B's asks for A, the second request for A finds the flag
    // set and throws instead of recursing forever.
    if (std::exchange(provider.UnderConstruction, true)) {
        throw Base::InvalidOperationError(fmt::format("{} needs itself to be constructed", request.Name));
    }
    const bool outermost = !std::exchange(_resolving, true);
    try {
        const Detail::Service service = provider.Make(*this);
        provider.UnderConstruction = false;
        // Stored before injection starts, so that a cycle of injected members finds this instance
        // instead of making another.
        if (!provider.Transient) provider.Instance = service.Object;
        // A borrowed transient is kept as well, or the reference that the caller gets would
        // dangle. One from ResolveShared belongs to the caller alone, so EndTasks and Dispose
        // don't reach it.
        if (!provider.Transient || request.Borrowed) _services.push_back(service);
        _pending.push_back(service);
        if (outermost) FinishPending();
        return service.Object;
    } catch (...) {
        provider.UnderConstruction = false;
        if (outermost) {
            _resolving = false;
            _pending.clear();
        }
        throw;
    }
}

void Container::FinishPending() {
    // By index and by copy: injecting one makes more.
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        // Still inside the outermost request: if injecting A at index 0 makes B, B lands at index
        // 1 and this loop gets to it.
        if (const auto inject = _pending[i].Inject) inject(*this);
    }
    // From here on, a Ready callback that resolves something new starts an outermost round of its
    // own.
    _resolving = false;

    // Backwards, so that outside a cycle a service is ready before those that asked for it.
    for (auto injected = std::exchange(_pending, {}); !injected.empty(); injected.pop_back()) {
        if (injected.back().Ready) injected.back().Ready();
    }
}

void Container::Inject(const Members& members, std::string_view asker) {
    for (const Members::Service& service : members.Services) service.Inject(service.Address, *this, asker);
}

void Container::Inject(Component& component) {
    Inject(Members::Of(component), component.GetType().Name);
}

void Container::InjectTree(Node& root) {
    // Nodes that the container makes are still hidden at this point, so skipping inactive ones
    // would leave their components unfilled.
    for (Component* component : root.GetComponentsInChildren<Component>(Include::Inactive)) Inject(*component);
}

Node& Container::SceneRoot() const {
    return Base::Required(_scene, "The container's scene").Root();
}

Detail::Service Container::MakeOnNewNode(const ComponentType& type) {
    Node& node = SceneRoot().CreateChild(std::string(type.Name), /*active=*/false);
    return AsService(NodeBuilder::AddBare(node, type), true);
}

Detail::Service Container::MakeFromTemplate(const Component& original) {
    Node& copy = NodeBuilder::Copy(original.GetNode(), SceneRoot());
    copy.SetActive(false);
    // The original's own flag is passed on, because the copy's has just been cleared to hide it
    // until injection is over.
    return AsService(NodeBuilder::CounterpartOf(original, copy), original.GetNode().ActiveSelf());
}

void Container::EndTasks() {
    for (const Detail::Service& service : _services) {
        if (service.Tasks) service.Tasks->EndTasks();
    }
}

void Container::Dispose() {
    for (std::size_t i = _services.size(); i-- > 0;) {
        // The pointer is taken out before the call, so running Dispose again doesn't dispose a
        // service twice.
        IDisposable* disposable = std::exchange(_services[i].Disposable, nullptr);
        if (disposable) Base::Log::Guarded("a service's disposal", [&] { disposable->Dispose(); });
    }
}

}  // namespace Engine
