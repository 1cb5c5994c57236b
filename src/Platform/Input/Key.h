#pragma once

#include <optional>
#include <string>

// Keyboard keys. Those that type a character have its code; letters, digits and function keys are consecutive.
// clang-format off
enum class Key {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = ' ',
    Quote = '\'', Comma = ',', Minus, Period, Slash,
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Semicolon = ';', Equals = '=', LeftBracket = '[', Backslash, RightBracket, BackQuote = '`',
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127, UpArrow, DownArrow, LeftArrow, RightArrow, Home, End, PageUp, PageDown, Insert, Pause,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, KeypadPlus, KeypadMinus,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

// The key with the name printed on it, in any case: "A", "7", ".", "Escape", "Up", "Left Ctrl", "F5".
std::optional<Key> FindKey(const std::string& name);
