/*
 * Holds a count of seconds for each timed character and lowers it from a repeating task. Tick
 * counts down the living characters that belong to players, drops the timers of those gone or
 * dead, and sends all clients one report. A timer that has run out kills through the damage
 * manager.
 */
#include "shared/rules/combat/life_timer_manager.h"

#include "base/numeric.h"
#include "shared/model/room/events.h"

namespace Shared::Gameplay {

using namespace Data;

void LifeTImerManager::Start() {
    _task = _taskScheduler.ScheduleOnInterval([this] { Tick(); }, 0, 1000, /*shortLiving=*/true);
}

void LifeTImerManager::Stop() {
    _taskScheduler.Remove(_task);
}

void LifeTImerManager::StartTimer(int characterIndex, int initialValue) {
    _timers[characterIndex] = initialValue;
}

void LifeTImerManager::RemoveCharacter(int characterIndex) {
    _timers.erase(characterIndex);
}

void LifeTImerManager::AddSeconds(int characterIndex, int seconds) {
    // Indexing creates a missing timer at 0, so adding 30 seconds to a character without one
    // starts it at 30.
    int& timer = _timers[characterIndex];
    timer = Base::SaturatingAdd(timer, seconds);
}

void LifeTImerManager::Tick() {
    TimersEvent report;
    for (const CharacterPtr& character : _characters.GetCharacters()) {
        if (character->PlayerIndex() && character->IsAlive)
            report.Timers.Add(character->CharacterIndex(), CountDown(*character));
    }
    // Comes after the countdown, so a character that time has just killed loses its timer in the
    // same tick.
    std::erase_if(_timers, [this](const auto& timer) {
        const CharacterPtr character = _characters.GetCharacter(timer.first);
        return !character || !character->IsAlive;
    });
    if (!report.Timers.empty()) _sendManager.SendToAll(report);
}

int LifeTImerManager::CountDown(const LiveCharacterData& character) {
    const auto timer = _timers.find(character.CharacterIndex());
    // A character without a timer is reported as 0 but not killed, so this test must precede the
    // one for zero.
    if (timer == _timers.end()) return 0;
    // Returns the value before lowering it: a timer of 2 reports 2, 1 and 0 on three ticks, and
    // the third one kills.
    if (timer->second > 0) return timer->second--;
    _damageManager.ProcessDamage(character.CharacterIndex(), character.CurrentHealth(), DeadReason::TimeWasUp,
                                 std::nullopt);
    return timer->second;
}

}  // namespace Shared::Gameplay
