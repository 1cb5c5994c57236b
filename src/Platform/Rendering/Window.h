#pragma once

#include <memory>
#include <string>

#include "Math/Vector.h"
#include "Platform/Rendering/Bitmap.h"
#include "Platform/Rendering/Screen.h"

struct SDL_Window;

// The game's window and its OpenGL ES context. There is at most one; without it the game runs but draws nothing.
class Window {
public:
    struct Options {
        std::string Title;
        int Width = 1280;
        int Height = 720;
        bool OffScreen = false;  // draws into memory and needs no display
    };

    // Throws, naming the cause, when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static Window* GetCurrent();

    // Tells `Screen` the window's present size and density.
    void Measure();
    // Turns a position that the window system reports into screen coordinates.
    Vector2 ToScreenPoint(int windowX, int windowY) const;
    void ApplyMode(FullScreenMode mode);
    void SetIcon(Bitmap icon);

    void Present();
    // What has been drawn since the last `Present`.
    Bitmap Capture() const;

private:
    struct VideoSystem {
        explicit VideoSystem(bool offScreen);
        ~VideoSystem();
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool offScreen;
};
