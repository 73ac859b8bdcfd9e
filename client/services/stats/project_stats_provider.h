/*
 * Keeps the facts of play that outlast a scene, behind an interface that hides where each one is
 * held. Those about the current round and battle are plain fields, set and read without checks,
 * and a new provider starts them over. The cycle id and the three counters are also written to the
 * settings store and cached here. The counters share one path, `Read` and `Write`, and a
 * `StoredCounter` entry tells that path which key and which analytics parameter to use.
 */
#pragma once

#include <string>
#include <string_view>

#include "client/services/analytics/analytics_names.h"
#include "client/services/stats/game_result.h"
#include "engine/container/injected.h"

namespace Platform {
class ISettingsStore;
}

namespace Code::Services {

class IAnalyticsService;

/// The game modes, as ids into the static data's game parameters.
namespace Project::GameParameters {
// The ids start at 1, which leaves 0 free to mean that no mode has been chosen.
inline constexpr int MULTIPLAYER = 1;
inline constexpr int SINGLE = 2;
}  // namespace Project::GameParameters

/// What the client remembers of the player's play from scene to scene.
class IProjectStatsProvider {
public:
    virtual ~IProjectStatsProvider() = default;

    virtual bool GameStarted() const = 0;
    virtual void SetGameStarted(bool started) = 0;
    virtual int CurrentRoundCount() const = 0;
    // Sets what `CurrentRoundCount` returns. The caller does the counting, as nothing here adds to
    // it.
    virtual void SetCurrentRoundNumber(int gameNumber) = 0;
    /// Engine time, as is the finish time.
    virtual float RoundStartTime() const = 0;
    virtual void SetRoundStartTime(float time) = 0;
    virtual float RoundFinishedTime() const = 0;
    virtual void SetRoundFinishedTime(float time) = 0;
    virtual GameEndResult LastGameResult() const = 0;
    virtual void SetLastGameResult(GameEndResult result) = 0;
    // Gives `GameFinished` even before any battle has ended, since the field starts with it.
    // `LastGameResult` is still `None` then, and tells the two cases apart.
    virtual GameFinishReason LastGameFinishReason() const = 0;
    virtual void SetGameFinishReason(GameFinishReason reason) = 0;
    virtual int LastGamePlayersAmount() const = 0;
    virtual void SetGamePlayerCount(int count) = 0;
    virtual int LastGameReward() const = 0;
    virtual void SetLastGameReward(int reward) = 0;
    virtual int CurrentCycleTotalReward() const = 0;
    // Replaces the total. To add a reward, read the old total first: with 30 held and 20 won, pass
    // 50.
    virtual void SetCurrentCycleTotalReward(int reward) = 0;
    virtual int LastGameIncreasedReward() const = 0;
    virtual void SetLastGameIncreasedReward(int reward) = 0;
    virtual std::string RateUsReason() const = 0;
    virtual void SetRateUsReason(std::string reason) = 0;
    virtual int RateUsResult() const = 0;
    virtual void SetRateUsResult(int result) = 0;
    virtual int WinLootBoxCount() const = 0;
    virtual void SetWinLootBoxCount(int count) = 0;
    virtual bool MultiplyGameReward() const = 0;
    virtual void SetMultiplyGameReward(bool multiply) = 0;
    /// The mode of the next battle, one of `Project::GameParameters`; 0 until one is chosen.
    virtual int GameParameterId() const = 0;
    virtual void SetGameParameterId(int id) = 0;
    /// 0 until a round has finished.
    virtual float LastRoundDuration() const = 0;

    // These outlive the run. Setting a counter saves at once and updates its analytics default parameter.
    virtual std::string GetLastGameCycleId() = 0;
    // Replaces the id both in memory and in the store. Unlike a counter, the id sets no analytics
    // parameter.
    virtual void SetGameCycleId(std::string gameCycleId) = 0;
    // Not const, as are the other stored getters, because a read may fill the cache.
    virtual int GetTotalGamesPlayed() = 0;
    virtual void SetTotalGamePlayed(int value) = 0;
    virtual int GetGameCycleCount() = 0;
    virtual void SetGameCycleCount(int gameCycleCount) = 0;
    virtual int GetWinGameCycleCount() = 0;
    virtual void SetWinGameCycleCount(int winGameCycleCount) = 0;
};

// Needs no start step of its own: stored values are fetched when first asked for. The injected
// store and analytics must be in place by the first such call.
class ProjectStatsProvider final : public IProjectStatsProvider {
public:
    static void Describe(Engine::Schema<ProjectStatsProvider>& schema);

