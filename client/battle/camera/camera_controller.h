#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

namespace Code::Battle {

/// Keeps the camera of the battle or the farm at a fixed offset from a target, or glides it to a point.
class CameraController final : public Engine::Component {
public:
    /// Seconds of a glide.
    static constexpr float SMOOTH_TIME = 2.0f;

    static void Describe(Engine::Schema<CameraController>& schema);

    /// With no target, or once it is gone, the camera stays where it is.
    void SetFollowTarget(Engine::Ref<Engine::Node> target) { _target = std::move(target); }
    /// Following pauses until the glide is over.
    void SmoothMoveToPoint(Engine::Vector3 point);

    /// The camera's orthographic size, unless `_disableZoom` leaves that to others.
    float Zoom() const { return _zoom; }
    void SetZoom(float zoom) { _zoom = zoom; }
    void SetSmoothZoom(float zoom, float smoothDuration);

private:
    struct Glide {
        Engine::Vector3 From{0};
        Engine::Vector3 To{0};
        float StartTime = 0;
    };

    struct SmoothZoom {
        float Target = 0;
        float StartTime = 0;
        float Duration = 0;
    };

    void OnCreate() override;
    void LateUpdate() override;

    void ApplyZoom();
    void Move();

    Engine::Vector3 _offset{0};
    bool _disableZoom = true;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Node> _target;
    std::optional<Glide> _glide;
    std::optional<SmoothZoom> _smoothZoom;
    float _zoom = 0;
};

class ICameraControllerProvider {
public:
    virtual ~ICameraControllerProvider() = default;

    /// Null when no loaded scene has one, as happens while a scene unloads.
    virtual CameraController* Get() = 0;
};

class CameraControllerProvider final : public ICameraControllerProvider {
public:
    static void Describe(Engine::Schema<CameraControllerProvider>& schema);

    CameraController* Get() override;

private:
    Engine::Injected<Engine::World> _world;
    Engine::Ref<CameraController> _cameraController;
};

}  // namespace Code::Battle
