#pragma once

// The display's size and density, by which the interface is scaled to inches.
struct AndroidDisplayMetrics {
    float Density = 0;  // 1 at 160 dots per inch
    float ScaledDensity = 0;
    int DensityDPI = 0;
    int WidthPixels = 0;
    int HeightPixels = 0;
    float XDPI = 0;
    float YDPI = 0;

    // As they are now; none of them is 0.
    static AndroidDisplayMetrics GetMetrics();

    float GetPhysicalWidth() const { return static_cast<float>(WidthPixels) / XDPI; }  // inches
    float GetPhysicalHeight() const { return static_cast<float>(HeightPixels) / YDPI; }
};
