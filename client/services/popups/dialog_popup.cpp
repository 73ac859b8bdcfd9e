/*
 * Turns clicks on a dialog's buttons into hiding the popup and running a callback.
 * `DialogPopupData` keeps the buttons' data by name, `UiDialogPopup` has its own list of actual
 * buttons, and the two meet by that name at the moment of the click. So data for a name with no
 * button on the popup does nothing here, and a button without data can still hide the dialog.
 */
#include "client/services/popups/dialog_popup.h"

#include "engine/engine.h"
#include "engine/ui/button.h"

namespace Code::Services {

DialogPopupData::DialogPopupData(DialogPopupType type, std::string title, std::string message, Engine::Sprite icon,
                                 const std::vector<DialogButtonData>& buttons)
    : Type(type), Title(std::move(title)), Message(std::move(message)), Icon(std::move(icon)) {
    for (const DialogButtonData& button : buttons) ButtonByName.Set(button.Name, button);
}

void DialogPopupData::SetButtonData(const std::optional<DialogButtonData>& data) {
    if (!data) {
        Base::Log::Error("Set button data error: data is NULL");
    } else if (!ButtonByName.TryAdd(data->Name, *data)) {
        Base::Log::Error("Set button data error: data for button {} already set", Base::EnumName(data->Name));
    }
}

void DialogPopupData::SetButtonsData(const std::vector<DialogButtonData>& buttons) {
    for (const DialogButtonData& button : buttons) SetButtonData(button);
}

std::function<void()> DialogPopupData::TryGetButtonCallback(DialogButton name) const {
    const DialogButtonData* button = ButtonByName.Find(name);
    return button ? button->Callback : nullptr;
}

void UiDialogPopup::PopupButtonInfo::Describe(Engine::Schema<PopupButtonInfo>& schema) {
    schema.Field("buttonName", &PopupButtonInfo::ButtonName)
        .Field("button", &PopupButtonInfo::Button)
        .Field("hidePopup", &PopupButtonInfo::HidePopup);
}

void UiDialogPopup::Describe(Engine::Schema<UiDialogPopup>& schema) {
    schema.Inherit<UiPopup>()
        .Field("_buttonsInfo", &UiDialogPopup::_buttonsInfo)
        .Field("_hideByAnyButton", &UiDialogPopup::_hideByAnyButton);
}

void UiDialogPopup::OnAwake() {
    LogMissingButtons();
    for (const PopupButtonInfo& info : _buttonsInfo) {
        if (info.Button) _clicks += info.Button->OnClick().Connect([this, info] { OnClick(info); });
    }
}

void UiDialogPopup::BeforeDestroy() {
    LogMissingButtons();
    _clicks.Clear();
}

void UiDialogPopup::LogMissingButtons() const {
    for (const PopupButtonInfo& info : _buttonsInfo) {
        if (info.Button) continue;
        Base::Log::Error("[{}] Button '{}' is not set!", GetType().Name, Base::EnumName(info.ButtonName));
    }
}

void UiDialogPopup::OnClick(const PopupButtonInfo& info) {
    // `HidePopup` matters only while `_hideByAnyButton` is off, and that is on by default. Hiding
    // comes first: with `HideItSelf` as `UiPopup` defines it, the dialog has left the active
    // popups before the callback runs, so a popup that the callback asks for doesn't wait behind
    // it.
    if (_hideByAnyButton || info.HidePopup) HideItSelf();
    if (const auto callback = _config ? _config->TryGetButtonCallback(info.ButtonName) : nullptr) callback();
}

}  // namespace Code::Services
