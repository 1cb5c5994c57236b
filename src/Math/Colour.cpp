/*
 * Converts colours from hue, saturation and value, to and from hex text, and blends them. Parse
 * accepts an alpha pair, whereas ToHex writes neither the '#' nor the alpha, so its text cannot be
 * parsed back as it stands.
 */
#include "Math/Colour.h"

#include <charconv>

#include "Math/Scalar.h"

namespace {

std::string HexChannel(float channel) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    // Clamping keeps the byte in 0..255, so both digit indexes stay in range: 0.8 gives 204, which
    // is 12 and 12, "CC".
    const int byte = RoundToInt(Clamp01(channel) * 255);
    return {Digits[byte / 16], Digits[byte % 16]};
}

}  // namespace

Colour Colour::FromHsv(float hue, float saturation, float value, float alpha) {
    const auto channel = [&](float hueOffset) {
        // A ramp around the hue circle, shifted for each channel: at hue 0 red gets 1 while green
        // and blue get 0.
        const float pure = Clamp01(std::abs(Repeat(hue + hueOffset, 1) * 6 - 3) - 1);
        return value * Lerp(1, pure, saturation);
    };
    return {channel(0), channel(2.f / 3), channel(1.f / 3), alpha};
}

std::optional<Colour> Colour::Parse(std::string_view hex) {
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // Parsing must reach the end, so a stray character anywhere makes the whole text invalid.
    if (std::from_chars(hex.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits are shifted up and given an opaque alpha, so that both forms share one layout:
    // "#336699" becomes 336699FF.
    if (hex.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Colour(channel(24), channel(16), channel(8), channel(0));
}

std::string Colour::ToHex() const { return HexChannel(r) + HexChannel(g) + HexChannel(b); }

Colour Lerp(Colour a, Colour b, float t) { return a + (b - a) * Clamp01(t); }
