#pragma once

#include "engine/graphics/text_layout.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Lines up the active children in a row or a column. Those that stretch along it share the room that is left, and
/// those that stretch across it fill it.
class Layout final : public Component, public IContent {
public:
    enum class Direction { Row, Column };

    static void Describe(Schema<Layout>& schema);

    Vector2 ContentSize(std::optional<float> width) const override;

private:
    friend class RectTransform;

    struct Cell {
        const RectTransform* Child = nullptr;
        Vector2 Size{0};
    };

    int Axis() const { return _direction == Direction::Row ? 0 : 1; }
    /// Children that stretch along the axis are measured as having no length.
    std::vector<Cell> Measure(Vector2 room) const;
    float Length(const std::vector<Cell>& cells) const;
    void Arrange(const Rect& rect) const;

    Direction _direction = Direction::Row;
    float _spacing = 0;
    Insets _padding;
    Alignment _align = Alignment::Center;
};

}  // namespace Engine
