#pragma once

#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/graphics/renderer.h"

namespace Engine {

/// The node's place in its parent, as far as a flat picture shows it: x, y, the turn about z and the scale.
Affine FlatTransform(const Node& node);

/// From a node's own x and y to screen pixels, as the queue places its renderers in a picture of the whole world.
Affine ScreenPlacement(const Node& node, const Projection& view);

/// Gathers the enabled renderers of some trees, works out where each one is on the screen, and draws them in order.
class RenderQueue {
public:
    /// Forgets what was added, and keeps its memory. With `Include::Inactive`, inactive nodes and disabled renderers
    /// are drawn too.
    void Reset(const Projection& view, Include include = Include::ActiveOnly);
    /// `parent` holds the scale and turn of everything above `root`.
    void Add(const Node& root, const Affine& parent = {});
    void Draw(Painter& painter);

private:
    struct Key {
        SortingLayer Layer = SortingLayer::Standing;
        int Order = 0;
        float Nearness = 0;
        /// Keeps a group together, and otherwise the hierarchy's order.
        std::size_t Sequence = 0;
        int OrderInGroup = 0;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        RenderQueue::Key Key;
        const Engine::Renderer* Renderer = nullptr;
        Affine ToScreen;
    };

    /// What a component is to the queue. A component's class never changes, so each class is cast only once.
    enum class Kind : std::uint8_t { Other, Renderer, Group };

    Kind KindOf(const Component& component);
    /// `parent` leads to the screen; its origin means something only inside a group.
    void Visit(const Node& node, const Affine& parent, std::optional<Key> group);
    void Place(Entry& entry, std::size_t sequence, const std::optional<Key>& group) const;
    Key KeyOf(const Sorted& sorted, std::size_t sequence) const;
    void Sort();
    /// Gives how many of `_order` were carried over; the new ones follow.
    std::size_t CarryOverOrder();

    Projection _view;
    Include _include = Include::ActiveOnly;
    /// In the hierarchy's order.
    std::vector<Entry> _entries;
    /// Of the entries, in drawing order.
    std::vector<std::uint32_t> _order;
    /// Those of the last sort, in the hierarchy's order. Only compared, never followed: some may be gone.
    std::vector<const Engine::Renderer*> _lastRenderers;
    /// Room for one order while the next is made from it.
    std::vector<std::uint32_t> _lastOrder;
    std::unordered_map<const std::type_info*, Kind> _kinds;
};

}  // namespace Engine
