#pragma once

#include <string>
#include <string_view>

#include "Platform/Scene/Component.h"

// Turns identifiers into labels.
namespace TextUtils {

// "CargoValue" becomes "Cargo Value". A capital at either end starts no word.
std::string FromTitleCase(std::string_view text);

}  // namespace TextUtils
