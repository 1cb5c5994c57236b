#pragma once

#include <memory>

#include "Platform/Rendering/Window.h"

// The frame loop, and the start and end of everything in the platform layer. The clock is handed in, so that tests
// and tools can step it as fast as they like.
class Application {
public:
    Application();
    ~Application();  // destroys every object and unloads all content
    Application(const Application&) = delete;

    // Throws if there is no display or no OpenGL ES 3. Without a window the game runs, but cannot be drawn.
    Window& OpenWindow(const Window::Options& options);

    // One frame without its drawing.
    void Step(float realSeconds);
    // Into the window, ready to be captured or presented.
    void Draw();
    // Steps and draws by the wall clock, with sound, until Quit.
    void Run();

    static bool IsDevelopmentBuild();

    static int GetTargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static void Quit();
    static bool IsQuitting();  // since Quit, until the next application

private:
    void StepPhysics();

    std::unique_ptr<Window> window;
    float unsimulatedTime = 0;  // scaled seconds not yet covered by a physics step
};
