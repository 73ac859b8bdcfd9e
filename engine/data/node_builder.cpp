/*
 * Builds node trees in two passes, shape first and component fields second, so that a field can
 * refer to something that comes later in the tree. Loading creates nodes and attaches components
 * while it collects pointers to their unread data, then reads that data through the members that
 * each class describes. Copying fills a Remapper in the first pass and uses it in the second, to
 * turn references within the original tree into references within the copy.
 */
#include "engine/data/node_builder.h"

#include <algorithm>
#include <cctype>

#include "engine/data/data.h"
#include "engine/data/node_data.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

void SetProperty(Node& node, std::string_view key, const DataReader& value) {
    if (key == "tag") {
        node.SetTag(value.Text());
    } else if (key == "layer") {
        node.SetLayer(static_cast<int>(value.Integer(0, 31)));
    } else if (key == "active") {
        node.SetActive(value.Bool());
    } else if (key == "position") {
        node.SetLocalPosition(value.Read<Vector3>());
    } else if (key == "rotation") {
        node.SetLocalEulerAngles(value.Read<Vector3>());
    } else if (key == "scale") {
        node.SetLocalScale(value.Read<Vector3>());
    } else if (key != "name") {
        // A name never gets here, since Build has already set it.
        value.Fail("unknown field");
    }
}

}  // namespace

void NodeBuilder::Load(Node& root, const std::string& path) {
    AssetStore& assets = root.GetWorld().Assets();
    std::vector<Unread> unread;
    // Unread holds bare pointers into this data, so the tree that LoadNodeData returns must stay
    // in place until the loop below is done.
    Build(root, LoadNodeData(assets, path), unread);

    // Fields come last, when everything that they may refer to exists.
    for (const auto& [component, fields] : unread) {
        const DataReader reader(*fields, assets, &component->GetNode(), std::string(component->GetType().Name));
        // The flag belongs to Component itself, so it is read here, and Members::Read is told to
        // let the key pass.
        if (const auto enabled = reader.Find("enabled")) component->_enabled = enabled->Bool();
        Members::Of(*component).Read(reader, "enabled");
    }
}

std::shared_ptr<Node> NodeBuilder::LoadTemplate(World& world, const std::string& path) {
    const std::shared_ptr<Node> root(new Node(world, nullptr, "Node"));
    Load(*root, path);
    return root;
}

void NodeBuilder::Build(Node& node, const Data& data, std::vector<Unread>& unread) {
    AssetStore& assets = node.GetWorld().Assets();
    if (const auto name = DataReader(data, assets, &node).Find("name")) node.SetName(name->Text());

    for (const auto& [key, value] : std::get<Data::Object>(data.Value)) {
        // A capital marks a component class: "Image" goes to AddComponents, "layer" to
        // SetProperty. The cast is needed because isupper is undefined for negative char values.
        if (std::isupper(static_cast<unsigned char>(key[0]))) {
            AddComponents(node, key, value, unread);
        } else if (key != "children") {
            SetProperty(node, key, DataReader(value, assets, &node, key));
        }
    }
    if (const Data* children = data.Find("children")) {
        for (const Data& child : std::get<Data::List>(children->Value)) Build(node.CreateChild("Node"), child, unread);
    }
}

void NodeBuilder::AddComponents(Node& node, const std::string& type, const Data& data, std::vector<Unread>& unread) {
    World& world = node.GetWorld();
    const DataReader reader(data, world.Assets(), &node, type);
    const ComponentType* known = world.Types().Find(type);
    // Null leaves the component out, so a scene can drop one that its template has: null merged
    // over the inherited fields arrives here as null.
    if (reader.IsNull() || (!known && world.Types().SkipsUnknown())) return;
    if (!known) reader.Fail("unknown component");

    const auto* several = std::get_if<Data::List>(&data.Value);
    // A list attaches one component per item, so two objects under one class name make two
    // components; a lone value counts as a list of one.
    for (const Data& fields : several ? std::span(*several) : std::span(&data, 1)) {
        unread.push_back({&node.Attach(*known), &fields});
    }
}

Node& NodeBuilder::Copy(const Node& original, Node& parent) {
    // Attached only when whole, since `parent` may lie inside `original`.
    Remapper remap;
    std::unique_ptr<Node> copy = CopyShape(original, parent._scene, remap);
    CopyFields(original, *copy, remap);
    return parent.Attach(std::move(copy));
}

std::unique_ptr<Node> NodeBuilder::CopyShape(const Node& original, Scene* scene, Remapper& remap) {
    std::unique_ptr<Node> copy(new Node(original._world, scene, original._name));
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    copy->_localPosition = original._localPosition;
    copy->_localRotation = original._localRotation;
    copy->_localEulerAngles = original._localEulerAngles;
    copy->_localScale = original._localScale;
    remap.Add(original, *copy);

    // Attached in the original's order, because CopyFields and CounterpartOf pair components by
    // index.
    for (const auto& component : original._components) {
        Component& twin = copy->Attach(component->GetType());
        twin._enabled = component->_enabled;
        remap.Add(*component, twin);
    }
    for (const auto& child : original._children) copy->Attach(CopyShape(*child, scene, remap));
    return copy;
}

void NodeBuilder::CopyFields(const Node& original, const Node& copy, const Remapper& remap) {
    for (std::size_t i = 0; i < original._components.size(); ++i) {
        Members::Of(*original._components[i]).CopyTo(Members::Of(*copy._components[i]), remap);
    }
    for (int i = 0; i < original.ChildCount(); ++i) CopyFields(original.Child(i), copy.Child(i), remap);
}

// Goes by position: the component at index 2 of its node answers to index 2 of `copy`. That holds
// only while both nodes have the same components in the same order.
Component& NodeBuilder::CounterpartOf(const Component& original, const Node& copy) {
    const auto& siblings = original.GetNode().Components();
    const auto place = std::ranges::find(siblings, &original, &std::unique_ptr<Component>::get);
    return *copy.Components()[static_cast<std::size_t>(place - siblings.begin())];
}

}  // namespace Engine
