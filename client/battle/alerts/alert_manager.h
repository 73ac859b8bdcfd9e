#pragma once

#include <string>

#include "engine/container/injected.h"
#include "engine/graphics/color.h"
#include "engine/graphics/sprite.h"

namespace Code::Battle {

class AlertWidget;

/// A line of praise on the banner.
struct AlertInfo {
    std::string Text;
    /// In seconds.
    float Duration = 0;
    Engine::Color Color;
    /// May be empty.
    Engine::Sprite Icon;

    static void Describe(Engine::Schema<AlertInfo>& schema);
};

class IAlertConfiguration {
public:
    virtual ~IAlertConfiguration() = default;

    virtual const AlertInfo& SexAlert() const = 0;
    virtual const AlertInfo& LevelUpAlert() const = 0;
    virtual const AlertInfo& QuestCompleteAlert() const = 0;
};

class AlertConfiguration final : public IAlertConfiguration {
public:
    static void Describe(Engine::Schema<AlertConfiguration>& schema);

    const AlertInfo& SexAlert() const override { return _sexAlert; }
    const AlertInfo& LevelUpAlert() const override { return _levelUpAlert; }
    const AlertInfo& QuestCompleteAlert() const override { return _questCompleteAlert; }

private:
    AlertInfo _sexAlert;
    AlertInfo _levelUpAlert;
    AlertInfo _questCompleteAlert;
};

/// Puts one of the configured alerts on the banner, in place of what it shows.
class IAlertManager {
public:
    virtual ~IAlertManager() = default;

    virtual void SendSexAlert() = 0;
    virtual void SendLevelUpAlert() = 0;
    /// Only a side quest has one: the stage's own ends the battle.
    virtual void SendQuestCompleteAlert() = 0;
};

class AlertManager final : public IAlertManager {
public:
    static void Describe(Engine::Schema<AlertManager>& schema);

    void SendSexAlert() override;
    void SendLevelUpAlert() override;
    void SendQuestCompleteAlert() override;

private:
    Engine::Injected<AlertWidget> _alertWidget;
    Engine::Injected<IAlertConfiguration> _configuration;
};

}  // namespace Code::Battle
