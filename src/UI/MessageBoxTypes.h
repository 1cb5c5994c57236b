/*
 * Holds the choices a caller makes for a message box and the form in which the player's answer
 * comes back.
 */
#pragma once

#include <functional>
#include <string>

#include "Platform/Widgets/TextStyle.h"

class MessageBoxScreen;

// What a message box shows and how it answers.

enum class MessageBoxButtons { None = 0, Ok = 1, OkCancel = 2, Cancel = 3 };
// The numbers differ from those of the buttons: Cancel is 2 here but 3 there, so one must not be
// cast to the other.
enum class MessageBoxResult { None = 0, Ok = 1, Cancel = 2 };
enum class MessageBoxIcon { None = 0, Warning = 1, Error = 2, Ok = 3, Question = 4, Info = 5, Custom = 6 };

using MessageBoxDismissedHandler = std::function<void(MessageBoxScreen& sender, MessageBoxResult result)>;

struct ShowMessageArgs {
    MessageBoxIcon Icon = MessageBoxIcon::None;
    MessageBoxButtons Buttons = MessageBoxButtons::Ok;
    std::string Text;
    std::string Title;
    TextAlignment Alignment = TextAlignment::Centre;
};
