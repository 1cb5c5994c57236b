#pragma once

#include <string>

// The system's side of input: its event queue, on-screen keyboard and clipboard.
namespace InputDevices {

// Posts what the devices reported since the last call. Returns false when the player closed the window.
bool Poll();

void SetTextEntryActive(bool isActive);
std::string GetClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace InputDevices
