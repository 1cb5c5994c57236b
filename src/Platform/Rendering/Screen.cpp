/*
 * Stores the size, density and mode of the display surface, with defaults that hold until a window
 * reports its own. The setters keep the size at 1 or more and the density above 0, so callers can
 * divide by them.
 */
#include "Platform/Rendering/Screen.h"

#include <algorithm>

#include "Platform/Rendering/Window.h"

namespace {

constexpr float DesktopDpi = 96;

struct ScreenState {
    int Width = 1280;
    int Height = 720;
    float Dpi = DesktopDpi;
    FullScreenMode Mode = FullScreenMode::Windowed;
} screenState;

}  // namespace

int Screen::GetWidth() { return screenState.Width; }

int Screen::GetHeight() { return screenState.Height; }

Vector2 Screen::GetSize() { return {static_cast<float>(GetWidth()), static_cast<float>(GetHeight())}; }

Rect Screen::GetSafeArea() { return {0, 0, GetSize().x, GetSize().y}; }

float Screen::GetDpi() { return screenState.Dpi; }

FullScreenMode Screen::GetFullScreenMode() { return screenState.Mode; }

bool Screen::IsFullScreen() {
    return screenState.Mode == FullScreenMode::ExclusiveFullScreen ||
           screenState.Mode == FullScreenMode::FullScreenWindow;
}

void Screen::SetFullScreenMode(FullScreenMode mode) {
    // Stored before the window is told, because Window::ApplyMode asks IsFullScreen, which reads
    // this value.
    screenState.Mode = mode;
    if (Window* window = Window::GetCurrent()) window->ApplyMode(mode);
}

void Screen::SetSize(int width, int height) {
    screenState.Width = std::max(width, 1);
    screenState.Height = std::max(height, 1);
}

// A density of 0 or less falls back to 96.
void Screen::SetDpi(float dpi) { screenState.Dpi = dpi > 0 ? dpi : DesktopDpi; }
