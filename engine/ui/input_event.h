#pragma once

#include <string>
#include <variant>

#include <glm/vec2.hpp>

namespace Engine {

/// The letters stand for places on the keyboard, whatever its layout prints there.
enum class Key { Up, Down, Left, Right, W, A, S, D, Enter, Escape, Backspace, Delete, Home, End };

// The mouse with its left button is the one pointer. Positions are pixels from the screen's lower left corner.
struct PointerPressed {
    glm::vec2 Position{0};
};
struct PointerMoved {
    glm::vec2 Position{0};
};
struct PointerReleased {
    glm::vec2 Position{0};
};
/// The window no longer hears the pointer: a press under way gets no release.
struct FocusLost {};
struct WheelTurned {
    /// Positive away from the user.
    float Notches = 0;
};
/// Repeats while the key is held.
struct KeyPressed {
    Engine::Key Key;
    /// With Control held the key is a shortcut, such as Control and A for selecting all.
    bool Control = false;
    bool Shift = false;
};
struct KeyReleased {
    Engine::Key Key;
};
struct TextTyped {
    std::string Text;
};

using InputEvent = std::variant<PointerPressed, PointerMoved, PointerReleased, FocusLost, WheelTurned, KeyPressed,
                                KeyReleased, TextTyped>;

}  // namespace Engine
