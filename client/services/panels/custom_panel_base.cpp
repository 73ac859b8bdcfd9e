/*
 * Runs the opening and closing sequences that panels share, calling the derived class's hooks
 * partway through. Both switch the node first, and flip the opened flag only after the hook and
 * the bound event. A closing panel hands its bag to the controller before its own hook runs.
 */
#include "client/services/panels/custom_panel_base.h"

#include "client/services/panels/panel_handler.h"
#include "engine/engine.h"
#include "framework/logging/logger.h"

namespace Code::Services {

void CustomPanelBase::Describe(Engine::Schema<CustomPanelBase>& schema) {
    schema.Field("openEvent", &CustomPanelBase::_openEvent).Field("closeEvent", &CustomPanelBase::_closeEvent);
    schema.Inject(&CustomPanelBase::_panelHandler, &CustomPanelBase::_panelController, &CustomPanelBase::Logger);
    schema.Method("Close", &CustomPanelBase::CloseWithoutData);
}

Base::Task<> CustomPanelBase::Initialize(PanelProperties properties) {
    // Kept before the move, so that the bag can already be read while `InitializeChild` runs.
    _panelPropertiesProvider = properties;
    co_await InitializeChild(std::move(properties));
}

void CustomPanelBase::Open() {
    GetNode().SetActive(true);
    OnOpen();
    _openEvent.Invoke();
    _isOpened = true;
    _panelHandler->OnPanelOpened(*this);
}

void CustomPanelBase::Close(PanelProperties properties) {
    GetNode().SetActive(false);
    _panelController->SendDataToStack(properties);
    OnClose();
    _closeEvent.Invoke();
    _isOpened = false;
    _panelController->OnClosed();
    // Listeners already see this panel as closed and the controller's current panel as switched.
    _closed.Raise();
    _panelHandler->OnPanelClosed(*this);
}

}  // namespace Code::Services
