#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/ui/control.h"
#include "engine/ui/input_event.h"

namespace Engine {

class Text;

/// One line that the player types after pressing it, until Enter, Escape or a press elsewhere. It edits as fields do
/// everywhere: the arrows, Home and End move the caret and, with Shift, a selection; Control and A, or a double press,
/// selects all; typing replaces the selection; and it takes no more than its `maxLength` letters.
class TextInput final : public Control {
public:
    TextInput() : Control(/*pressedScale=*/1) {}

    static void Describe(Schema<TextInput>& schema);

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    /// Raised by every change, the code's too.
    const Base::Signal<std::string>& OnValueChanged() const { return _onValueChanged; }

    void SetMaxLength(std::size_t letters) { _maxLength = letters; }
    bool IsFocused() const;
    /// The selected letters, from the first to one past the last; empty at the caret.
    std::pair<std::size_t, std::size_t> Selection() const { return std::minmax(_anchor, _caret); }

    void OnPointerDown(const PointerEvent& event) override;

private:
    friend class Input;

    void OnCreate() override { Show(); }
    void OnDisable() override;
    void LateUpdate() override { Show(); }

    void Type(std::string_view typed);
    void Press(const KeyPressed& key);
    /// Takes out the selection or, with none, the letter after the caret (`forward`) or before it.
    void Erase(bool forward);
    /// Puts as much of `inserted` as fits in place of `count` letters.
    void Replace(std::size_t first, std::size_t count, std::string_view inserted);
    /// Without `extend` the selection ends.
    void MoveCaret(std::size_t caret, bool extend = false);
    /// Left or right by one letter; without `extend`, a selection ends at its edge on that side.
    void Step(bool forward, bool extend);
    std::size_t Length() const;
    void Show() const;

    std::string _text;
    /// In letters.
    std::size_t _maxLength = 32;
    Ref<Text> _label;
    Ref<Node> _placeholder;

    std::size_t _caret = 0;
    /// Where the selection began; at the caret when there is none.
    std::size_t _anchor = 0;
    float _caretMovedAt = 0;
    std::optional<PointerEvent> _lastPress;
    float _lastPressAt = 0;
    Base::Signal<std::string> _onValueChanged;
};

}  // namespace Engine
