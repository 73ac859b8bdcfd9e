#pragma once

#include "client/services/panels/custom_panel_base.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Code::Network {
class IClientPlayerStorage;
}

namespace Code::Services {
class IAnalyticsService;
class ICustomSceneManager;
class IProjectStatsProvider;
class ISelectedCharacterProvider;
}  // namespace Code::Services

namespace Code::Meta {

class ICharacterPreviewer;
class NpcUnlockWidget;
class StageWidget;
class StateQuestInfoWidget;

/// The menu's front page: who the player is, what the next stage holds, and the ways to a battle and to the farm.
class MainPanel final : public Services::CustomPanelBase {
public:
    static void Describe(Engine::Schema<MainPanel>& schema);

private:
    void OnCreate() override;
    Base::Task<> InitializeChild(Services::PanelProperties properties) override;

    Base::Task<> StartSingle();
    /// Online battles start from the farm.
    Base::Task<> StartMultiplayer();
    void OnSettingsButton();

    Engine::Ref<Engine::Button> _startButton;
    Engine::Ref<Engine::Button> _multiplayerButton;
    Engine::Ref<Engine::Button> _settingsButton;
    Engine::Ref<Engine::Button> _settingsButton_2;
    Engine::Ref<Engine::Text> _nickname;
    Engine::Ref<Engine::Node> _loadingContainer;
    Engine::Ref<StageWidget> _stageWidget;
    Engine::Ref<StateQuestInfoWidget> _stateQuestInfoWidget;
    Engine::Ref<NpcUnlockWidget> _npcUnlockWidget;

    Engine::Injected<Services::ICustomSceneManager> _sceneManager;
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
    Engine::Injected<Services::IAnalyticsService> _analyticsService;
    Engine::Injected<Services::ISelectedCharacterProvider> _selectedCharacterProvider;
    Engine::Injected<Services::IProjectStatsProvider> _projectStatsProvider;
    Engine::Injected<ICharacterPreviewer> _characterPreviewer;

    Base::Connections _clicks;
};

}  // namespace Code::Meta
