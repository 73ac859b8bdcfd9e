#include "engine/ui/layout.h"

#include "engine/data/schema.h"

namespace Engine {

void Layout::Describe(Schema<Layout>& schema) {
    schema.Field("direction", &Layout::_direction).Field("spacing", &Layout::_spacing);
    schema.Field("padding", &Layout::_padding).Field("align", &Layout::_align);
}

Vector2 Layout::ContentSize(std::optional<float> width) const {
    const std::vector<Cell> cells = Measure({width.value_or(0) - _padding.Total().x, 0});
    Vector2 size{0};
    for (const Cell& cell : cells) size = glm::max(size, cell.Size);
    size[Axis()] = Length(cells);
    return size + _padding.Total();
}

std::vector<Layout::Cell> Layout::Measure(Vector2 room) const {
    room[Axis()] = 0;
    std::vector<Cell> cells;
    for (Node* node : GetNode().Children()) {
        const RectTransform* child = node->ActiveSelf() ? RectTransform::OfChild(*node) : nullptr;
        if (child) cells.push_back({child, child->Measure(room)});
    }
    return cells;
}

float Layout::Length(const std::vector<Cell>& cells) const {
    float length = cells.empty() ? 0 : -_spacing;
    for (const Cell& cell : cells) length += cell.Size[Axis()] + _spacing;
    return length;
}

void Layout::Arrange(const Rect& rect) const {
    const int axis = Axis();
    const Rect inner = rect.Shrunk(_padding);
    std::vector<Cell> cells = Measure(inner.Size());

    const auto stretches = [axis](const Cell& cell) { return cell.Child->GetAnchors().Stretches(axis); };
    if (const auto sharing = std::ranges::count_if(cells, stretches); sharing > 0) {
        Vector2 share = inner.Size();
        share[axis] = (share[axis] - Length(cells)) / static_cast<float>(sharing);
        for (Cell& cell : cells) {
            if (stretches(cell)) cell.Size = cell.Child->Measure(share);
        }
    }

    // A row runs towards +x and a column towards -y.
    const Vector2 align = ToFraction(_align);
    const float length = Length(cells);
    const float start = inner.At(align)[axis] - align[axis] * length;
    float used = 0;
    for (const auto& [child, size] : cells) {
        Vector2 corner = inner.At(align) - align * size;
        corner[axis] = axis == 0 ? start + used : start + length - used - size.y;
        child->MoveTo(corner + child->Pivot() * size, size);
        used += size[axis] + _spacing;
    }
}

}  // namespace Engine
