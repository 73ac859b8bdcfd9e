#pragma once

#include "engine/container/injected.h"

namespace Code::Services {
class IBossInfo;
class IBossInfoProvider;
class IPanelController;
}  // namespace Code::Services

namespace Code::Battle {

class IGameTimerService;

class IActiveBossHandler {
public:
    virtual ~IActiveBossHandler() = default;

    virtual void OnBossSet(const Services::IBossInfo& boss) = 0;
};

/// Shows the boss on the overlay.
class ActiveBossHandler final : public IActiveBossHandler {
public:
    static void Describe(Engine::Schema<ActiveBossHandler>& schema);

    void OnBossSet(const Services::IBossInfo& boss) override;

private:
    Engine::Injected<Services::IPanelController> _panelController;
};

/// The boss of a single battle, whose score goal has to be passed before its time runs out.
class IActiveBossProvider {
public:
    virtual ~IActiveBossProvider() = default;

    virtual bool HasBoss() const = 0;
    /// Null when there is none.
    virtual const Services::IBossInfo* BossInfo() const = 0;
    /// Also starts the battle's timer. An unknown id leaves the battle without a boss.
    virtual void SetBoss(int bossId) = 0;
};

class ActiveBossProvider final : public IActiveBossProvider {
public:
    static void Describe(Engine::Schema<ActiveBossProvider>& schema);

    bool HasBoss() const override { return _bossInfo != nullptr; }
    const Services::IBossInfo* BossInfo() const override { return _bossInfo; }
    void SetBoss(int bossId) override;

private:
    Engine::Injected<Services::IBossInfoProvider> _bossInfoProvider;
    Engine::Injected<IGameTimerService> _gameTimerService;
    Engine::Injected<IActiveBossHandler> _handler;
    const Services::IBossInfo* _bossInfo = nullptr;
};

}  // namespace Code::Battle
