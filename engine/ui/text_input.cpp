/*
 * Keeps one line of text with a caret and a selection, and shows them through a label. Typing,
 * erasing and SetText go through Replace, which filters and cuts the new letters, stores the text,
 * moves the caret, refreshes the label and then signals a change. Positions count decoded letters,
 * not bytes of the UTF-8 text. The selection is the span between the anchor and the caret, and
 * MoveCaret keeps both within the text.
 */
#include "engine/ui/text_input.h"

#include "engine/graphics/utf8.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

// Two presses this close in time and place are one double press, as most desktops have it.
constexpr float kDoublePressSeconds = 0.5f;
constexpr float kDoublePressPixels = 6;

}  // namespace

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

    const float now = GetClock().UnscaledTime();
    const bool isDouble = _lastPress && now - _lastPressAt < kDoublePressSeconds &&
                          glm::distance(_lastPress->Position, event.Position) < kDoublePressPixels;
    // A double press is forgotten, so a third quick press starts anew: of presses at 0, 0.3 and
    // 0.6 seconds, the second selects all and the third only places the caret.
    _lastPress = isDouble ? std::nullopt : std::optional(event);
    _lastPressAt = now;
    if (isDouble) {
        _anchor = 0;
        return MoveCaret(Length(), /*extend=*/true);
    }
    if (!_label) return MoveCaret(Length());

    const float x = _label->GetRectTransform().ScreenToLocalPoint(event.Position).x;
    const TextLayout& layout = _label->CurrentLayout();
    std::size_t caret = 0;
    for (; caret < layout.Glyphs.size(); ++caret) {
        const float end = caret + 1 < layout.Glyphs.size() ? layout.Glyphs[caret + 1].Pen.x : layout.Bounds.Max.x;
        // The nearer edge wins: for a letter from 10 to 20, x = 14 puts the caret before it and x
        // = 16 goes on to the next.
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
    const auto [first, end] = Selection();
    Replace(first, end - first, typed);
}

void TextInput::Press(const KeyPressed& key) {
    switch (key.Key) {
        case Key::A:
            if (!key.Control) return;
            _anchor = 0;
            return MoveCaret(Length(), /*extend=*/true);
        case Key::Backspace:
            return Erase(/*forward=*/false);
        case Key::Delete:
            return Erase(/*forward=*/true);
        case Key::Left:
            return Step(/*forward=*/false, key.Shift);
        case Key::Right:
            return Step(/*forward=*/true, key.Shift);
        case Key::Home:
            return MoveCaret(0, key.Shift);
        case Key::End:
            return MoveCaret(Length(), key.Shift);
        case Key::Enter:
        case Key::Escape:
            // Escape ends the editing just as Enter does: what was typed stays.
            GetWorld().System<Input>().SetFocus(nullptr);
            return;
        default:
            return;
    }
}

void TextInput::Erase(bool forward) {
    const auto [first, end] = Selection();
    if (first != end) return Replace(first, end - first, {});
    // At the end of the text this erases nothing, as the count is cut to what is left.
    if (forward) return Replace(_caret, 1, {});
    if (_caret > 0) Replace(_caret - 1, 1, {});
}

void TextInput::Step(bool forward, bool extend) {
    const auto [first, end] = Selection();
    // With a selection from 2 to 5, Left goes to 2 and Right to 5, without a further step.
    if (first != end && !extend) return MoveCaret(forward ? end : first);
    if (forward) return MoveCaret(_caret + 1, extend);
    MoveCaret(_caret > 0 ? _caret - 1 : 0, extend);
}

void TextInput::Replace(std::size_t first, std::size_t count, std::string_view inserted) {
    std::u32string letters = Utf8::Decode(_text).erase(first, count);
    std::u32string added = Utf8::Decode(inserted);
    // Control characters, line breaks among them, go before the cut, so they use up none of the
    // room.
    std::erase_if(added, [](char32_t letter) { return letter < U' ' || letter == 0x7F; });
    // With a limit of 32 and 30 letters kept, 5 typed ones are cut to 2. The inner minimum stops
    // the unsigned subtraction from wrapping when the text is already over the limit.
    added = added.substr(0, _maxLength - std::min(_maxLength, letters.size()));

    const std::string before = std::exchange(_text, Utf8::Encode(letters.insert(first, added)));
    // Must follow the storing of the text, since MoveCaret clamps to the new length.
    MoveCaret(first + added.size());
    Show();
    if (_text != before) _onValueChanged.Raise(_text);
}

void TextInput::MoveCaret(std::size_t caret, bool extend) {
    _caret = std::min(caret, Length());
    _anchor = extend ? std::min(_anchor, Length()) : _caret;
    _caretMovedAt = GetClock().UnscaledTime();
}

std::size_t TextInput::Length() const {
    return Utf8::Decode(_text).size();
}

void TextInput::Show() const {
    const bool focused = IsFocused();
    if (_placeholder) _placeholder->SetActive(_text.empty() && !focused);
    if (!_label) return;
    // On for the first 0.6 of each second since the caret last moved, so it stays visible while
    // the player types.
    const bool blinkIsOn = std::fmod(GetClock().UnscaledTime() - _caretMovedAt, 1.0f) < 0.6f;
    const auto [first, end] = Selection();
    _label->SetText(_text);
    _label->SetCaret(focused && blinkIsOn && first == end ? std::optional(_caret) : std::nullopt);
    _label->SetSelection(focused ? Selection() : std::pair<std::size_t, std::size_t>());
}

}  // namespace Engine
