#pragma once

#include "client/services/panels/custom_panel_base.h"

namespace Engine {
class Button;
}

namespace Platform {
class IApplication;
}

namespace Code::Meta {

/// Offers to connect again and, once it has had to be opened often enough, to quit.
class NoInternetPanel final : public Services::CustomPanelBase {
public:
    static void Describe(Engine::Schema<NoInternetPanel>& schema);

private:
    void OnCreate() override;
    Base::Task<> InitializeChild(Services::PanelProperties properties) override;

    /// What that means is up to what is wired to the event.
    void TryReconnect() { _onConnectingStart.Invoke(); }
    void OnExitButton();
    void ActivateExitButton();

    Engine::Ref<Engine::Button> _exitButton;
    Engine::Ref<Engine::Button> RetryButton;
    Engine::DataEvent<> _onConnectingStart;
    Engine::DataEvent<> _onConnectingStop;
    int _exitButtonActivateOnAttempt = 3;

    Engine::Injected<Platform::IApplication> _application;

    /// The openings left before the exit button shows; negative when the count has to start.
    int _attempts = -1;
    Base::Connections _clicks;
};

}  // namespace Code::Meta
