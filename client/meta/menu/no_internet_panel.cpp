/*
 * Passes retry clicks on to a wired event and counts the panel's openings to decide when quitting
 * is offered. The count lives in the panel, so it carries on only while the same instance is
 * reused.
 */
#include "client/meta/menu/no_internet_panel.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "platform/application/application.h"

namespace Code::Meta {

void NoInternetPanel::Describe(Engine::Schema<NoInternetPanel>& schema) {
    schema.Inherit<CustomPanelBase>()
        .Field("_exitButton", &NoInternetPanel::_exitButton)
        .Field("RetryButton", &NoInternetPanel::RetryButton)
        .Field("_onConnectingStart", &NoInternetPanel::_onConnectingStart)
        .Field("_onConnectingStop", &NoInternetPanel::_onConnectingStop)
        .Field("_exitButtonActivateOnAttempt", &NoInternetPanel::_exitButtonActivateOnAttempt)
        .Inject(&NoInternetPanel::_application);
}

void NoInternetPanel::OnCreate() {
    _clicks += RetryButton->OnClick().Connect([this] { TryReconnect(); });
    _clicks += _exitButton->OnClick().Connect([this] { OnExitButton(); });
    _exitButton->GetNode().SetActive(false);
}

Base::Task<> NoInternetPanel::InitializeChild(Services::PanelProperties /*properties*/) {
    // With a setting of 3, the first three openings leave 2, 1 and 0; the fourth shows the exit
    // button and leaves -1, so the fifth starts the count again. The button isn't hidden again. A
    // setting of 0 shows it at the first opening.
    if (_attempts < 0) _attempts = _exitButtonActivateOnAttempt;
    if (_attempts == 0) ActivateExitButton();
    --_attempts;
    _onConnectingStop.Invoke();
    return Base::Completed();
}

void NoInternetPanel::OnExitButton() {
    _application->Quit();
}

void NoInternetPanel::ActivateExitButton() {
    _exitButton->GetNode().SetActive(true);
}

}  // namespace Code::Meta
