#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "client/services/popups/ui_popup.h"
#include "engine/graphics/sprite.h"

namespace Engine {
class Button;
}

namespace Code::Services {

enum class DialogPopupType { Undefined, Info, Warning, Error };
enum class DialogButton { Button_1, Button_2, Button_3, Button_4 };

struct DialogButtonData {
    DialogButton Name = DialogButton::Button_1;
    std::string Text;
    /// May be empty.
    std::function<void()> Callback;
};

/// What a dialog says, and what its buttons do.
struct DialogPopupData {
    /// Here, of two buttons of one name the later holds.
    DialogPopupData(DialogPopupType type, std::string title, std::string message, Engine::Sprite icon = {},
                    const std::vector<DialogButtonData>& buttons = {});

    /// A button that is set already keeps its data, with an error line.
    void SetButtonData(const std::optional<DialogButtonData>& data);
    void SetButtonsData(const std::vector<DialogButtonData>& buttons);
    /// Empty when there is none.
    std::function<void()> TryGetButtonCallback(DialogButton name) const;

    DialogPopupType Type;
    std::string Title;
    std::string Message;
    Engine::Sprite Icon;
    Base::OrderedMap<DialogButton, DialogButtonData> ButtonByName;
};

/// Connects up to four buttons to a dialog's callbacks. A subclass shows the texts, from `GetData`.
class UiDialogPopup : public ConfiguredUiPopup<DialogPopupData> {
public:
    struct PopupButtonInfo {
        DialogButton ButtonName = DialogButton::Button_1;
        Engine::Ref<Engine::Button> Button;
        bool HidePopup = false;

        static void Describe(Engine::Schema<PopupButtonInfo>& schema);
    };

    static void Describe(Engine::Schema<UiDialogPopup>& schema);

    const DialogPopupData& GetData() const { return Base::Required(_config, "The dialog's data"); }

protected:
    void OnAwake() override;
    void BeforeDestroy() override;

private:
    void LogMissingButtons() const;
    void OnClick(const PopupButtonInfo& info);

    std::vector<PopupButtonInfo> _buttonsInfo;
    bool _hideByAnyButton = true;
    Base::Connections _clicks;
};

}  // namespace Code::Services
