#pragma once

#include "engine/graphics/color.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Code::Battle {

class ICharacterManager;
class IMyRoomInfoProvider;

/// On the camera: fades the sprite that stands between it and the own character.
class CameraRayCaster final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CameraRayCaster>& schema);

private:
    void Update() override;

    void FadeFirstTowards(Engine::Vector3 point);

    Engine::Injected<IMyRoomInfoProvider> _roomInfoProvider;
    Engine::Injected<ICharacterManager> _characterManager;

    float _cooldown = 0;
    Engine::LayerMask _layerMasks;
    /// The alpha of a faded sprite.
    float _alphaChange = 0.3f;

    float _lastCastTime = 0;
    Engine::Ref<Engine::SpriteRenderer> _lastObject;
    Engine::Color _lastColor;
};

}  // namespace Code::Battle
