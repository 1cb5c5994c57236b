/*
 * Sets a canvas's constant scale factor from the screen's height in pixels and in inches, at start
 * and again whenever the pixel size changes.
 */
#include "UI/Screens/Options/PhysicalCanvasScaler.h"

#include "Platform/Rendering/AndroidDisplayMetrics.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/WidgetRect.h"

DESCRIBE(PhysicalCanvasScaler) { schema.Fields(FIELD(ReferenceScreenHeight), FIELD(TargetScreenHeightInches)); }

float PhysicalCanvasScaler::GetScaleFactor(int screenHeightPixels, float physicalHeightInches) const {
    // Avoids dividing by zero; a display whose height is not known gets a scale of 1.
    if (ReferenceScreenHeight <= 0 || physicalHeightInches <= 0) return 1;
    // With the default fields, 1440 pixels give 1440 / 720 = 2, and a display 4.694882 inches
    // high, twice the target, halves that to 1.
    return static_cast<float>(screenHeightPixels) / ReferenceScreenHeight * TargetScreenHeightInches /
           physicalHeightInches;
}

void PhysicalCanvasScaler::OnStarted() {
    canvas = GetComponent<CanvasScaler>();
    oldScreenX = Screen::GetWidth();
    oldScreenY = Screen::GetHeight();
    Apply();
}

void PhysicalCanvasScaler::OnUpdate() {
    if (Screen::GetWidth() == oldScreenX && Screen::GetHeight() == oldScreenY) return;
    oldScreenX = Screen::GetWidth();
    oldScreenY = Screen::GetHeight();
    Apply();
}

void PhysicalCanvasScaler::Apply() {
    if (!canvas) return;
    const float factor = GetScaleFactor(Screen::GetHeight(), AndroidDisplayMetrics::GetMetrics().GetPhysicalHeight());
    // Skips the layout pass when the factor comes out the same.
    if (canvas->Mode == CanvasScaleMode::Constant && canvas->ScaleFactor == factor) return;
    canvas->Mode = CanvasScaleMode::Constant;
    canvas->ScaleFactor = factor;
    WidgetRect::InvalidateLayout();
}
