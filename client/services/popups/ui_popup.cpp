/*
 * Carries a popup from creation to destruction and sees that its hiding runs once, whether the
 * popup service or the popup itself starts it. Hiding waits for `OnHide` and then destroys the
 * node, and the popup's destruction raises the destroy event.
 */
#include "client/services/popups/ui_popup.h"

#include "client/services/popups/popup_service.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace Code::Services {

void UiPopup::Describe(Engine::Schema<UiPopup>& schema) {
    schema.Field("_overrideSorting", &UiPopup::_overrideSorting).Field("_popupName", &UiPopup::_popupName);
    schema.Method("HideItSelf", &UiPopup::HideItSelf);
}

void UiPopup::Attach(IPopupService& popupService, const std::string& popupName) {
    _popupService = popupService;
    _popupName = popupName;
    GetNode().SetName(popupName);
}

Base::Task<> UiPopup::Show() {
    _hidingInProcess = false;
    co_await OnShow();
}

Base::Task<> UiPopup::Hide() {
    // `HideItSelf` sets both flags and goes through the service, which calls back here;
    // `_itSelfHiding` lets that one call pass and is then cleared, so a second returns at once.
    if (_hidingInProcess && !_itSelfHiding) co_return;
    _hidingInProcess = true;
    _itSelfHiding = false;
    co_await OnHide();
    GetNode().Destroy();
}

void UiPopup::HideItSelf() {
    if (_hidingInProcess) return;
    _hidingInProcess = _itSelfHiding = true;
    _popupService->HidePopup(_popupName);
}

void UiPopup::SetConfig(const PopupConfig& config) {
    // An empty config is accepted without an error line.
    if (!config.Value.has_value()) return;
    Base::Log::Error("Can't configure unconfigurable popup {}, config: {}", GetType().Name, config.TypeName);
}

void UiPopup::LogConfigMismatch(const PopupConfig& given, std::string_view expected) const {
    Base::Log::Error("[{}] Config type mismatch: {} / {}", GetType().Name, given.TypeName, expected);
}

void UiPopup::OnCreate() {
    if (auto* canvas = GetComponent<Engine::Canvas>()) canvas->SetOverrideSorting(_overrideSorting);
    OnAwake();
}

void UiPopup::OnDestroy() {
    BeforeDestroy();
    _destroyEvent.Raise(*this);
}

}  // namespace Code::Services
