#pragma once

// The frame loop, and the start and end of everything in the platform layer. The clock is handed in, so that tests
// and tools can step it as fast as they like.
class Application {
public:
    Application();
    ~Application();  // destroys every object and unloads all content
    Application(const Application&) = delete;

    // One frame without its drawing.
    void Step(float realSeconds);
    // Steps by the wall clock until Quit.
    void Run();

    static void Quit();
    static bool IsQuitting();

private:
    void StepPhysics();

    float unsimulatedTime = 0;  // scaled seconds not yet covered by a physics step
};
