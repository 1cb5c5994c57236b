/*
 * Opens a window of the screen's size, draws one frame into it and keeps the captured bitmap, from
 * which pixels are then read.
 */
#include "Support/Picture.h"

#include <cstdlib>

#include "Platform/Application.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Rendering/Window.h"

Picture::Picture(Application& application) {
    application.OpenWindow({"Test", Screen::GetWidth(), Screen::GetHeight(), true});
    application.Draw();
    bitmap = Window::GetCurrent()->Capture();
}

Pixel Picture::At(Vector2 screen) const {
    // Bitmap rows count from the top, screen places from the bottom: at a height of 720, y = 0
    // reads row 719.
    return bitmap.At(static_cast<int>(screen.x), bitmap.GetHeight() - 1 - static_cast<int>(screen.y));
}

int Picture::CountLike(const Rect& area, Pixel colour, int tolerance, float border) const {
    int count = 0;
    // With a border of 2, an area from 10 to 20 is sampled at 12 to 17.
    for (float y = area.y + border; y < area.GetMax().y - border; ++y)
        for (float x = area.x + border; x < area.GetMax().x - border; ++x) {
            const Pixel pixel = At({x, y});
            count +=
                std::abs(pixel.R - colour.R) + std::abs(pixel.G - colour.G) + std::abs(pixel.B - colour.B) < tolerance;
        }
    return count;
}
