/*
 * Enabled cameras queue in the screen system's list, whose back is the one to draw through; their
 * node and size make the projection.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/screen.h"

namespace Engine {

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("size", &Camera::_size).Field("background", &Camera::_background);
}

Camera* Camera::Main(World& world) {
    const std::vector<Camera*>& enabled = world.System<Screen>()._cameras;
    if (!enabled.empty()) return enabled.back();
    // A caller may run before the camera's OnEnable has listed it.
    Camera* waking = world.FindComponent<Camera>();
    return waking && waking->Enabled() ? waking : nullptr;
}

Projection Camera::View() const {
    constexpr float kSmallestSize = 0.01f;
    const Node& node = GetNode();
    const Vector2 screen = GetWorld().System<Screen>().Size();
    // The last value is pixels to a world unit: 1080 rows at size 5.4 give 540 / 5.4 = 100.
    return {node.Position(), node.Right(),  node.Up(),
            node.Forward(),  screen / 2.0f, screen.y / 2 / std::max(kSmallestSize, _size)};
}

void Camera::OnEnable() {
    GetWorld().System<Screen>()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(GetWorld().System<Screen>()._cameras, this);
}

}  // namespace Engine
