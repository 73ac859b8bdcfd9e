#pragma once

#include "client/services/frame_update/frame_updater.h"

namespace Code::Services {
class IPanelController;
}

namespace Code::Battle {

class IActiveBossProvider;
class IGameFinishService;
class IScoreService;

class IGameTimerHandler {
public:
    virtual ~IGameTimerHandler() = default;

    virtual void OnTimerActivateChanged(bool isActive) = 0;
    virtual void OnTimerSecondTick(int seconds) = 0;
    virtual void OnTimerFinish() = 0;
};

/// Shows the countdown, and ends the battle with it: only a score above a boss's goal makes that a win.
class GameTimerHandler final : public IGameTimerHandler {
public:
    static void Describe(Engine::Schema<GameTimerHandler>& schema);

    void OnTimerActivateChanged(bool isActive) override;
    void OnTimerSecondTick(int seconds) override;
    void OnTimerFinish() override;

private:
    Engine::Injected<Services::IPanelController> _panelController;
    Engine::Injected<IScoreService> _scoreService;
    Engine::Injected<IActiveBossProvider> _activeBossProvider;
    Engine::Injected<IGameFinishService> _gameFinishService;
};

/// Counts down the time of a stage quest or a boss.
class IGameTimerService {
public:
    virtual ~IGameTimerService() = default;

    /// Seconds left.
    virtual float TimerTime() const = 0;
    /// Starts afresh; zero or less means no time limit.
    virtual void SetTime(float seconds) = 0;
    /// Ends the countdown without finishing it.
    virtual void Stop() = 0;
};

class GameTimerService final : public IGameTimerService, public Engine::IDisposable, private Services::IFrameUpdatable {
public:
    static void Describe(Engine::Schema<GameTimerService>& schema);
    void OnInjected() { _frameUpdater->Add(*this); }
    void Dispose() override { _frameUpdater->Remove(*this); }

    bool IsActive() const { return _isActive; }
    float TimerTime() const override { return _timerTime; }
    void SetTime(float seconds) override;
    void Stop() override;

private:
    void OnFrame() override;

    Engine::Injected<Services::IFrameUpdater> _frameUpdater;
    Engine::Injected<IGameTimerHandler> _handler;
    Engine::Injected<Engine::Clock> _clock;
    bool _isActive = false;
    float _timerTime = 0;
    int _lastSecond = 0;
};

}  // namespace Code::Battle
