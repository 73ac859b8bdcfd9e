/*
 * Starts and stops shared timers, and advances them with the frame until they expire. The template
 * `StartTimer` makes a timer of the chosen type and passes it to the virtual overload.
 * `Initialize` has to run before time passes for them, as it registers the manager for updates.
 */
#pragma once

#include <concepts>
#include <memory>

#include "client/services/frame_update/update_manager.h"
#include "client/services/timers/timer.h"

namespace Code::Services {

/// Advances timers every frame, and lets go of them when they expire.
class ITimerService : public Core::IInitializable {
public:
    // The result is shared with the service, so it stays alive while it runs even if the caller
    // drops it.
    template <std::derived_from<ITimer> T>
    std::shared_ptr<T> StartTimer(float duration) {
        auto timer = std::make_shared<T>();
        StartTimer(timer, duration);
        return timer;
    }

    virtual void StartTimer(const std::shared_ptr<ITimer>& timer, float duration) = 0;
    virtual void StopTimer(const std::shared_ptr<ITimer>& timer, bool reset) = 0;
};

class TimerManager final : public ITimerService, public IUpdatable {
public:
    static void Describe(Engine::Schema<TimerManager>& schema);

    bool Initialized() const override { return _initialized; }
    Base::Task<Result> Initialize() override;

    using ITimerService::StartTimer;
    void StartTimer(const std::shared_ptr<ITimer>& timer, float duration) override;
    void StopTimer(const std::shared_ptr<ITimer>& timer, bool reset) override;

    void OnUpdate(float deltaTime) override;

private:
    Engine::Injected<IFrameUpdatingService> _updatingService;
    // Holds a timer once, so starting a running one again does not advance it twice per frame.
    Base::OrderedSet<std::shared_ptr<ITimer>> _timers;
    /// True adds, false removes, as the next frame begins.
    Base::OrderedMap<std::shared_ptr<ITimer>, bool> _timersToChange;
    bool _initialized = false;
};

}  // namespace Code::Services
