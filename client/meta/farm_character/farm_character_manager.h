#pragma once

#include "client/battle/character/character.h"
#include "engine/container/injected.h"
#include "engine/scene/component.h"

namespace Code::Battle {
class ICameraControllerProvider;
}

namespace Code::Meta {

class IFarmCharacterManager {
public:
    virtual ~IFarmCharacterManager() = default;

    /// The one spawned last; null before the first.
    virtual Battle::Character* MyCharacter() const = 0;
    virtual void SpawnCharacter() = 0;
};

/// Puts the player's character at the farm's origin, with the camera following it.
class FarmCharacterManager final : public Engine::Component, public IFarmCharacterManager {
public:
    static void Describe(Engine::Schema<FarmCharacterManager>& schema);

    Battle::Character* MyCharacter() const override { return _myCharacter.Get(); }
    void SpawnCharacter() override;

private:
    Engine::Ref<Battle::Character> _template;

    Engine::Injected<Battle::Character::Factory> _factory;
    Engine::Injected<Battle::ICameraControllerProvider> _cameraControllerProvider;

    Engine::Ref<Battle::Character> _myCharacter;
};

}  // namespace Code::Meta
