#pragma once

#include "engine/container/injected.h"

namespace Code::Battle {

class IGameFinishService;
class IPlayerCharacterStatsProvider;
class IQuestTracker;
class IScoreService;
class ISTarget;

class IPlayerSexHandler {
public:
    virtual ~IPlayerSexHandler() = default;

    /// Null, for a target that has died or left meanwhile, earns nothing.
    virtual void OnSexFinish(const ISTarget* target) = 0;
};

/// Pays for a finished own attack: quest progress and points, revenge taken, and the battle won on the queen.
class PlayerSexHandler final : public IPlayerSexHandler {
public:
    static void Describe(Engine::Schema<PlayerSexHandler>& schema);

    void OnSexFinish(const ISTarget* target) override;

private:
    Engine::Injected<IQuestTracker> _questTracker;
    Engine::Injected<IScoreService> _scoreService;
    Engine::Injected<IPlayerCharacterStatsProvider> _stats;
    Engine::Injected<IGameFinishService> _gameFinishService;
};

}  // namespace Code::Battle
