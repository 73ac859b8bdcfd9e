#pragma once

#include "client/battle/character/character_component.h"

namespace Velmor {
class IVelmorLogger;
}

namespace Code::Battle {

class ICharacterTransformDataProvider;
class IMyRoomInfoProvider;
class STargetComponent;

/// Moves a character along the transforms that its driver reports, for as long as that is another client.
class NetMovement final : public CharacterComponent {
public:
    static void Describe(Engine::Schema<NetMovement>& schema);

    CharacterComponentType Type() const override { return CharacterComponentType::NetMovement; }
    void OnUpdate() override;

private:
    void OnActivate() override;

    Engine::Injected<ICharacterTransformDataProvider> _positionsProvider;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<Velmor::IVelmorLogger> _logger;
    Engine::Ref<STargetComponent> _sTargetComponent;
    Engine::Vector3 _lastPosition{0};
};

}  // namespace Code::Battle
