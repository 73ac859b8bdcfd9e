#include "engine/ui/text_input.h"

#include "engine/graphics/utf8.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace Engine {

void TextInput::Describe(Schema<TextInput>& schema) {
    schema.Inherit<Control>().Field("text", &TextInput::_text).Field("maxLength", &TextInput::_maxLength);
    schema.Field("label", &TextInput::_label).Field("placeholder", &TextInput::_placeholder);
}

void TextInput::SetText(std::string_view text) {
    Replace(0, Length(), text);
}

bool TextInput::IsFocused() const {
    return GetWorld().System<Input>().Focus() == this;
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!IsPressed()) return;
    GetWorld().System<Input>().SetFocus(this);
    if (!_label) return MoveCaret(Length());

    const float x = _label->GetRectTransform().ScreenToLocalPoint(event.Position).x;
    const TextLayout& layout = _label->CurrentLayout();
    std::size_t caret = 0;
    for (; caret < layout.Glyphs.size(); ++caret) {
        const float end = caret + 1 < layout.Glyphs.size() ? layout.Glyphs[caret + 1].Pen.x : layout.Bounds.Max.x;
        if (x < (layout.Glyphs[caret].Pen.x + end) / 2) break;
    }
    MoveCaret(caret);
}

void TextInput::OnDisable() {
    // A hidden input has lost the focus already; this keeps it from coming back when it is shown again.
    Input& input = GetWorld().System<Input>();
    if (!input.Focus()) input.SetFocus(nullptr);
}

void TextInput::Type(std::string_view typed) {
    Replace(_caret, 0, typed);
}

void TextInput::Press(Key key) {
    switch (key) {
        case Key::Backspace:
            if (_caret > 0) Replace(_caret - 1, 1, {});
            return;
        case Key::Delete:
            return Replace(_caret, 1, {});
        case Key::Left:
            return MoveCaret(_caret > 0 ? _caret - 1 : 0);
        case Key::Right:
            return MoveCaret(_caret + 1);
        case Key::Home:
            return MoveCaret(0);
        case Key::End:
            return MoveCaret(Length());
        case Key::Enter:
        case Key::Escape:
            GetWorld().System<Input>().SetFocus(nullptr);
            return;
        default:
            return;
    }
}

void TextInput::Replace(std::size_t first, std::size_t count, std::string_view inserted) {
    std::u32string letters = Utf8::Decode(_text).erase(first, count);
    std::u32string added = Utf8::Decode(inserted);
    std::erase_if(added, [](char32_t letter) { return letter < U' ' || letter == 0x7F; });
    added = added.substr(0, _maxLength - std::min(_maxLength, letters.size()));

    const std::string before = std::exchange(_text, Utf8::Encode(letters.insert(first, added)));
    MoveCaret(first + added.size());
    Show();
    if (_text != before) _onValueChanged.Raise(_text);
}

void TextInput::MoveCaret(std::size_t caret) {
    _caret = std::min(caret, Length());
    _caretMovedAt = GetClock().UnscaledTime();
}

std::size_t TextInput::Length() const {
    return Utf8::Decode(_text).size();
}

void TextInput::Show() const {
    const bool focused = IsFocused();
    if (_placeholder) _placeholder->SetActive(_text.empty() && !focused);
    if (!_label) return;
    const bool blinkIsOn = std::fmod(GetClock().UnscaledTime() - _caretMovedAt, 1.0f) < 0.6f;
    _label->SetText(_text);
    _label->SetCaret(focused && blinkIsOn ? std::optional(_caret) : std::nullopt);
}

}  // namespace Engine