    bool GameStarted() const override { return _gameStarted; }
    void SetGameStarted(bool started) override { _gameStarted = started; }
    int CurrentRoundCount() const override { return _currentRoundCount; }
    void SetCurrentRoundNumber(int gameNumber) override { _currentRoundCount = gameNumber; }
    float RoundStartTime() const override { return _roundStartTime; }
    void SetRoundStartTime(float time) override { _roundStartTime = time; }
    float RoundFinishedTime() const override { return _roundFinishedTime; }
    void SetRoundFinishedTime(float time) override { _roundFinishedTime = time; }
    GameEndResult LastGameResult() const override { return _lastGameResult; }
    void SetLastGameResult(GameEndResult result) override { _lastGameResult = result; }
    GameFinishReason LastGameFinishReason() const override { return _lastGameFinishReason; }
    void SetGameFinishReason(GameFinishReason reason) override { _lastGameFinishReason = reason; }
    int LastGamePlayersAmount() const override { return _lastGamePlayersAmount; }
    void SetGamePlayerCount(int count) override { _lastGamePlayersAmount = count; }
    int LastGameReward() const override { return _lastGameReward; }
    void SetLastGameReward(int reward) override { _lastGameReward = reward; }
    int CurrentCycleTotalReward() const override { return _currentCycleTotalReward; }
    void SetCurrentCycleTotalReward(int reward) override { _currentCycleTotalReward = reward; }
    int LastGameIncreasedReward() const override { return _lastGameIncreasedReward; }
    void SetLastGameIncreasedReward(int reward) override { _lastGameIncreasedReward = reward; }
    std::string RateUsReason() const override { return _rateUsReason; }
    void SetRateUsReason(std::string reason) override { _rateUsReason = std::move(reason); }
    int RateUsResult() const override { return _rateUsResult; }
    void SetRateUsResult(int result) override { _rateUsResult = result; }
    int WinLootBoxCount() const override { return _winLootBoxCount; }
    void SetWinLootBoxCount(int count) override { _winLootBoxCount = count; }
    bool MultiplyGameReward() const override { return _multiplyGameReward; }
    void SetMultiplyGameReward(bool multiply) override { _multiplyGameReward = multiply; }
    int GameParameterId() const override { return _gameParameterId; }
    void SetGameParameterId(int id) override { _gameParameterId = id; }
    float LastRoundDuration() const override {
        // A finish time of exactly 0 is its initial value, so it stands for "no round finished
        // yet". Otherwise both times must belong to the same round: a start at 10 and a finish at
        // 75.5 give 65.5.
        return _roundFinishedTime == 0 ? 0 : _roundFinishedTime - _roundStartTime;
    }

    std::string GetLastGameCycleId() override;
    void SetGameCycleId(std::string gameCycleId) override;
    int GetTotalGamesPlayed() override { return Read(_totalGamesPlayed); }
    void SetTotalGamePlayed(int value) override { Write(_totalGamesPlayed, value); }
    int GetGameCycleCount() override { return Read(_gameCycleCount); }
    void SetGameCycleCount(int gameCycleCount) override { Write(_gameCycleCount, gameCycleCount); }
    int GetWinGameCycleCount() override { return Read(_gameWinCycleCount); }
    void SetWinGameCycleCount(int winGameCycleCount) override { Write(_gameWinCycleCount, winGameCycleCount); }

    // Held apart from `GameParameterId`: setting one leaves the other as it was. This and the map
    // accessors below aren't part of the interface, so a user needs the concrete class to reach
    // them.
    int CurrentGameParametersId() const { return _currentGameParametersId; }
    void SetCurrentGameParametersId(int id) { _currentGameParametersId = id; }
    int CurrentMapId() const { return _currentMapId; }
    void SetCurrentMapId(int mapId) { _currentMapId = mapId; }
    std::string CurrentMapName() const { return _currentMapName; }
    void SetCurrentMapName(std::string mapName) { _currentMapName = std::move(mapName); }

private:
    // Ties a counter's cached value to its two names. The views don't own their text, so they must
    // refer to text that outlives the provider, as string literals do. The counters are
    // initialized by position, so the order of the first two fields matters: swapped, they would
    // still compile but mix up key and parameter.
    struct StoredCounter {
        std::string_view Key;
        std::string_view AnalyticsParameter;
        // 0 or less counts as "not read yet". A real count of 0 still comes out right, as it is
        // only fetched from the store again.
        int Cached = 0;
    };

    // Const although it fills `Cached`, because the change goes through the reference. A const
    // method couldn't pass one of the counter fields here, which is why the getters that call this
    // aren't const.
    int Read(StoredCounter& counter) const;
    // Takes the new total, not an amount to add: to count one more game after 7, pass 8.
    void Write(StoredCounter& counter, int value) const;

    Engine::Injected<IAnalyticsService> _analytics;
    Engine::Injected<Platform::ISettingsStore> _store;

    // "cyle" is how players' saves spell it.
    static constexpr std::string_view kGameCycleIdKey = "game_cyle_id";
    // The first text is the key in players' saves. Under a changed key `Read` would no longer find
    // the count that is stored there.
    StoredCounter _totalGamesPlayed{"total_games", AnalyticsParameters::ROUNDS};
    StoredCounter _gameCycleCount{"game_cyle_count", AnalyticsParameters::CYCLES};
    StoredCounter _gameWinCycleCount{"win_game_cyle_count", AnalyticsParameters::WINS};
    // Empty means "not read yet", so as long as no id is known each read asks the store again.
    std::string _lastGameCycleId;

    bool _gameStarted = false;
    int _currentRoundCount = 0;
    float _roundStartTime = 0;
    float _roundFinishedTime = 0;
    GameEndResult _lastGameResult = GameEndResult::None;
    GameFinishReason _lastGameFinishReason = GameFinishReason::GameFinished;
    int _lastGamePlayersAmount = 0;
    int _lastGameReward = 0;
    int _currentCycleTotalReward = 0;
    int _lastGameIncreasedReward = 0;
    std::string _rateUsReason;
    int _rateUsResult = 0;
    int _winLootBoxCount = 0;
    bool _multiplyGameReward = false;
    int _gameParameterId = 0;
    int _currentGameParametersId = 0;
    int _currentMapId = 0;
    std::string _currentMapName;
};

}  // namespace Code::Services
