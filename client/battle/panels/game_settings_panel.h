/*
 * Declares the settings panel used in battle, which extends the shared one by a leave button.
 */
#pragma once

#include "base/signal.h"
#include "client/services/options/settings_panel.h"
#include "engine/container/injected.h"

namespace Engine {
class Button;
}

namespace Code::Battle {

class IGameFinishService;

/// The settings, with a way to give up the battle.
class GameSettingsPanel final : public Services::SettingsPanel {
public:
    static void Describe(Engine::Schema<GameSettingsPanel>& schema);

private:
    void OnAwake() override;
    // The click handler captures this panel, so the connection is cut when the panel is destroyed.
    void AfterDestroy() override { _leaveClicked.Disconnect(); }

    Engine::Ref<Engine::Button> _leaveButton;

    Engine::Injected<IGameFinishService> _gameFinishService;

    Base::Connection _leaveClicked;
};

}  // namespace Code::Battle
