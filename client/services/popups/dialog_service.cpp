/*
 * Builds a dialog's data from its texts and buttons, and feeds the popup service from a queue of
 * its own. `ShowDialog` adds to the back and tries to show the front, and `_hasActiveDialog`
 * blocks further showing until `HideActiveDialog` clears it.
 */
#include "client/services/popups/dialog_service.h"

#include "client/services/localization/localization.h"
#include "client/services/popups/popup_names.h"
#include "client/services/popups/popup_service.h"
#include "engine/engine.h"

namespace Code::Services {
namespace {

const char* TitleKeyOf(DialogPopupType type) {
    switch (type) {
        case DialogPopupType::Info:
            return DialogTitles::Info;
        case DialogPopupType::Warning:
            return DialogTitles::Warning;
        case DialogPopupType::Error:
            return DialogTitles::Error;
        default:
            return DialogTitles::Undefined;
    }
}

}  // namespace

void DialogService::Describe(Engine::Schema<DialogService>& schema) {
    schema.Inject(&DialogService::_popupService, &DialogService::_localization);
}

void DialogService::ShowDialog(DialogPopupType type, const std::string& message,
                               const std::vector<DialogButtonData>& buttonsData, bool localize) {
    DialogPopupData data(type, _localization->Localize(TitleKeyOf(type)),
                         localize ? _localization->Localize(message) : message);
    // Added one by one rather than through the constructor, so of two buttons of one name the
    // first holds.
    data.SetButtonsData(buttonsData);
    _dialogsQueue.push_back(std::move(data));
    TryShowOldest();
}

void DialogService::HideActiveDialog(bool tryShowFromQueue) {
    if (_hasActiveDialog) _popupService->HidePopup(PopupNames::Current().DialogPopup);
    _hasActiveDialog = false;
    // Without `tryShowFromQueue` the waiting dialogs stay until the next call that shows: with A
    // waiting, `ShowDialog` for B then shows A.
    if (tryShowFromQueue) TryShowOldest();
}

void DialogService::TryShowOldest() {
    if (_hasActiveDialog || _dialogsQueue.empty()) return;
    PopupConfig config(std::move(_dialogsQueue.front()));
    _dialogsQueue.pop_front();
    // Set before the call, since a listener of the show event may ask for another dialog, which
    // then has to queue.
    _hasActiveDialog = true;
    _popupService->ShowConfiguredPopup(PopupNames::Current().DialogPopup, std::move(config), PopupQueueRule::Default);
}

}  // namespace Code::Services
