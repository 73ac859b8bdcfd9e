/*
 * Offers one notification that leads from a change in the player's stats to the own character's
 * health display.
 */
#pragma once

#include "engine/container/injected.h"

namespace Code::Battle {

class ICharacterManager;
class IMyRoomInfoProvider;

/// Refreshes the own character's health display when its stats change.
class IPlayerCharacterStatsProcessor {
public:
    virtual ~IPlayerCharacterStatsProcessor() = default;

    // Carries no values: the call only prompts a refresh, and may come before the character
    // exists.
    virtual void OnAttackCooldownRefresh() = 0;
};

class PlayerCharacterStatsProcessor final : public IPlayerCharacterStatsProcessor {
public:
    static void Describe(Engine::Schema<PlayerCharacterStatsProcessor>& schema);

    void OnAttackCooldownRefresh() override;

private:
    Engine::Injected<ICharacterManager> _characterManager;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
};

}  // namespace Code::Battle
