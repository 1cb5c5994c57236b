#pragma once

#include <cmath>

#include "Platform/Storage/Preferences.h"

// Stored options read with care, so that a value that is no number gives the default.
namespace PlayerPrefsHelper {

// Gives the default for a stored NaN or infinity too.
inline float SafeGetFloat(std::string_view key, float defaultValue) {
    const float stored = Preferences::GetFloat(key, defaultValue);
    return std::isfinite(stored) ? stored : defaultValue;
}

}  // namespace PlayerPrefsHelper
