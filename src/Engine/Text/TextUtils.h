#pragma once

#include "Platform/Scene/Component.h"
#include <string>
#include <string_view>


// Turns identifiers into labels.
namespace TextUtils {

// "CargoValue" becomes "Cargo Value". A capital at either end starts no word.
std::string FromTitleCase(std::string_view text);

}  // namespace TextUtils
