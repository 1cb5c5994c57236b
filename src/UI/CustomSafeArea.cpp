/*
 * Fits a panel to the usable part of the display by turning a pixel rectangle into anchors, and
 * scales another object to the screen. Both components compare stored values with the present ones
 * at each update and act when they differ. Nothing has to notify them, so a changed margin or a
 * rotated device takes effect at the next update.
 */
#include "UI/CustomSafeArea.h"

#include "Engine/Application/GameController.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/WidgetRect.h"

DESCRIBE(CustomSafeArea) { schema.Fields(FIELD(ConformX), FIELD(ConformY), FIELD(Logging)); }
DESCRIBE(ScreenSizeToScale) {}

Rect CustomSafeArea::GetSafeArea() {
    const Rect device = Screen::GetSafeArea();
    const Ref<GameController> game = GameController::Instance();
    if (!game) return device;
    // The margins are fractions of the whole screen, not of the device's area: a left margin of
    // 0.05 on a screen 1920 wide moves the left edge in by 96 pixels.
    return Rect::FromCorners(
        device.GetMin() + Vector2(game->UISafeAreaLeft, game->UISafeAreaBottom) * Screen::GetSize(),
        device.GetMax() - Vector2(game->UISafeAreaRight, game->UISafeAreaTop) * Screen::GetSize());
}

void CustomSafeArea::OnStarted() {
    if (GetComponent<WidgetRect>()) return RefreshIfRequired();
    Log::Error("Cannot apply safe area - no RectTransform found on {0}", GetObject());
    Destroy(GetObject());
}

void CustomSafeArea::RefreshIfRequired() {
    if (GetSafeArea() != lastSafeArea || Screen::GetSize() != lastScreenSize) Refresh();
}

void CustomSafeArea::Refresh() {
    // Both values are stored before the area is applied, so an area that gets rejected is not
    // tried again until something changes.
    lastScreenSize = Screen::GetSize();
    lastSafeArea = GetSafeArea();
    ApplySafeArea(lastSafeArea);
}

void CustomSafeArea::ApplySafeArea(Rect area) {
    const Vector2 size = Screen::GetSize();
    if (!ConformX) area = {0, area.y, size.x, area.height};
    if (!ConformY) area = {area.x, 0, area.width, size.y};
    const Vector2 min = area.GetMin() / size, max = area.GetMax() / size;
    const Ref<WidgetRect> panel = GetComponent<WidgetRect>();
    // Anchors are fractions of the screen: an area from x = 96 to 1824 on a width of 1920 gives
    // 0.05 and 0.95. With a size of zero the quotients mean nothing, and the panel keeps its old
    // anchors.
    if (panel && size.x > 0 && size.y > 0 && min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0)
        panel->SetAnchors(min, max);
    if (Logging)
        Log::Info("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}", GetObject(),
                  area.x, area.y, area.width, area.height, size.x, size.y);
}

void ScreenSizeToScale::OnUpdate() {
    // The exchange stores the new size and yields the old one, so the same test detects a change
    // and remembers it.
    if (std::exchange(appliedSize, Screen::GetSize()) != Screen::GetSize()) Apply();
}

void ScreenSizeToScale::Apply() { GetObject().SetLocalScale({Screen::GetSize(), GetObject().GetLocalScale().z}); }
