#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class Remapper;
struct Data;

/// Makes node trees from files and from other trees. It injects nothing and activates nothing.
class NodeBuilder {
public:
    /// Fills `root` with a file's components and children. docs/assets.md has the format.
    static void Load(Node& root, const std::string& path);
    static std::shared_ptr<Node> LoadTemplate(World& world, const std::string& path);

    /// Appends a deep copy of `original` to `parent`.
    static Node& Copy(const Node& original, Node& parent);
    /// The copy of `original` on the copy of its node.
    static Component& CounterpartOf(const Component& original, const Node& copy);
    static Component& AddBare(Node& node, const ComponentType& type) { return node.Attach(type); }

private:
    struct Unread {
        Component* Target;
        const Data* Fields;
    };

    static void Build(Node& node, const Data& data, std::vector<Unread>& unread);
    static void AddComponents(Node& node, const std::string& type, const Data& data, std::vector<Unread>& unread);
    static std::unique_ptr<Node> CopyShape(const Node& original, Scene* scene, Remapper& remap);
    static void CopyFields(const Node& original, const Node& copy, const Remapper& remap);
};

}  // namespace Engine
