#pragma once

#include "shared/model/battle/game_mode_data.h"

namespace Shared::Gameplay {

/// How the battle stands: its status, timer and result.
class IGameModeManager {
public:
    virtual ~IGameModeManager() = default;

    virtual const Data::GameModeData& GetGameModeData() const = 0;
    virtual void SwitchStatus(Data::GameStatus status) = 0;
    virtual void SetMatchResult(const Data::GameModeResult& result) = 0;
    virtual int GetGameTimer() const = 0;
    virtual void SetGameTimer(int timerValue) = 0;
    virtual void IncrementGameTimer() = 0;
    virtual void Start(int intervalMs) = 0;
    virtual void Stop() = 0;
};

/// This mode's state is never broadcast, so there is no periodic work to start or stop.
class GameModeManager final : public IGameModeManager {
public:
    const Data::GameModeData& GetGameModeData() const override { return _gameModeData; }
    void SwitchStatus(Data::GameStatus status) override;
    void SetMatchResult(const Data::GameModeResult& result) override { _gameModeData.Result = result; }
    int GetGameTimer() const override { return _gameModeData.GameTimer; }
    void SetGameTimer(int timerValue) override { _gameModeData.GameTimer = timerValue; }
    void IncrementGameTimer() override;
    void Start(int /*intervalMs*/) override {}
    void Stop() override {}

private:
    Data::GameModeData _gameModeData{Data::GameStatus::WaitingForPlayers};
};

}  // namespace Shared::Gameplay
