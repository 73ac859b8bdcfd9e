/*
 * Drives running timers from the frame update. Starting or stopping acts on the timer at once but
 * only queues its change of membership, which `OnUpdate` applies before it advances the set.
 */
#include "client/services/timers/timer_manager.h"

#include "engine/engine.h"

namespace Code::Services {

void TimerManager::Describe(Engine::Schema<TimerManager>& schema) {
    schema.Inject(&TimerManager::_updatingService);
}

Base::Task<Result> TimerManager::Initialize() {
    _updatingService->Add(this);
    _initialized = true;
    return Base::Completed(Result::Success());
}

void TimerManager::StartTimer(const std::shared_ptr<ITimer>& timer, float duration) {
    Base::Required(timer, "The timer to start").Start(duration);
    _timersToChange.Set(timer, true);
}

void TimerManager::StopTimer(const std::shared_ptr<ITimer>& timer, bool reset) {
    if (!timer) {
        Base::Log::Error("[TimerManager] Trying to stop NULL timer!");
        return;
    }
    timer->Stop(reset);
    _timersToChange.Set(timer, false);
}

void TimerManager::OnUpdate(float deltaTime) {
    // Queued until here because a timer's event, raised in the loop below, may start or stop
    // timers, and the set must not change while it is iterated.
    for (const auto& [timer, add] : _timersToChange) add ? _timers.Add(timer) : _timers.Remove(timer);
    _timersToChange.Clear();

    for (const auto& timer : _timers) {
        timer->Update(deltaTime);
        // A change queued during `Update` wins: a timer restarted or stopped there keeps its
        // entry.
        if (timer->Expired() && !_timersToChange.Contains(timer)) StopTimer(timer, /*reset=*/false);
    }
}

}  // namespace Code::Services
