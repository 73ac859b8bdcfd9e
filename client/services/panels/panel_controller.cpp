/*
 * Finds a scene's panels by class, and tracks the current one and the one remembered beneath it.
 * Opening looks the panel up, makes it current, opens it and then awaits its initialization. A
 * closing panel calls back here, first to pass its bag down and later to make the remembered panel
 * current.
 */
#include "client/services/panels/panel_controller.h"

#include "engine/engine.h"

namespace Code::Services {

std::vector<ICustomPanel*> PanelsProvider::Get() const {
    std::vector<ICustomPanel*> panels;
    for (const Engine::Node* child : GetNode().Children()) {
        if (auto* panel = child->GetComponent<ICustomPanel>()) panels.push_back(panel);
    }
    return panels;
}

void PanelController::Describe(Engine::Schema<PanelController>& schema) {
    schema.Inject(&PanelController::_panelsProvider);
}

void PanelController::CloseAllOpened() {
    for (const auto& panel : _panels.Values()) {
        if (panel && panel->IsOpened()) panel->Close();
    }
}

void PanelController::SendDataToStack(const PanelProperties& properties) {
    if (properties && _prevOpenedPanel) _prevOpenedPanel->ReceiveDataFromStack(properties);
}

std::string PanelController::GetCurrentPanelName() const {
    const std::string name = _currentOpenedPanel ? _currentOpenedPanel->Name() : "";
    return name.empty() ? "unknown" : name;
}

Base::Task<> PanelController::OpenPanel(std::type_index type, std::string_view typeName, bool isInStack,
                                        PanelParameters params, bool toInitialize) {
    ICustomPanel* panel = GetPanel(type);
    if (!panel) {
        const std::string message = fmt::format("Panel '{}' not found!", typeName);
        Base::Log::Error("{}", message);
        throw Base::InvalidOperationError(message);
    }

    if (isInStack) {
        _prevOpenedPanel = _currentOpenedPanel;
    } else {
        CloseAllOpened();
    }
    // Must follow the closing above, because each panel closed there overwrites the current panel
    // through `OnClosed`.
    _currentOpenedPanel = panel;
    // Opening comes before initialization, so `OnOpen` still finds the bag of the previous
    // `Initialize`, or null on a first visit.
    panel->Open();
    if (toInitialize) co_await panel->Initialize(MakePanelProperties(std::move(params)));
}

ICustomPanel* PanelController::GetPanel(std::type_index type) {
    // Filled on first need; while the registry stays empty, each lookup asks the provider again.
    if (_panels.empty()) FillPanels();
    return FindRegistered(type);
}

Base::Task<> PanelController::ClosePanel(std::type_index type) {
    // This lookup doesn't fill the registry: until `GetPanel` has done so, there is nothing to
    // close.
    ICustomPanel* panel = FindRegistered(type);
    if (!panel) co_return;
    if (_currentOpenedPanel == panel) _currentOpenedPanel = nullptr;
    panel->Close();
}

bool PanelController::IsPanelOnTop(std::type_index type) const {
    const ICustomPanel* panel = _currentOpenedPanel.Get();
    return panel && type == typeid(*panel);
}

void PanelController::FillPanels() {
    // Dereferencing gives the object's dynamic class, so asking for one of its base classes finds
    // nothing.
    for (ICustomPanel* panel : _panelsProvider->Get()) _panels.Add(typeid(*panel), panel);
}

ICustomPanel* PanelController::FindRegistered(std::type_index type) const {
    const auto* panel = _panels.Find(type);
    return panel ? panel->Get() : nullptr;
}

}  // namespace Code::Services
