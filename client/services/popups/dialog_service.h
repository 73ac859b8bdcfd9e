#pragma once

#include <deque>

#include "client/services/popups/dialog_popup.h"

namespace Code::Services {

class ILocalization;

/// The localization keys of the dialogs' titles.
namespace DialogTitles {
inline constexpr const char* Info = "dialog_info";
inline constexpr const char* Warning = "dialog_warning";
inline constexpr const char* Error = "dialog_error";
inline constexpr const char* Undefined = "Something went wrong :[";
}  // namespace DialogTitles

/// Shows dialogs one at a time, the oldest first. A dialog that its own button has closed still counts as active, so
/// a callback calls `HideActiveDialog` to let the next one in.
class IDialogService {
public:
    virtual ~IDialogService() = default;

    /// With `localize`, the message is a key.
    virtual void ShowDialog(DialogPopupType type, const std::string& message,
                            const std::vector<DialogButtonData>& buttonsData, bool localize) = 0;
    void ShowDialog(DialogPopupType type, const std::string& message, const DialogButtonData& buttonData,
                    bool localize) {
        ShowDialog(type, message, std::vector{buttonData}, localize);
    }
    virtual void HideActiveDialog(bool tryShowFromQueue) = 0;
};

class DialogService final : public IDialogService {
public:
    static void Describe(Engine::Schema<DialogService>& schema);

    using IDialogService::ShowDialog;
    void ShowDialog(DialogPopupType type, const std::string& message, const std::vector<DialogButtonData>& buttonsData,
                    bool localize) override;
    void HideActiveDialog(bool tryShowFromQueue) override;

private:
    void TryShowOldest();

    Engine::Injected<IPopupService> _popupService;
    Engine::Injected<ILocalization> _localization;
    bool _hasActiveDialog = false;
    std::deque<DialogPopupData> _dialogsQueue;
};

}  // namespace Code::Services
