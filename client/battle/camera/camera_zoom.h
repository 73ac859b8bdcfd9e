#pragma once

#include "client/battle/character/character_component.h"

namespace Engine {
class Camera;
}

namespace Code::Battle {

class IMyRoomInfoProvider;

/// Widens the view while the own character moves, and narrows it while it stands. On anyone else it does nothing.
class CameraZoom final : public CharacterComponent {
public:
    static void Describe(Engine::Schema<CameraZoom>& schema);

    CharacterComponentType Type() const override { return CharacterComponentType::CameraZoom; }
    void OnUpdate() override;

private:
    void OnCreate() override;
    void OnActivate() override;

    void ZoomOut();
    void ZoomIn();
    void ChangeSize(float perSecond);

    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    float _minZoom = 0;
    float _maxZoom = 0;
    float _changeZoomSpeed = 0;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Vector3 _lastPosition{0};
};

}  // namespace Code::Battle
