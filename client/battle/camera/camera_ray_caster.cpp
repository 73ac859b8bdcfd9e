#include "client/battle/camera/camera_ray_caster.h"

#include "client/battle/character/character.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/spawning/character_manager.h"
#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"

namespace Code::Battle {

namespace {
constexpr float kRayLength = 200;
}

void CameraRayCaster::Describe(Engine::Schema<CameraRayCaster>& schema) {
    schema.Field("_cooldown", &CameraRayCaster::_cooldown)
        .Field("_layerMasks", &CameraRayCaster::_layerMasks)
        .Field("_alphaChange", &CameraRayCaster::_alphaChange)
        .Inject(&CameraRayCaster::_roomInfoProvider, &CameraRayCaster::_characterManager);
}

void CameraRayCaster::Update() {
    const float now = GetClock().Time();
    if (!_roomInfoProvider->CharacterIsAlive() || now < _lastCastTime + _cooldown) return;
    _lastCastTime = now;

    if (const Character* mine = _characterManager->TryGetCharacterByIndex(_roomInfoProvider->MyCharacterIndex())) {
        FadeFirstTowards(mine->Transform().Position());
    }
}

void CameraRayCaster::FadeFirstTowards(Engine::Vector3 point) {
    // Before the cast, so that a sprite that is hit again isn't remembered as faded.
    if (_lastObject) _lastObject->SetColor(_lastColor);

    const Engine::Vector3 origin = GetNode().Position();
    const auto hit = GetWorld().System<Engine::Physics>().Raycast(origin, Engine::Normalized(point - origin),
                                                                  kRayLength, _layerMasks);
    // A clear view keeps the last one, which has its colour back: the next cast gives it back again.
    if (!hit) return;
    _lastObject = hit->Collider->GetComponent<Engine::SpriteRenderer>();
    if (!_lastObject) return;

    _lastColor = _lastObject->GetColor();
    _lastObject->SetAlpha(_alphaChange);
}

}  // namespace Code::Battle
