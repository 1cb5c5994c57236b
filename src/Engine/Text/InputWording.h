#pragma once

#include <string>
#include <string_view>

// Texts that speak of controls say them for the input in use. A text gives both wordings where they differ, as
// "{{press T||tap it}}": the first for keyboard and mouse, the second for touch.
namespace InputWording {

std::string ForInput(std::string_view text, bool isTouch);
std::string ForInputInUse(std::string_view text);  // touch on a mobile device

}  // namespace InputWording
