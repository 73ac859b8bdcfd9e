#pragma once

#include <map>

#include "framework/scheduling/task_scheduler.h"
#include "shared/rules/combat/damage_manager.h"
#include "shared/rules/host/host_apis.h"
#include "shared/rules/state/live_character_repository.h"

namespace Shared::Gameplay {

/// The seconds that players' characters have left to live.
class ILifeTImerManager {
public:
    virtual ~ILifeTImerManager() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void StartTimer(int characterIndex, int initialValue) = 0;
    virtual void RemoveCharacter(int characterIndex) = 0;
    virtual void AddSeconds(int characterIndex, int seconds) = 0;
};

/// For modes in which time kills nobody.
class FakeLifeTImerManager final : public ILifeTImerManager {
public:
    void Start() override {}
    void Stop() override {}
    void StartTimer(int /*characterIndex*/, int /*initialValue*/) override {}
    void RemoveCharacter(int /*characterIndex*/) override {}
    void AddSeconds(int /*characterIndex*/, int /*seconds*/) override {}
};

/// Counts every timer down once a second, tells the clients, and kills at zero. Give it the room's `RoomScheduler`.
class LifeTImerManager final : public ILifeTImerManager {
public:
    LifeTImerManager(Velmor::ITaskScheduler& taskScheduler, ILiveCharacterRepository& characters,
                     IDamageManager& damageManager, ISendManagerApi& sendManager)
        : _taskScheduler(taskScheduler),
          _characters(characters),
          _damageManager(damageManager),
          _sendManager(sendManager) {}

    void Start() override;
    void Stop() override;
    void StartTimer(int characterIndex, int initialValue) override;
    void RemoveCharacter(int characterIndex) override;
    void AddSeconds(int characterIndex, int seconds) override;

private:
    void Tick();
    /// Returns the seconds that the character had before this tick.
    int CountDown(const Data::LiveCharacterData& character);

    Velmor::ITaskScheduler& _taskScheduler;
    ILiveCharacterRepository& _characters;
    IDamageManager& _damageManager;
    ISendManagerApi& _sendManager;
    std::map<int, int> _timers;
    Velmor::PendingTaskHandle _task;
};

}  // namespace Shared::Gameplay
