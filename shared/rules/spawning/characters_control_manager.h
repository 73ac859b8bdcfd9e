#pragma once

#include "framework/scheduling/task_scheduler.h"
#include "shared/rules/state/live_character_repository.h"
#include "shared/rules/state/player_repository.h"

namespace Shared::Gameplay {

/// The room moves no animal itself. Once a second it hands each one that nobody drives to a random active player.
class ICharactersControlManager {
public:
    virtual ~ICharactersControlManager() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
};

class CharactersControlManager final : public ICharactersControlManager {
public:
    CharactersControlManager(ILiveCharacterRepository& characters, IPlayerRepository& players,
                             Velmor::ITaskScheduler& taskScheduler)
        : _characters(characters), _players(players), _taskScheduler(taskScheduler) {}

    void Start() override;
    void Stop() override;

private:
    void Tick();
    bool NeedsOwner(const Data::LiveCharacterData& character) const;

    ILiveCharacterRepository& _characters;
    IPlayerRepository& _players;
    Velmor::ITaskScheduler& _taskScheduler;
    Velmor::PendingTaskHandle _task;
};

}  // namespace Shared::Gameplay
