/*
 * Declares a battle panel that is driven from outside in two ways. The Refresh methods take no
 * arguments, so they have to look up the current state themselves, while the handlers and SetBoss
 * are given what changed by their caller. The Ref members point at the nodes and widgets that get
 * updated, and the Injected members are the services and repositories that state can be read from.
 * Only the switching of the timer container is done inline.
 */
#pragma once

#include "base/signal.h"
#include "client/services/panels/custom_panel_base.h"
#include "engine/container/injected.h"
#include "shared/model/battle/state_records.h"

namespace Engine {
// Declarations are enough for types that are merely held in a Ref. Engine::Node isn't among them:
// the inline timer handler calls SetActive on one, so its full definition has to come in through
// the includes.
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Code::Network {
class IClientPlayerStorage;
}
namespace Code::Services {
class IBossInfo;
class IProjectStatsProvider;
class Quest;
}  // namespace Code::Services
namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Battle {

class BossWidget;
class GatherItemShower;
class HearthCollectionPresenter;
class IActiveBossProvider;
class IGatheringItemInfoProvider;
class IHealthManager;
class IMyRoomInfoProvider;
class IRepositoryContainer;
class QuestCollectionPresenter;
class ScoreStarsWidget;

/// The heads-up display. It hands each piece of news to the widget that shows it.
class PlayerOverlayPanel final : public Services::CustomPanelBase {
public:
    static void Describe(Engine::Schema<PlayerOverlayPanel>& schema);

    void RefreshAll();
    void RefreshExperience();
    void RefreshHearts();
    void RefreshQuestContainer();

    // Switches the container node only and leaves the timer text as it is; the seconds arrive
    // separately through OnGameTimerTick.
    void OnGameTimerActivateChanged(bool isActive) { _timerContainer->SetActive(isActive); }
    void OnGameTimerTick(int seconds);
    void OnGatheredItem(const Shared::Data::SceneObjectDataLight& record);
    void SetBoss(const Services::IBossInfo& boss);
    void OnScorePointsChanged(int points);
    void OnQuestAdded(const Services::Quest& quest);
    void OnQuestComplete(const Services::Quest& quest);
    void OnQuestProgressChanged(const Services::Quest& quest);

private:
    void OnCreate() override;
    // The properties are taken by value, so the coroutine owns its copy and can still read it
    // after a suspension, when a caller's object might be gone.
    Base::Task<> InitializeChild(Services::PanelProperties properties) override;
    // Draws the numbers it is given, whereas the public RefreshExperience has to find them first.
    void RefreshExperienceBar(int level, int experience);

    Engine::Ref<Engine::Button> _leaveButton;
    Engine::Ref<BossWidget> _bossWidget;
    Engine::Ref<ScoreStarsWidget> _scoreStarsWidget;
    Engine::Ref<Engine::Node> _leaderboardWidget;
    Engine::Ref<Engine::Node> _comboWidget;
    Engine::Ref<Engine::Node> _scoreContainer;
    Engine::Ref<Engine::Text> _scoreText;
    Engine::Ref<HearthCollectionPresenter> _hearthCollectionPresenter;
    Engine::Ref<Engine::Node> _questContainer;
    Engine::Ref<QuestCollectionPresenter> _questCollectionPresenter;
    Engine::Ref<Engine::Node> _timerContainer;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::Node> _experienceContainer;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::Image> _experienceFill;
    Engine::Ref<GatherItemShower> _gatherItemShower;
    Engine::Ref<Engine::Text> _playerIdText;
    Engine::Ref<Engine::Text> _nicknameText;

    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<IGatheringItemInfoProvider> _gatheringItemInfoProvider;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
    Engine::Injected<IHealthManager> _healthManager;
    Engine::Injected<IActiveBossProvider> _activeBossProvider;
    Engine::Injected<Services::IProjectStatsProvider> _projectStatsProvider;

    // A single handle is enough for one button; ReturnToMenuPanel, with two, collects its handles
    // in a Connections.
    Base::Connection _leaveClicked;
};

}  // namespace Code::Battle
