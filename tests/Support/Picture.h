#pragma once

// The frame as the player would see it, for tests of what covers what: drawn in a window of the screen's size and
// read back, with places in screen pixels from the bottom-left corner as widgets give them.

#include "Math/Rect.h"
#include "Platform/Rendering/Bitmap.h"

class Application;

class Picture {
public:
    explicit Picture(Application& application);  // draws the frame

    Pixel At(Vector2 screen) const;
    // How many pixels inside the area, less a border, lie within `tolerance` (the sum over red, green and blue) of the
    // colour.
    int CountLike(const Rect& area, Pixel colour, int tolerance, float border = 2) const;

private:
    Bitmap bitmap;
};
