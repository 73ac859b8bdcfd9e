#pragma once

#include <optional>

#include "client/battle/character/character_component.h"
#include "client/battle/presentation/look.h"

namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Battle {

class ISTarget;

/// The wolf in sheep's clothing: shows itself now and then, and for good once it is attacked. Every client times the
/// shows by itself.
class WolfComponent final : public CharacterComponent {
public:
    static void Describe(Engine::Schema<WolfComponent>& schema);

    CharacterComponentType Type() const override { return CharacterComponentType::Wolf; }

private:
    bool OnInitialize() override;
    void OnActivate() override;
    void Update() override;

    void SetWolfSkin(bool isWolfSkin);

    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Look _wolfObjects;
    Look _sheepObjects;

    Engine::Ref<ISTarget> _sTargetComponent;
    float _showDelay = 0;
    float _showDuration = 0;
    float _nextShowTime = 0;
    /// Absent between shows.
    std::optional<float> _showEndTime;
    bool _isWolfSkin = false;
};

}  // namespace Code::Battle
