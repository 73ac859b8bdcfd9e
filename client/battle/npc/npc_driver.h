#pragma once

#include "client/battle/character/character_component.h"

namespace Engine {
class NavAgent;
}
namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Battle {

class IMyRoomInfoProvider;
class ISTarget;

/// The base of the components that steer an animal or a bot over the navigation mesh. The room hands each such
/// character to one player, and only that player's client steers it; the others see it through `NetMovement`.
class NpcDriver : public CharacterComponent {
public:
    static void Describe(Engine::Schema<NpcDriver>& schema);

protected:
    void OnActivate() override;
    void Update() override;
    /// Once a frame, while this client drives the character.
    virtual void Drive() = 0;

    Engine::NavAgent& Agent() const;
    ISTarget& Self() const;
    float DistanceTo(const ISTarget& target) const;

    void UseCatalogueSpeed();
    /// Heads for a target, or leaves the character to wander while there is none.
    void Chase(const ISTarget* target);
    void FaceMovement();

private:
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;

    Engine::Ref<Engine::NavAgent> _agent;
    Engine::Ref<ISTarget> _mySTarget;
    Engine::Vector3 _lastPosition{0};
};

}  // namespace Code::Battle
