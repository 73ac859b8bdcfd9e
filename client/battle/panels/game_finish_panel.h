/*
 * Declares the panel that ends a battle, with the keys its opener uses to pass the result and the
 * reward. The reward is the state its methods share: opening sets it, the mini-game can change it,
 * and the return to the farm pays it.
 */
#pragma once

#include "base/signal.h"
#include "client/battle/panels/ad_offer_panel.h"
#include "engine/container/injected.h"
#include "engine/data/data_event.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Code::Services {
class ICustomSceneManager;
class IHammerCurrencyProvider;
class IProjectStatsProvider;
}  // namespace Code::Services

namespace Code::Battle {

class FinishBossBattleWidget;
class IActiveBossProvider;
class ILoadMainSceneProcessor;
class IMyRoomInfoProvider;
class IRepositoryContainer;
class IScoreService;
class PendulumMiniGame;

/// The result of a battle. Its button pays the hammers out and returns to the farm.
class GameFinishPanel final : public AdOfferPanel {
public:
    // Must be among the properties, as a bool.
    static constexpr const char* IS_WIN_PROPERTY = "is_win";
    // The hammers earned, before the mini-game has its say.
    static constexpr const char* HAMMER_REWARD_PROPERTY = "hammer_reward";

    static void Describe(Engine::Schema<GameFinishPanel>& schema);

    // Takes the final reward; also connected to the mini-game's own event.
    void OnMiniGameStopped(int reward);
    // Not part of opening: whoever shows the panel calls it to bring up the boss widget.
    void RefreshBoss(bool isWin);

private:
    void OnCreate() override;
    Base::Task<> InitializeChild(Services::PanelProperties properties) override;
    void ShowOutcome(bool isWin);
    int FinalScore() const;
    Base::Task<> ReturnToFarm();

    Engine::Ref<FinishBossBattleWidget> _finishBossWidget;
    Engine::Ref<Engine::Button> _farmButton;
    Engine::Ref<Engine::Text> _scoreText;
    Engine::Ref<Engine::Text> _hammerText;
    Engine::Ref<PendulumMiniGame> _miniGame;
    Engine::DataEvent<> _onWin;
    Engine::DataEvent<> _onLose;
    Engine::DataEvent<> _onBoss;

    Engine::Injected<IScoreService> _scoreService;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<IActiveBossProvider> _activeBossProvider;
    Engine::Injected<ILoadMainSceneProcessor> _loadMainSceneProcessor;
    Engine::Injected<Services::IProjectStatsProvider> _projectStatsProvider;
    Engine::Injected<Services::IHammerCurrencyProvider> _hammerCurrencyProvider;
    Engine::Injected<Services::ICustomSceneManager> _sceneManager;

    // The sum the farm button will pay; the hammer text is set along with it.
    int _hammerReward = 0;
    Base::Connection _farmClicked;
    // Connected anew at each initialization, unlike the farm button, which is connected at
    // creation.
    Base::Connection _miniGameStopped;
};

}  // namespace Code::Battle
