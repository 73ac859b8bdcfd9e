#pragma once

#include "engine/graphics/fonts.h"
#include "engine/scene/world.h"

namespace Engine {

class Camera;

/// What a world is shown on: `world.System<Screen>()`. Without a window it keeps the size that it is given.
class Screen final : public ISystem {
public:
    static constexpr Vector2 kDesignSize{1280, 720};

    /// In pixels. Screen points count from the lower left corner.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = glm::max(size, 1.0f); }

    Fonts& GetFonts() { return _fonts; }

private:
    friend class Camera;

    Vector2 _size = kDesignSize;
    Fonts _fonts;
    std::vector<Camera*> _cameras;
};

}  // namespace Engine
