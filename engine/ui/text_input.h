#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/input_event.h"

namespace Engine {

class Text;

/// One line that the player types after pressing it, until Enter, Escape or a press elsewhere.
class TextInput final : public Control {
public:
    TextInput() : Control(/*pressedScale=*/1) {}

    static void Describe(Schema<TextInput>& schema);

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    /// Raised by every change, the code's too.
    const Base::Signal<std::string>& OnValueChanged() const { return _onValueChanged; }

    bool IsFocused() const;

    void OnPointerDown(const PointerEvent& event) override;

private:
    friend class Input;

    void OnCreate() override { Show(); }
    void OnDisable() override;
    void LateUpdate() override { Show(); }

    void Type(std::string_view typed);
    void Press(Key key);
    /// Puts as much of `inserted` as fits in place of `count` letters.
    void Replace(std::size_t first, std::size_t count, std::string_view inserted);
    void MoveCaret(std::size_t caret);
    std::size_t Length() const;
    void Show() const;

    std::string _text;
    /// In letters.
    std::size_t _maxLength = 32;
    Ref<Text> _label;
    Ref<Node> _placeholder;

    std::size_t _caret = 0;
    float _caretMovedAt = 0;
    Base::Signal<std::string> _onValueChanged;
};

}  // namespace Engine
