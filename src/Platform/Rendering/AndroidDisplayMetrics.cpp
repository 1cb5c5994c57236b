/*
 * Derives every field from the screen's pixel size and its single dpi figure, so 320 dpi gives a
 * Density and ScaledDensity of 2.
 */
#include "Platform/Rendering/AndroidDisplayMetrics.h"

#include "Platform/Rendering/Screen.h"

AndroidDisplayMetrics AndroidDisplayMetrics::GetMetrics() {
    constexpr float BaselineDpi = 160;
    const float dpi = Screen::GetDpi();
    return {.Density = dpi / BaselineDpi,
            .ScaledDensity = dpi / BaselineDpi,
            .DensityDPI = RoundToInt(dpi),
            .WidthPixels = Screen::GetWidth(),
            .HeightPixels = Screen::GetHeight(),
            .XDPI = dpi,
            .YDPI = dpi};
}
