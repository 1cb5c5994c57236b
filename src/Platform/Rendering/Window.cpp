/*
 * Opens the SDL window with its OpenGL ES 3 context, reports its size and density to Screen, and
 * shows or captures finished frames. The video system, window and context are built in that order
 * and destroyed in reverse, because each needs the one before it. The order of the members in the
 * class decides this, so it must not be changed lightly.
 */
#include "Platform/Rendering/Window.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "Platform/Rendering/Gl/GlObject.h"
#include "Platform/Rendering/Gl/RenderTarget.h"

namespace {

constexpr int SmallestWindowWidth = 640;
constexpr int SmallestWindowHeight = 400;

Window* currentWindow = nullptr;

// Has to be called straight after the failure, before another SDL call can replace the error text.
std::runtime_error VideoFailure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

// Every video driver of the library but those that draw nowhere: without a window system the library would fall back
// to them, and the game would run unseen.
std::string WindowSystemDrivers() {
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view driver = SDL_GetVideoDriver(index);
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev") continue;
        // Builds a comma-separated list such as "x11,wayland", which SDL tries from left to right.
        if (!drivers.empty()) drivers += ',';
        drivers += driver;
    }
    return drivers;
}

SDL_Window* OpenSdlWindow(const Window::Options& options) {
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    SDL_Window* window =
        SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                         options.Height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw VideoFailure("Cannot open a window with OpenGL ES 3");
    return window;
}

}  // namespace

// The drivers are chosen before the video system starts, so that nothing is loaded only to be unloaded again. A driver
// that the player names in SDL_VIDEODRIVER is used as named.
Window::VideoSystem::VideoSystem(bool offScreen) {
    const char* named = std::getenv("SDL_VIDEODRIVER");
    // Off-screen wins over a driver named by the player, and that wins over the list.
    const std::string drivers = offScreen ? "offscreen" : named ? named : WindowSystemDrivers();
    // The override priority is needed because an ordinary hint gives way to the environment
    // variable of the same name.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    // The plain message below is kept for the case where SDL itself chose from the list and found
    // none available. Otherwise SDL's own error says more.
    if (offScreen || named || !std::string_view(SDL_GetError()).ends_with("not available"))
        throw VideoFailure("Cannot use the display");
    throw std::runtime_error("Cannot use the display: no window system was found");
}

Window::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const Options& options)
    : video(options.OffScreen),
      window(OpenSdlWindow(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext),
      offScreen(options.OffScreen) {
    // The members built so far are destroyed when this throws, so the window closes and the video
    // system ends.
    if (!context) throw VideoFailure("The graphics driver does not offer OpenGL ES 3");
    if (!offScreen) {
        SDL_SetWindowMinimumSize(window.get(), SmallestWindowWidth, SmallestWindowHeight);
        // Presenting waits for the monitor's refresh; an off-screen window has none to wait for.
        SDL_GL_SetSwapInterval(1);
    }
    // Set only once the context exists, so GetCurrent does not hand out a window that failed to
    // open.
    currentWindow = this;
    Measure();
}

Window::~Window() {
    // Runs before the members are destroyed, so the context still exists at this point.
    GlObject::ForgetAll();
    currentWindow = nullptr;
}

Window* Window::GetCurrent() { return currentWindow; }

void Window::Measure() {
    int width = 0;
    int height = 0;
    // Asks for pixels, which can outnumber the window's own units on a high-density display.
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    Screen::SetSize(width, height);

    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window.get());
    // If the density cannot be read, Screen keeps the one it had.
    if (!offScreen && SDL_GetDisplayDPI(display, nullptr, nullptr, &dpi) == 0) Screen::SetDpi(dpi);
}

Vector2 Window::ToScreenPoint(int windowX, int windowY) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    // Goes through a fraction because window units and pixels can differ, and flips y because the
    // window counts from the top. In an 800 by 600 window with 1600 by 1200 pixels, (200, 150)
    // becomes (0.25, 0.75) and then (400, 900).
    const Vector2 fraction(static_cast<float>(windowX) / static_cast<float>(width),
                           1 - static_cast<float>(windowY) / static_cast<float>(height));
    return fraction * Screen::GetSize();
}

// Relies on Screen having stored the mode already, as SetFullScreenMode does. An off-screen window
// ignores modes.
void Window::ApplyMode(FullScreenMode mode) {
    if (offScreen) return;
    // Both full-screen modes keep the desktop's resolution, which spares the monitor a mode change.
    SDL_SetWindowFullscreen(window.get(), Screen::IsFullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Comes after full screen has been left, since it is the ordinary window that is maximized.
    if (mode == FullScreenMode::MaximizedWindow) SDL_MaximizeWindow(window.get());
    Measure();
}

void Window::SetIcon(Bitmap icon) {
    // The surface borrows the icon's pixels without copying them, so the icon has to outlive it.
    // SDL makes its own copy when the icon is set, and the surface can then be freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.GetPixels().data(), icon.GetWidth(), icon.GetHeight(), 32,
                                           icon.GetWidth() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Present() {
    // Nothing waits for an off-screen picture, so without this the driver would queue frames without end.
    if (offScreen) glFinish();
    SDL_GL_SwapWindow(window.get());
}

Bitmap Window::Capture() const {
    Bitmap picture(Screen::GetWidth(), Screen::GetHeight());
    // Reading takes from the framebuffer that is bound, which could otherwise still be a camera's
    // texture.
    RenderTarget::BindWindow();
    glReadPixels(0, 0, picture.GetWidth(), picture.GetHeight(), GL_RGBA, GL_UNSIGNED_BYTE, picture.GetPixels().data());
    // The window's alpha is whatever blending left there, so the picture is made opaque.
    for (Pixel& pixel : picture.GetPixels()) pixel.A = 255;
    // OpenGL returns the bottom row first, while a bitmap starts at the top.
    picture.FlipRows();
    return picture;
}
