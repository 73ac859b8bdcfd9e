/*
 * Creates the farm's character from a template, initializes and places it, then gives its
 * transform to the camera.
 */
#include "client/meta/farm_character/farm_character_manager.h"

#include "client/battle/camera/camera_controller.h"
#include "engine/engine.h"

namespace Code::Meta {

void FarmCharacterManager::Describe(Engine::Schema<FarmCharacterManager>& schema) {
    schema.Field("_template", &FarmCharacterManager::_template)
        .Inject(&FarmCharacterManager::_factory, &FarmCharacterManager::_cameraControllerProvider);
}

void FarmCharacterManager::SpawnCharacter() {
    _myCharacter = _factory->Create(*_template);
    _myCharacter->Initialize(/*characterIndex=*/1, /*playerIndex=*/std::nullopt);
    _myCharacter->Transform().SetPosition(Engine::Vector3(0));
    // The camera controller must exist by now. The position is set first, so following starts from
    // the origin.
    Base::Required(_cameraControllerProvider->Get(), "The farm's camera").SetFollowTarget(_myCharacter->Transform());
}

}  // namespace Code::Meta
