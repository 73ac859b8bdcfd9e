/*
 * Turns a node file into one plain tree: for each node the template is fetched first, then the
 * node's own members are laid over a copy of it. Templates come through LoadNodeData again, so
 * they arrive fully expanded and go through the asset store's cache. Expand and Apply call each
 * other, since a node's patch may bring new children that need expanding too.
 */
#include "engine/data/node_data.h"

#include <algorithm>

#include "engine/data/asset_store.h"
#include "engine/data/data.h"

namespace Engine {
namespace {

/// A type of its own, so that it is cached apart from the file as written.
struct ExpandedFile {
    Data Root;
};

Data Expand(const Data& node, AssetStore& assets, const std::string& parentPlace);

Data& MemberOf(Data& object, const std::string& key, const Data& initial) {
    if (Data* existing = object.Find(key)) return *existing;
    return std::get<Data::Object>(object.Value).emplace_back(key, initial).Value;
}

/// Objects merge member by member; anything else replaces.
void Merge(Data& target, const Data& patch) {
    // Over {"a": 1, "b": {"x": 1}}, the patch {"b": {"y": 2}} leaves a and x alone and adds y. A
    // list isn't an object, so it replaces the old value whole.
    const auto* members = std::get_if<Data::Object>(&patch.Value);
    if (!members || !std::holds_alternative<Data::Object>(target.Value)) {
        target = patch;
        return;
    }
    for (const auto& [key, value] : *members) Merge(MemberOf(target, key, {}), value);
}

Data* FindChild(Data& node, std::string_view path) {
    Data* children = node.Find("children");
    if (!children) return nullptr;
    const std::string_view step = path.substr(0, path.find('/'));
    for (Data& child : std::get<Data::List>(children->Value)) {
        const Data* name = child.Find("name");
        const auto* text = name ? std::get_if<std::string>(&name->Value) : nullptr;
        // For "Timer/Text" the step is "Timer", and the search goes on below that child with
        // "Text". The first child of that name decides; a later one isn't tried.
        if (text && *text == step) return step == path ? &child : FindChild(child, path.substr(step.size() + 1));
    }
    return nullptr;
}

/// Turns the inherited component that `patch` "replaces" into one of the class `type`, keeping its fields.
void Replace(Data& node, const std::string& type, Data patch, const DataReader& replaced) {
    auto& members = std::get<Data::Object>(node.Value);
    const auto old = std::ranges::find(members, replaced.Text(), &Data::Member::Key);
    if (old == members.end()) replaced.Fail("no such component");
    old->Key = type;
    // `patch` is a copy, so the source keeps its "replaces". Left in, the key would end up among
    // the component's fields.
    std::erase_if(std::get<Data::Object>(patch.Value), [](const auto& field) { return field.Key == "replaces"; });
    Merge(old->Value, patch);
}

/// Lays what `patch` says of a node over the expanded `node`.
void Apply(Data& node, const Data& patch, AssetStore& assets, const std::string& place) {
    for (const auto& [key, reader] : DataReader(patch, assets, nullptr, place).Entries()) {
        const Data& value = *patch.Find(key);
        if (key == "children") {
            if (!reader.IsList()) reader.Fail("expected a list");
            auto& children = std::get<Data::List>(MemberOf(node, "children", {Data::List(), value.File}).Value);
            for (const Data& child : std::get<Data::List>(value.Value))
                children.push_back(Expand(child, assets, place));
        } else if (key == "overrides") {
            for (const auto& [path, entry] : reader.Entries()) {
                Data* child = FindChild(node, path);
                if (!child) entry.Fail("no such node");
                // The child's own template is already worked into it by now, so it can't be
                // swapped here.
                if (entry.Find("template")) entry.Fail("an override can't change the template");
                Apply(*child, *value.Find(path), assets, place + '/' + std::string(path));
            }
        } else if (value.Find("replaces")) {
            Replace(node, std::string(key), value, *reader.Find("replaces"));
        } else if (key != "template") {
            Merge(MemberOf(node, std::string(key), {}), value);
        }
    }
}

Data Expand(const Data& node, AssetStore& assets, const std::string& parentPlace) {
    const auto name = DataReader(node, assets, nullptr, parentPlace).Find("name");
    // Serves error messages: "Timer" under "Level" becomes "Level/Timer", and a node that gives no
    // name itself counts as "Node".
    const std::string place = (parentPlace.empty() ? "" : parentPlace + '/') + (name ? name->Text() : "Node");

    Data expanded{Data::Object(), node.File};
    if (const auto base = DataReader(node, assets, nullptr, place).Find("template")) {
        const std::string& path = base->Text();
        // The assignment copies the cached tree, so what Apply changes next doesn't reach other
        // users of the template.
        base->Attempt([&] { expanded = LoadNodeData(assets, path); });
    }
    Apply(expanded, node, assets, place);
    return expanded;
}

}  // namespace

// The result lives inside the store's cached object, so the reference is good only while that
// object exists.
const Data& LoadNodeData(AssetStore& assets, const std::string& path) {
    const auto expand = [&] {
        return std::make_shared<ExpandedFile>(Expand(Data::Parse(assets.ReadFile(path), path), assets, ""));
    };
    return assets.Cached<ExpandedFile>(path, expand)->Root;
}

}  // namespace Engine
