#include "engine/graphics/render_queue.h"

namespace Engine {

Affine FlatTransform(const Node& node) {
    return Affine::From(node.LocalPosition(), node.LocalEulerAngles().z, node.LocalScale());
}

void RenderQueue::Reset(const Projection& view, Include include) {
    _view = view;
    _include = include;
    _entries.clear();
}

void RenderQueue::Add(const Node& root, const Affine& parent) {
    if (root.ActiveInHierarchy() || _include == Include::Inactive)
        Visit(root, parent * Affine::From({0, 0}, 0, Vector2(_view.PixelsPerUnit)), std::nullopt);
}

void RenderQueue::Draw(Painter& painter) {
    std::ranges::stable_sort(_entries, std::less(), &Entry::Key);
    for (const Entry& entry : _entries) entry.Renderer->Draw(painter, {_view, entry.ToScreen});
}

void RenderQueue::Visit(const Node& node, const Affine& parent, std::optional<Key> group) {
    Affine toScreen = parent * FlatTransform(node);
    if (group) {
        toScreen.Origin += parent.Y * (node.LocalPosition().z * _view.Foreshortening());
    } else {
        toScreen.Origin = _view.ToScreen(node.Position());
    }

    const std::size_t firstEntry = _entries.size();
    for (const auto& component : node.Components()) {
        if (!component) continue;
        const Kind kind = KindOf(*component);
        if (kind == Kind::Other) continue;
        const auto* sorted = static_cast<const Sorted*>(component.get());
        if (!sorted->IsInWorld()) return;
        if (!sorted->Enabled() && _include == Include::ActiveOnly) continue;

        if (kind == Kind::Renderer) {
            _entries.push_back({{}, static_cast<const Renderer*>(sorted), toScreen});
        } else if (group) {
            group->OrderInGroup += sorted->SortingOrder();
        } else {
            group = KeyOf(*sorted, firstEntry);
        }
    }
    // Only now is it known whether the node's renderers are in a group.
    for (std::size_t i = firstEntry; i < _entries.size(); ++i) Place(_entries[i], i, group);

    for (int i = 0; i < node.ChildCount(); ++i) {
        if (const Node& child = node.Child(i); _include == Include::Inactive || child.ActiveSelf())
            Visit(child, toScreen, group);
    }
}

RenderQueue::Kind RenderQueue::KindOf(const Component& component) {
    const auto [place, isNew] = _kinds.try_emplace(&typeid(component), Kind::Other);
    if (isNew) {
        if (const auto* sorted = dynamic_cast<const Sorted*>(&component))
            place->second = typeid(*sorted) == typeid(SortingGroup) ? Kind::Group : Kind::Renderer;
    }
    return place->second;
}

void RenderQueue::Place(Entry& entry, std::size_t sequence, const std::optional<Key>& group) const {
    const Renderer& renderer = *entry.Renderer;
    if (group && renderer.GetSortingLayer() == SortingLayer::Standing) {
        entry.Key = *group;
        entry.Key.OrderInGroup += renderer.SortingOrder();
        return;
    }

    entry.Key = KeyOf(renderer, sequence);
    if (renderer.GetSortingLayer() == SortingLayer::Ground) {
        entry.Key.Nearness = 0;
        entry.ToScreen.X.y *= _view.Foreshortening();
        entry.ToScreen.Y.y *= _view.Foreshortening();
        if (group) entry.ToScreen.Origin = _view.ToScreen(renderer.GetNode().Position());
    }
}

RenderQueue::Key RenderQueue::KeyOf(const Sorted& sorted, std::size_t sequence) const {
    const float depth = _view.Depth(sorted.GetNode().Position());
    // A NaN has no place in an order, and sorting with one is undefined.
    return {sorted.GetSortingLayer(), sorted.SortingOrder(), std::isnan(depth) ? 0 : -depth, sequence};
}

}  // namespace Engine
