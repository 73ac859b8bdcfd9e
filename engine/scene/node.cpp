/*
 * Implements the scene tree: ownership, activation, lookup, transforms and teardown. A parent owns
 * its children and a node its components, while pointers upwards are plain. Activation is first
 * spread as flags through the subtree, and only then are components created and enabled. World
 * matrices are cached and computed on demand; changing a local value or the parent marks the
 * subtree stale.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Engine {

Node::Node(World& world, Scene* scene, std::string name) : _world(world), _scene(scene), _name(std::move(name)) {}

Node::~Node() = default;

void Node::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw Base::ArgumentOutOfRangeError("A layer is 0 to 31");
    _layer = layer;
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void Node::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivation();
}

void Node::RefreshActivation() {
    std::vector<Component*> affected;
    // A node without a parent follows its scene's running state; without a scene as well, it stays
    // inactive.
    SpreadActivation(_parent ? _parent->_activeInHierarchy : _scene && _scene->IsRunning(), affected);
    // Each step looks at the present state, so a callback may hide or show any of them again.
    for (Component* component : affected) component->CreateIfActive();
    for (Component* component : affected) component->RefreshLiveness();
}

// Stops where the result doesn't change, since nothing below can change either: showing a parent
// leaves a child that is itself switched off, and all under it, untouched. No callback runs during
// the walk.
void Node::SpreadActivation(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && _activeSelf;
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    Collect(affected);
    for (const auto& child : _children) child->SpreadActivation(active, affected);
}

void Node::Destroy() {
    if (!_scene || !_parent) throw Base::InvalidOperationError(Path() + " is a template or a scene's root");
    _world.DestroyLater(*this);
}

void Node::SetParent(Node* parent, bool keepWorldTransform) {
    // No parent means the scene's root, so within a scene a node can't be cut loose this way.
    if (!parent && _scene) parent = &_scene->Root();
    // `IsBelow` counts the node itself, so this also refuses a move under itself or its own
    // descendants, which would close a loop.
    if (!_parent || !parent || parent->_scene != _scene || parent->IsBelow(*this)) {
        throw Base::InvalidOperationError(Path() + " can't be moved there");
    }
    // Read before the move, while the old parent still defines the world values.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    parent->Attach(Detach());
    if (keepWorldTransform) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 parentScale = parent->WorldScale();
        // A world scale of 2 under a parent scale of 4 becomes 0.5 locally. If the parent is flat
        // on an axis there is nothing to divide by, and the local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }
    RefreshActivation();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    // Rotating only the stretch between the two places keeps the others in order: in A B C D,
    // moving A to 2 gives B C A D, and moving D to 1 gives A D B C. An index out of range goes to
    // the nearest end.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

// Takes one step of the path and recurses on the rest. An empty step stays on the node, so a
// leading, doubled or trailing slash has no effect. Among children of the same name the first
// wins, and a step that leads nowhere gives null.
Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Node* next = nullptr;
    if (step == "." || step.empty()) {
        next = const_cast<Node*>(this);
    } else if (step == "..") {
        next = _parent;
    } else if (const auto child = std::ranges::find(_children, step, &Node::_name); child != _children.end()) {
        next = child->get();
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

bool Node::IsBelow(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsBelow(ancestor));
}

Node& Node::CreateChild(std::string name, bool active) {
    Node& child = Attach(std::unique_ptr<Node>(new Node(_world, _scene, std::move(name))));
    child.SetActive(active);
    return child;
}

Node& Node::Attach(std::unique_ptr<Node> child) {
    child->_parent = this;
    // The cached matrix belongs to the former parent. It also has to be stale if the new parent
    // is, or `InvalidateTransform` would stop too early later.
    child->InvalidateTransform();
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. The pointer is moved out before its slot is erased, since erasing the slot first
// would delete the node.
std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

Component& Node::Attach(const ComponentType& type) {
    Component& component = *_components.emplace_back(type.Create());
    component._node = this;
    component._type = &type;
    return component;
}

Component& Node::AddComponent(const ComponentType& type) {
    Component& component = Attach(type);
    // Injection comes before `RefreshLiveness`, because that may run `OnCreate`, which relies on
    // the services.
    if (_scene) _scene->GetContainer().Inject(component);
    component.RefreshLiveness();
    return component;
}

void Node::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    InvalidateTransform();
}

void Node::SetLocalRotation(Quaternion rotation) {
    _localRotation = glm::normalize(rotation);
    _localEulerAngles = ToEuler(_localRotation);
    InvalidateTransform();
}

void Node::SetLocalEulerAngles(Vector3 degrees) {
    _localRotation = FromEuler(degrees);
    // Keeps the angles as given, apart from wrapping, instead of deriving them from the
    // quaternion, where several sets of angles mean the same rotation.
    _localEulerAngles = {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
    InvalidateTransform();
}

void Node::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    InvalidateTransform();
}

void Node::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Node::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Node::SetRotation(Quaternion rotation) {
    // The conjugate of a unit quaternion is its inverse, so this cancels the parent's part of the
    // rotation.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vector3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void Node::LookAt(Vector3 point) {
    if (point != Position()) SetRotation(LookRotation(point - Position()));
}

const glm::mat4& Node::LocalToWorld() const {
    if (!_transformStale) return _localToWorld;
    glm::mat4 local = glm::mat4_cast(_localRotation);
    // Scaling the columns applies scale before rotation; the position then fills the last column.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
    local[3] = glm::vec4(_localPosition, 1);
    // Asking the parent refreshes every stale ancestor first, so a node with a fresh matrix has no
    // stale node above it. `InvalidateTransform` depends on that.
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _transformStale = false;
    return _localToWorld;
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    Vector3 local = glm::conjugate(_localRotation) * (inParent - _localPosition);
    // Undoes position, rotation and scale in that order: world 14 with position 10 and scale 2
    // gives 2. An axis scaled to zero can't be undone and gives 0.
    for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] != 0 ? local[axis] / _localScale[axis] : 0;
    return local;
}

void Node::InvalidateTransform() {
    // Below a stale node everything is stale already.
    if (std::exchange(_transformStale, true)) return;
    for (const auto& child : _children) child->InvalidateTransform();
}

void Node::EndTasks() {
    for (Component* component : GetComponentsInChildren<Component>(Include::Inactive)) component->EndTasks();
}

void Node::RunDestroyCallbacks() {
    // Again and again, since a destroy callback may itself add objects here.
    for (bool found = true; found;) {
        found = false;
        for (Component* component : GetComponentsInChildren<Component>(Include::Inactive)) {
            // Read before the call, which sets the flag. The loop ends after a pass that finds
            // only components already destroyed.
            found |= !component->_destroyed;
            component->RunDestroyCallback();
        }
    }
}

void Node::ExpireHandles() {
    _lifetime.reset();
    for (const auto& component : _components) component->_lifetime.reset();
    for (const auto& child : _children) child->ExpireHandles();
}

}  // namespace Engine
