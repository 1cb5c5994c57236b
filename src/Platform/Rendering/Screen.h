#pragma once

#include "Common/Enum.h"
#include "Math/Rect.h"
#include "Math/Vector.h"

// How the window takes up the display.
enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };
ENUM_NAMES(FullScreenMode, ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed)

// The surface that the game is shown on. Screen coordinates are pixels from the bottom left corner. It has a size
// and a density even when there is no window.
namespace Screen {

int GetWidth();
int GetHeight();
Vector2 GetSize();
Rect GetSafeArea();  // the part that no notch or rounded corner hides
float GetDpi();      // never 0

FullScreenMode GetFullScreenMode();
bool IsFullScreen();
void SetFullScreenMode(FullScreenMode mode);

// What the window, or a test in its place, has measured.
void SetSize(int width, int height);
void SetDpi(float dpi);

}  // namespace Screen
