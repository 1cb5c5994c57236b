/*
 * A plain value type for colours, with arithmetic on all four channels and a set of named
 * constants. The operators do not clamp, so sums and differences may leave 0..1; Lerp needs this,
 * as it scales a difference that can be negative.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Red, green, blue and alpha, normally in 0..1. A default Colour is transparent black.
struct Colour {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Colour() = default;
    // Alpha defaults to 1 here, so a colour given by three channels is opaque, unlike a default
    // one.
    constexpr Colour(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static Colour FromHsv(float hue, float saturation, float value, float alpha = 1);  // all in 0..1
    static std::optional<Colour> Parse(std::string_view hex);                          // "#rrggbb" or "#rrggbbaa"
    std::string ToHex() const;                                                         // "RRGGBB"

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Colour operator+(Colour other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Colour operator-(Colour other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Colour operator*(Colour other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Colour operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Colour&) const = default;

    // Only declared here, because the class is still incomplete inside its own body; the
    // definitions follow it.
    static const Colour Clear, Black, White, Grey, Red, Green, Blue, Yellow, Cyan, Magenta;
};

// Being inline, these can be defined in a header that many source files include.
inline constexpr Colour Colour::Clear{}, Colour::Black{0, 0, 0}, Colour::White{1, 1, 1}, Colour::Grey{0.5f, 0.5f, 0.5f},
    Colour::Red{1, 0, 0}, Colour::Green{0, 1, 0}, Colour::Blue{0, 0, 1}, Colour::Yellow{1, 1, 0}, Colour::Cyan{0, 1, 1},
    Colour::Magenta{1, 0, 1};

Colour Lerp(Colour a, Colour b, float t);
