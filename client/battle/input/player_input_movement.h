#pragma once

#include "client/battle/input/input_movement.h"

namespace Code::Battle {

class IPlayerCharacterStatsProvider;
class ISTarget;

/// Walks the own character in a battle, as fast as its stats say.
class PlayerInputMovement final : public InputMovement {
public:
    static void Describe(Engine::Schema<PlayerInputMovement>& schema);

    float MoveSpeed() const override;

private:
    void OnActivate() override;
    bool MayTurn() const override;

    Engine::Injected<IPlayerCharacterStatsProvider> _stats;
    Engine::Ref<ISTarget> _sTargetComponent;
};

}  // namespace Code::Battle
