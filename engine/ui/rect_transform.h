#pragma once

#include <optional>

#include "engine/data/data_reader.h"
#include "engine/graphics/geometry.h"
#include "engine/scene/component.h"

namespace Engine {

/// The part of the parent that a rectangle is tied to, as fractions from its lower left corner. Along an axis on which
/// the two differ, the rectangle stretches.
struct Anchors {
    bool Stretches(int axis) const { return Min[axis] != Max[axis]; }

    Vector2 Min{0.5f};
    Vector2 Max{0.5f};
};

/// Implemented by components that give a rectangle its size when it has none of its own.
class IContent {
public:
    virtual ~IContent() = default;
    /// `width` is the rectangle's, if that is settled.
    virtual Vector2 ContentSize(std::optional<float> width) const = 0;
};

/// A rectangle of the user interface, y up, in canvas units. Its node stands on its pivot: laying out moves the node,
/// and moving the node moves the rectangle. On a screen canvas, a node's world position is its screen point.
///
/// A node below a canvas that has none is given one that fills its parent.
class RectTransform final : public Component {
public:
    static void Describe(Schema<RectTransform>& schema);

    /// The node's rectangle, added if need be.
    static RectTransform& Of(Node& node);

    /// The pivot's offset from the anchors. A `Layout` on the parent overrides it.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    Vector2 Size() const { return LocalRect().Size(); }
    /// Counts on the axes that don't stretch; 0 means the size of the content.
    void SetSize(Vector2 size) { _size = size; }
    const Anchors& GetAnchors() const { return _anchors; }
    void SetAnchors(const Anchors& anchors) { _anchors = anchors; }
    /// 0..1 from the lower left corner. Unless set, it is the middle of the anchors.
    Vector2 Pivot() const { return _pivot.value_or((_anchors.Min + _anchors.Max) / 2.0f); }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }

    /// With the pivot as origin.
    Rect LocalRect() const;
    /// Its bounds in pixels, on a screen canvas.
    Rect ScreenRect() const;
    /// From screen pixels to units from the pivot, on a screen canvas.
    Vector2 ScreenToLocalPoint(Vector2 screenPoint) const;

    /// Brings it and all below it up to date. That happens in every frame anyway, and the accessors above don't need
    /// it.
    void LayOut(Include include = Include::ActiveOnly);

private:
    friend class Layout;
    friend class UiTree;

    struct Position {
        Vector2 Anchored{0};
        /// Where laying out last put the node; whatever it has moved since is added to `Anchored`.
        Vector2 Placed{0};
    };
    friend struct DataTraits<Position>;

    /// The rectangle that `child` is laid out by; null for what is no part of the interface, such as a sprite rig.
    static RectTransform* OfChild(Node& child);

    RectTransform* Parent() const;
    void Refresh() const;
    void PlaceAsRoot() const;
    void LayOutChildren(Include include) const;
    void PlaceIn(const Rect& parent) const;
    void MoveTo(Vector2 point, Vector2 size) const;
    /// `room` is the size of its anchors.
    Vector2 Measure(Vector2 room) const;

    Anchors _anchors;
    std::optional<Vector2> _pivot;
    Vector2 _size{0};
    /// Counts on the axes that stretch.
    Insets _margin;
    /// Hides whatever its children draw outside it.
    bool _clip = false;

    mutable Position _position;
    mutable Rect _rect;
};

/// A preset's name, `[x, y]` for a point, or `[left, bottom, right, top]`.
template <>
struct DataTraits<Anchors> {
    static void Read(const DataReader& reader, Anchors& anchors);
};

/// One number, `[sideways, upright]` or `[left, top, right, bottom]`.
template <>
struct DataTraits<Insets> {
    static void Read(const DataReader& reader, Insets& insets);
};

}  // namespace Engine
