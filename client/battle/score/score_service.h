#pragma once

#include <map>
#include <vector>

#include "base/ordered_map.h"
#include "engine/container/injected.h"

namespace Code::Services {
class IPanelController;
class IProjectStatsProvider;
}  // namespace Code::Services

namespace Code::Battle {

class IComboService;
class ILevelUpHandler;
class IMyRoomInfoProvider;
class IQuestTracker;

enum class ScoreActionType { SheepSex = 1, RamSex, WolfSex, GrassEating, DogSex, PigSex, BoarSex };

struct ScoreActionInfo {
    ScoreActionType ActionType{};
    int Points = 0;

    static void Describe(Engine::Schema<ScoreActionInfo>& schema);
};

struct ScoreLevelInfo {
    int Level = 0;
    int Score = 0;

    static void Describe(Engine::Schema<ScoreLevelInfo>& schema);
};

class IScoreConfiguration {
public:
    virtual ~IScoreConfiguration() = default;

    /// Raises `DuplicateKeyError` for a repeated type.
    virtual Base::OrderedMap<ScoreActionType, int> GetPointsByActionType() const = 0;
    /// The score at which each level begins. Of a repeated level, the last counts.
    virtual std::map<int, int> GetScoreByLevel() const = 0;
};

class ScoreConfiguration final : public IScoreConfiguration {
public:
    static void Describe(Engine::Schema<ScoreConfiguration>& schema);

    Base::OrderedMap<ScoreActionType, int> GetPointsByActionType() const override;
    std::map<int, int> GetScoreByLevel() const override;

private:
    std::vector<ScoreActionInfo> _actions;
    std::vector<ScoreLevelInfo> _levels;
};

class IScoreHandler {
public:
    virtual ~IScoreHandler() = default;

    virtual void OnScoreChanged(int score) = 0;
    virtual void OnLevelChanged(int level) = 0;
};

/// Passes the score on to the overlay and the quests. In a single battle its level is the own character's, too.
class ScoreHandler final : public IScoreHandler {
public:
    static void Describe(Engine::Schema<ScoreHandler>& schema);

    void OnScoreChanged(int score) override;
    void OnLevelChanged(int level) override;

private:
    Engine::Injected<Services::IPanelController> _panelController;
    Engine::Injected<Services::IProjectStatsProvider> _projectStatsProvider;
    Engine::Injected<IQuestTracker> _questTracker;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<ILevelUpHandler> _levelUpHandler;
};

/// The own player's score in this battle. The k-th action of an unbroken combo earns k times its points.
class IScoreService {
public:
    virtual ~IScoreService() = default;

    virtual int Score() const = 0;
    /// 0 until the first `Reset`.
    virtual int Level() const = 0;
    virtual void AddPoints(ScoreActionType type) = 0;
    virtual void Reset() = 0;
};

class ScoreService final : public IScoreService {
public:
    static void Describe(Engine::Schema<ScoreService>& schema);
    void OnInjected();

    int Score() const override { return _score; }
    int Level() const override { return _level; }
    void AddPoints(ScoreActionType type) override;
    void Reset() override { SetScore(0); }

private:
    void SetScore(int score);
    void RefreshLevel();

    Engine::Injected<IScoreConfiguration> _configuration;
    Engine::Injected<IComboService> _comboService;
    Engine::Injected<IScoreHandler> _scoreHandler;
    Base::OrderedMap<ScoreActionType, int> _pointsByActionType;
    std::map<int, int> _scoreByLevel;
    int _score = 0;
    int _level = 0;
};

}  // namespace Code::Battle
