#include "engine/graphics/render_queue.h"

#include <algorithm>

namespace Engine {

Affine FlatTransform(const Node& node) {
    return Affine::From(node.LocalPosition(), node.LocalEulerAngles().z, node.LocalScale());
}

Affine ScreenPlacement(const Node& node, const Projection& view) {
    std::vector<const Node*> path;
    for (const Node* step = &node; step; step = step->Parent()) path.push_back(step);

    Affine toScreen = Affine::From({0, 0}, 0, Vector2(view.PixelsPerUnit));
    bool isInGroup = false;
    for (auto step = path.rbegin(); step != path.rend(); ++step) {
        const Node& current = **step;
        const Affine parent = std::exchange(toScreen, toScreen * FlatTransform(current));
        if (isInGroup) {
            toScreen.Origin += parent.Y * (current.LocalPosition().z * view.Foreshortening());
        } else {
            toScreen.Origin = view.ToScreen(current.Position());
        }
        const auto* group = current.GetComponent<SortingGroup>();
        isInGroup = isInGroup || (group && group->Enabled());
    }
    return toScreen;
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
    Sort();
    for (const std::uint32_t index : _order) {
        const Entry& entry = _entries[index];
        entry.Renderer->Draw(painter, {_view, entry.ToScreen});
    }
}

// From one frame to the next, the same renderers mostly come in the same order and only a few change places: the last
// order is then nearly right, and an insertion sort mends it in about one pass. Where it takes much longer than that,
// the order has changed too much, and a full sort is quicker. Renderers that are new since are sorted on their own and
// merged in. The hierarchy's order breaks ties, so all this gives the one order that a stable sort would, whatever it
// starts from.
void RenderQueue::Sort() {
    const auto before = [this](std::uint32_t a, std::uint32_t b) {
        const auto order = _entries[a].Key <=> _entries[b].Key;
        return order < 0 || (order == 0 && a < b);
    };
    const std::size_t kept = CarryOverOrder();
    const std::size_t moveLimit = 4 * kept;
    std::size_t moves = 0;
    for (std::size_t i = 1; i < kept && moves <= moveLimit; ++i) {
        const std::uint32_t index = _order[i];
        std::size_t place = i;
        for (; place > 0 && before(index, _order[place - 1]); --place) _order[place] = _order[place - 1];
        _order[place] = index;
        moves += i - place;
    }
    const auto fresh = _order.begin() + static_cast<std::ptrdiff_t>(kept);
    if (moves > moveLimit) std::sort(_order.begin(), fresh, before);

    if (fresh != _order.end()) {
        std::sort(fresh, _order.end(), before);
        _lastOrder.resize(_order.size());
        std::merge(_order.begin(), fresh, fresh, _order.end(), _lastOrder.begin(), before);
        std::swap(_order, _lastOrder);
    }

    _lastRenderers.clear();
    for (const Entry& entry : _entries) _lastRenderers.push_back(entry.Renderer);
}

// Renderers come and go a few at a time, as an effect starts or ends. Around such a change, the renderers at the start
// and at the end of the hierarchy are those of the last sort, and keep their order; those in between follow them.
std::size_t RenderQueue::CarryOverOrder() {
    const std::size_t count = _entries.size();
    const std::size_t lastCount = _lastRenderers.size();
    const std::size_t common = std::min(count, lastCount);
    std::size_t head = 0;
    while (head < common && _entries[head].Renderer == _lastRenderers[head]) ++head;
    std::size_t tail = 0;
    while (tail < common - head && _entries[count - 1 - tail].Renderer == _lastRenderers[lastCount - 1 - tail]) ++tail;
    if (head == count && count == lastCount) return count;

    std::swap(_order, _lastOrder);
    _order.clear();
    for (const std::uint32_t last : _lastOrder) {
        if (last < head) {
            _order.push_back(last);
        } else if (last >= lastCount - tail) {
            _order.push_back(static_cast<std::uint32_t>(last - lastCount + count));
        }
    }
    const std::size_t kept = _order.size();
    for (std::size_t index = head; index < count - tail; ++index) _order.push_back(static_cast<std::uint32_t>(index));
    return kept;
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
