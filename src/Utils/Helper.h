#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Math/Colour.h"

// Small conversions.
namespace Helper {

std::string Pluralise(std::string_view word, int count);
inline std::string BoolToYesNo(bool value) { return value ? "Yes" : "No"; }
constexpr int BoolToInt(bool value) { return value ? 1 : 0; }
constexpr bool IntToBool(int value) { return value != 0; }

// One key for two ids. PairId gives the same key for either order.
constexpr uint64_t OrderedPairId(int x, int y) {
    return uint64_t{static_cast<uint32_t>(y)} << 32 | static_cast<uint32_t>(x);
}
constexpr uint64_t PairId(int x, int y) { return x < y ? OrderedPairId(x, y) : OrderedPairId(y, x); }

float ToRoundedInteger(float value, float rounding);  // toward zero, to a multiple of `rounding`

// From channels in 0..255.
constexpr Colour ColorFromRgba(float r, float g, float b, float a) { return {r / 255, g / 255, b / 255, a / 255}; }
constexpr Colour ColorFromRgb(float r, float g, float b) { return ColorFromRgba(r, g, b, 255); }

}  // namespace Helper
