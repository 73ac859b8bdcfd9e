#include "engine/ui/rect_transform.h"

#include "engine/graphics/render_queue.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

constexpr Anchors kFill{{0, 0}, {1, 1}};

constexpr std::pair<std::string_view, Anchors> kStretchingAnchors[] = {
    {"Fill", kFill},
    {"TopEdge", {{0, 1}, {1, 1}}},
    {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},
    {"RightEdge", {{1, 0}, {1, 1}}},
    {"Wide", {{0, 0.5f}, {1, 0.5f}}},
    {"Tall", {{0.5f, 0}, {0.5f, 1}}},
};

Affine ToScreen(const Node& node) {
    return node.Parent() ? ToScreen(*node.Parent()) * FlatTransform(node) : FlatTransform(node);
}

}  // namespace

template <>
struct DataTraits<RectTransform::Position> {
    static void Read(const DataReader& reader, RectTransform::Position& position) {
        position.Anchored = reader.Read<Vector2>();
    }
};

void RectTransform::Describe(Schema<RectTransform>& schema) {
    schema.Field("anchor", &RectTransform::_anchors).Field("pivot", &RectTransform::_pivot);
    schema.Field("position", &RectTransform::_position).Field("size", &RectTransform::_size);
    schema.Field("margin", &RectTransform::_margin).Field("clip", &RectTransform::_clip);
}

RectTransform& RectTransform::Of(Node& node) {
    if (auto* existing = node.GetComponent<RectTransform>()) return *existing;
    auto& added = node.AddComponent<RectTransform>();
    added._anchors = kFill;
    return added;
}

RectTransform* RectTransform::OfChild(Node& child) {
    if (auto* existing = child.GetComponent<RectTransform>()) return existing;
    return child.GetComponent<Sorted>() && !child.GetComponent<Canvas>() ? nullptr : &Of(child);
}

Vector2 RectTransform::AnchoredPosition() const {
    Refresh();
    return _position.Anchored;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _position = {position, GetNode().LocalPosition()};
    Refresh();
}

Rect RectTransform::LocalRect() const {
    Refresh();
    return _rect;
}

Rect RectTransform::ScreenRect() const {
    Refresh();
    return ToScreen(GetNode())(_rect);
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screenPoint) const {
    Refresh();
    const Affine toScreen = ToScreen(GetNode());
    return toScreen.IsInvertible() ? toScreen.Inverse()(screenPoint) : Vector2(0);
}

void RectTransform::LayOut(Include include) {
    Refresh();
    LayOutChildren(include);
}

RectTransform* RectTransform::Parent() const {
    Node* parent = GetNode().Parent();
    if (!parent) return nullptr;
    if (auto* rect = parent->GetComponent<RectTransform>()) return rect;
    return parent->GetComponentInParent<Canvas>() ? &Of(*parent) : nullptr;
}

void RectTransform::Refresh() const {
    const RectTransform* parent = Parent();
    if (!parent) return PlaceAsRoot();
    parent->Refresh();
    const auto* layout = parent->GetComponent<Layout>();
    if (!layout || !layout->Enabled() || !GetNode().ActiveSelf()) return PlaceIn(parent->_rect);
    layout->Arrange(parent->_rect);
}

void RectTransform::PlaceAsRoot() const {
    const auto* canvas = GetComponent<Canvas>();
    if (!canvas || canvas->IsInWorld()) return PlaceIn({});

    const Vector2 screen = GetWorld().System<Screen>().Size();
    const float scale = canvas->ScaleFactor();
    if (GetNode().LocalScale() != Vector3(scale)) GetNode().SetLocalScale(Vector3(scale));
    MoveTo(screen * Pivot(), screen / scale);
}

void RectTransform::LayOutChildren(Include include) const {
    const auto* layout = GetComponent<Layout>();
    const bool arranged = layout && layout->Enabled();
    if (arranged) layout->Arrange(_rect);

    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        Node& node = GetNode().Child(i);
        const RectTransform* child = node.ActiveSelf() || include == Include::Inactive ? OfChild(node) : nullptr;
        if (!child) continue;
        if (!arranged || !node.ActiveSelf()) child->PlaceIn(_rect);
        child->LayOutChildren(include);
    }
}

void RectTransform::PlaceIn(const Rect& parent) const {
    const Rect anchors{parent.At(_anchors.Min), parent.At(_anchors.Max)};
    Rect room = anchors.Shrunk(_margin);
    for (int axis = 0; axis < 2; ++axis) {
        if (!_anchors.Stretches(axis)) room.Min[axis] = room.Max[axis] = anchors.Min[axis];
    }
    _position.Anchored += Vector2(GetNode().LocalPosition()) - _position.Placed;
    MoveTo(room.At(Pivot()) + _position.Anchored, Measure(room.Size()));
}

void RectTransform::MoveTo(Vector2 point, Vector2 size) const {
    _rect = Rect::AroundPivot(Pivot(), size);
    _position.Placed = point;
    const Vector3 now = GetNode().LocalPosition();
    if (Vector2(now) != point) GetNode().SetLocalPosition({point, now.z});
}

Vector2 RectTransform::Measure(Vector2 room) const {
    const glm::bvec2 stretches(_anchors.Stretches(0), _anchors.Stretches(1));
    const Vector2 size = glm::mix(_size, glm::max(room, 0.0f), stretches);
    const glm::bvec2 open(!stretches.x && size.x == 0, !stretches.y && size.y == 0);
    if (!glm::any(open)) return size;

    // A background image doesn't decide the size of the row that it backs.
    const IContent* content = GetComponent<Layout>();
    if (!content) content = GetComponent<IContent>();
    if (!content) return size;
    return glm::mix(size, content->ContentSize(open.x ? std::nullopt : std::optional(size.x)), open);
}

void DataTraits<Anchors>::Read(const DataReader& reader, Anchors& anchors) {
    if (reader.IsList() && reader.Items().size() == 2) {
        anchors.Min = anchors.Max = reader.Read<Vector2>();
    } else if (reader.IsList()) {
        const auto corners = reader.Read<glm::vec4>();
        anchors = {{corners[0], corners[1]}, {corners[2], corners[3]}};
    } else if (const auto point = Base::ParseEnum<Alignment>(reader.Text())) {
        anchors.Min = anchors.Max = ToFraction(*point);
    } else {
        const auto* preset =
            std::ranges::find(kStretchingAnchors, reader.Text(), &std::pair<std::string_view, Anchors>::first);
        if (preset == std::end(kStretchingAnchors)) reader.Fail("there is no anchor \"" + reader.Text() + '"');
        anchors = preset->second;
    }
}

void DataTraits<Insets>::Read(const DataReader& reader, Insets& insets) {
    if (reader.IsList() && reader.Items().size() == 2) {
        const auto both = reader.Read<Vector2>();
        insets = {both.x, both.y, both.x, both.y};
    } else {
        const auto sides = reader.Read<glm::vec4>();
        insets = {sides[0], sides[1], sides[2], sides[3]};
    }
}

}  // namespace Engine
