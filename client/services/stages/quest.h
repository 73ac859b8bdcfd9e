#pragma once

#include <string>

#include "engine/container/injected.h"

namespace Code::Services {

/// What a quest counts.
enum class QuestType { None, EatingGrass, SheepSex, RamSex, WolfSex, Walking, Score, DogSex, PigSex, BoarSex };

/// A quest as it is configured.
struct QuestInfo {
    std::string Name;
    int Id = 0;
    QuestType Type = QuestType::None;
    int GoalValue = 0;
    int RewardXp = 0;
    /// The time limit in seconds; 0 for none.
    float Timer = 0;

    static void Describe(Engine::Schema<QuestInfo>& schema);
};

/// A quest under way. It is held by `std::shared_ptr`: the battle advances the very object that the farm resets.
class Quest {
public:
    explicit Quest(QuestInfo info) : _info(std::move(info)) {}

    int QuestId() const { return _info.Id; }
    const std::string& Name() const { return _info.Name; }
    QuestType Type() const { return _info.Type; }
    int GoalValue() const { return _info.GoalValue; }
    int RewardXp() const { return _info.RewardXp; }
    float Timer() const { return _info.Timer; }

    int CurrentValue() const { return _currentValue; }
    void IncreaseValue(int value) { _currentValue += value; }
    void SetValue(int value) { _currentValue = value; }

    /// Not limited to 1, and not finite for a goal of 0.
    float Progress() const { return static_cast<float>(_currentValue) / static_cast<float>(GoalValue()); }
    bool Complete() const { return _currentValue >= GoalValue(); }

private:
    QuestInfo _info;
    int _currentValue = 0;
};

}  // namespace Code::Services
