#pragma once

#include "engine/graphics/color.h"
#include "engine/graphics/projection.h"
#include "engine/scene/component.h"

namespace Engine {

/// An orthographic view along its node's forward direction.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The camera enabled last, which is the one the world is drawn through; null when there is none. One that is
    /// being activated along with the caller counts too.
    static Camera* Main(World& world);

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size; }
    Color Background() const { return _background; }

    /// In pixels from the screen's lower left corner.
    Vector2 WorldToScreenPoint(Vector3 point) const { return View().ToScreen(point); }
    Projection View() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _size = 7.2f;
    Color _background = Color::Black();
};

}  // namespace Engine
