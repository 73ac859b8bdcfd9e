#pragma once

#include <utility>

#include "engine/ui/graphic.h"

namespace Engine {

/// A text in a rectangle. By default it is centred, shrinks to fit, and lets the pointer through.
class Text final : public Graphic, public TextHolder {
public:
    Text() { SetBlocksPointer(false); }

    static void Describe(Schema<Text>& schema);

    /// The lines as they are set in the rectangle now.
    const TextLayout& CurrentLayout() const;
    /// Shows a caret before the letter with this index.
    void SetCaret(std::optional<std::size_t> caret) { _caret = caret; }
    /// Marks the letters from the first to one past the last; an empty range marks none.
    void SetSelection(std::pair<std::size_t, std::size_t> letters) { _selection = letters; }

    Vector2 ContentSize(std::optional<float> width) const override;
    void Draw(Painter& painter, const Affine& toScreen, const Rect& area) const override;

private:
    Fonts& GetFonts() const;

    std::optional<std::size_t> _caret;
    std::pair<std::size_t, std::size_t> _selection;
};

}  // namespace Engine
