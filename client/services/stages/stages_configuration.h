#pragma once

#include <string>
#include <vector>

#include "client/services/stages/quest.h"

namespace Code::Services {

class IStageInfo {
public:
    virtual ~IStageInfo() = default;

    /// Unique over all families.
    virtual int Id() const = 0;
    /// 0 or less for a stage that serves no number of its own.
    virtual int StageNumber() const = 0;
    /// A default stage stands in for numbers that have none, and its goal grows with the number.
    virtual bool IsDefault() const = 0;
    /// 0 or less for no boss.
    virtual int BossId() const = 0;
    virtual int HammerCurrencyReward() const = 0;
    virtual float HammerIncreaseStep() const = 0;
    virtual float IncreaseGoalStep() const = 0;
    virtual Services::QuestInfo QuestInfo() const = 0;
};

class StageInfo final : public IStageInfo {
public:
    static void Describe(Engine::Schema<StageInfo>& schema);

    int Id() const override { return _id; }
    int StageNumber() const override { return _stageNumber; }
    bool IsDefault() const override { return _isDefault; }
    int BossId() const override { return _bossId; }
    int HammerCurrencyReward() const override { return _hammerCurrencyReward; }
    float HammerIncreaseStep() const override { return _hammerIncreaseStep; }
    float IncreaseGoalStep() const override { return _increaseGoalStep; }
    Services::QuestInfo QuestInfo() const override { return _quest; }

private:
    /// A label for whoever edits the list.
    std::string _elementName;
    int _id = 0;
    int _stageNumber = 0;
    bool _isDefault = false;
    int _bossId = 0;
    int _hammerCurrencyReward = 10;
    float _hammerIncreaseStep = 0;
    float _increaseGoalStep = 0;
    Services::QuestInfo _quest;
};

class IStagesConfiguration {
public:
    virtual ~IStagesConfiguration() = default;

    virtual const std::vector<StageInfo>& RawStages() const = 0;
    virtual const std::vector<StageInfo>& SheepStages() const = 0;
    virtual const std::vector<StageInfo>& HogStages() const = 0;
    virtual const std::vector<StageInfo>& PigStages() const = 0;
    virtual const std::vector<StageInfo>& DogStages() const = 0;
    virtual const std::vector<StageInfo>& WolfStages() const = 0;
};

class StagesConfiguration final : public IStagesConfiguration {
public:
    static void Describe(Engine::Schema<StagesConfiguration>& schema);

    const std::vector<StageInfo>& RawStages() const override { return _rawStages; }
    const std::vector<StageInfo>& SheepStages() const override { return _sheepStages; }
    const std::vector<StageInfo>& HogStages() const override { return _hogStages; }
    const std::vector<StageInfo>& PigStages() const override { return _pigStages; }
    const std::vector<StageInfo>& DogStages() const override { return _dogStages; }
    const std::vector<StageInfo>& WolfStages() const override { return _wolfStages; }

private:
    std::vector<StageInfo> _rawStages;
    std::vector<StageInfo> _sheepStages;
    std::vector<StageInfo> _hogStages;
    std::vector<StageInfo> _pigStages;
    std::vector<StageInfo> _dogStages;
    std::vector<StageInfo> _wolfStages;
};

}  // namespace Code::Services
