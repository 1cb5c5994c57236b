#pragma once

#include <cmath>

#include "Platform/Storage/Preferences.h"

namespace PlayerPrefsHelper {

// Gives the default for a stored NaN too.
inline float SafeGetFloat(std::string_view key, float defaultValue) {
    const float stored = Preferences::GetFloat(key, defaultValue);
    return std::isnan(stored) ? defaultValue : stored;
}

}  // namespace PlayerPrefsHelper
