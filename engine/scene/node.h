#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace Engine {

class Component;
class Scene;
class World;
struct ComponentType;

template <class T>
const ComponentType& TypeOf();

enum class Include { ActiveOnly, Inactive };

/// A named place in a scene's hierarchy: a transform, components and children. Main thread only.
///
/// Searches take a class or an interface, go in hierarchy order, and give null when they find nothing. A raw pointer is
/// good until the end of the frame; keep a `Ref`.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// "Farm/Portals/Single", for messages.
    std::string Path() const;

    World& GetWorld() const { return _world; }
    /// Null for a node of a template, which is never active and only serves to be copied.
    Scene* GetScene() const { return _scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the creation, enable or disable callbacks below this node before it returns.
    void SetActive(bool active);
    /// Destroys the node and all below it at the end of the frame.
    void Destroy();

    /// Null for a scene's or template's root.
    Node* Parent() const { return _parent; }
    /// Makes the node the last child of `parent`, which must be in the same scene. Null means the scene's root.
    void SetParent(Node* parent, bool keepWorldTransform = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A snapshot, so the hierarchy may change while it is walked.
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    /// Follows child names separated by "/"; "." and ".." are understood.
    Node* Find(std::string_view path) const;
    /// True for `ancestor` itself too.
    bool IsBelow(const Node& ancestor) const;
    Node& CreateChild(std::string name, bool active = true);

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    /// Each in 0..360.
    Vector3 LocalEulerAngles() const { return _localEulerAngles; }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the scales up to the root, signs included.
    Vector3 WorldScale() const;

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    void LookAt(Vector3 point);

    const glm::mat4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * glm::vec4(local, 1); }
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Adds a component with default fields, injects it and, on an active node, creates and enables it.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const ComponentType& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// This node is always searched, active or not.
    template <class T>
    T* GetComponentInChildren(Include include = Include::ActiveOnly) const {
        T* found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if ((*child)->IsIn(include)) found = (*child)->template GetComponentInChildren<T>(include);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
        std::vector<T*> found;
        CollectBelow(found, include);
        return found;
    }

    /// Starts with this node.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

private:
    friend class NodeBuilder;
    friend class Scene;
    friend class World;

    Node(World& world, Scene* scene, std::string name);

    bool IsIn(Include include) const { return include == Include::Inactive || _activeSelf; }

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    template <class T>
    void CollectBelow(std::vector<T*>& found, Include include) const {
        Collect(found);
        for (const auto& child : _children) {
            if (child->IsIn(include)) child->CollectBelow(found, include);
        }
    }

    // These two link and nothing more: no injection, no callbacks.
    Node& Attach(std::unique_ptr<Node> child);
    Component& Attach(const ComponentType& type);
    std::unique_ptr<Node> Detach();

    void RefreshActivation();
    void SpreadActivation(bool parentActive, std::vector<Component*>& affected);
    void InvalidateTransform();

    // A subtree dies in this order: tasks end, callbacks run, handles empty, memory is freed.
    void EndTasks();
    void RunDestroyCallbacks();
    void ExpireHandles();

    World& _world;
    Scene* _scene;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;

    Vector3 _localPosition{0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localEulerAngles{0};
    Vector3 _localScale{1};
    mutable glm::mat4 _localToWorld{1};
    mutable bool _transformStale = true;
};

}  // namespace Engine
