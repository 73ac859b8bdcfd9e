#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/container/injected.h"
#include "engine/graphics/sprite.h"

namespace Code::Services {

class IBossInfo {
public:
    virtual ~IBossInfo() = default;

    virtual int Id() const = 0;
    virtual const std::string& Name() const = 0;
    /// The score to beat by the time the timer runs out.
    virtual int ScoreGoal() const = 0;
    virtual float Timer() const = 0;
    virtual Engine::Sprite Icon() const = 0;
};

class BossInfo final : public IBossInfo {
public:
    static void Describe(Engine::Schema<BossInfo>& schema);

    int Id() const override { return _id; }
    const std::string& Name() const override { return _name; }
    int ScoreGoal() const override { return _scoreGoal; }
    float Timer() const override { return _timer; }
    Engine::Sprite Icon() const override { return _icon; }

private:
    /// A label for whoever edits the list.
    std::string _elementName;
    int _id = 0;
    std::string _name;
    int _scoreGoal = 0;
    float _timer = 0;
    Engine::Sprite _icon;
};

class IBossConfiguration {
public:
    virtual ~IBossConfiguration() = default;

    virtual const std::vector<BossInfo>& BossInfos() const = 0;
};

class BossConfiguration final : public IBossConfiguration {
public:
    static void Describe(Engine::Schema<BossConfiguration>& schema);

    const std::vector<BossInfo>& BossInfos() const override { return _bossInfos; }

private:
    std::vector<BossInfo> _bossInfos;
};

class IBossInfoProvider {
public:
    virtual ~IBossInfoProvider() = default;

    /// Null, with an error line, for an unknown id. The record lives for the whole run.
    virtual const IBossInfo* Get(int bossId) const = 0;
};

class BossInfoProvider final : public IBossInfoProvider {
public:
    /// Raises `DuplicateKeyError` for a repeated id.
    explicit BossInfoProvider(const IBossConfiguration& configuration);

    const IBossInfo* Get(int bossId) const override;

private:
    Base::OrderedMap<int, const IBossInfo*> _bossInfoById;
};

}  // namespace Code::Services
