/*
 * Starts the platform layer, runs its frames and takes it down again. Run measures real time and
 * calls Step, then Draw, until Quit or until polling the input devices says to stop; tests and
 * tools may call Step themselves. Within a step, physics catches up first, then updates, routines
 * and late updates run, and objects due for destruction go last, before the sound is updated. The
 * quit flag and the target frame rate are shared by the whole process.
 */
#include "Platform/Application.h"

#include <chrono>
#include <thread>

#include "Math/Random.h"
#include "Platform/Audio/Audio.h"
#include "Platform/Content/Content.h"
#include "Platform/Input/InputDevices.h"
#include "Platform/Memory/HeapPages.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Rendering/Rendering.h"
#include "Platform/Scene/Lifecycle.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Widgets/Widgets.h"

namespace {
bool quitRequested = false;
int targetFrameRate = 60;
}  // namespace

Application::Application() {
    quitRequested = false;
    Time::Reset();
    // A fixed seed makes stepped runs repeatable; Run replaces it with one from the clock.
    Random::Seed(0);
}

Application::~Application() {
    // Order matters from here on: scenes go while preferences, physics and sound still exist, and
    // content goes after its users. The window is a member, so it outlives this body and is still
    // there for Rendering::Shutdown.
    HeapPages::WaitForMerge();
    Scenes::UnloadAll();
    Preferences::Save();
    Lifecycle::ReleaseMemory();
    Physics::Reset();
    Audio::Shutdown();
    Widgets::Shutdown();
    Rendering::Shutdown();
    Content::UnloadAll();
    Lifecycle::ReleaseMemory();
}

Window& Application::OpenWindow(const Window::Options& options) {
    window.reset();  // the window that goes forgets its drawing state, so it must go before the new one is made
    window = std::make_unique<Window>(options);
    return *window;
}

void Application::Step(float realSeconds) {
    Lifecycle::ReleaseMemory();
    HeapPages::FollowGrowth();
    Time::BeginFrame(realSeconds);
    Scenes::FinishPendingLoads();
    Widgets::BeginFrame();

    StepPhysics();
    Lifecycle::RunHook(ComponentKind::Update);
    Lifecycle::RunRoutines(Routine::Moment::Frame);
    Lifecycle::RunHook(ComponentKind::LateUpdate);
    Lifecycle::DestroyDueObjects();
    Audio::Update(realSeconds);
}

void Application::Draw() {
    Rendering::DrawScene();
    Widgets::Draw();
}

void Application::StepPhysics() {
    // Runs as many fixed steps as the time covers and carries the rest over: with a step of 0.02,
    // a delta of 0.05 runs two and leaves 0.01, a fraction of 0.5.
    for (unsimulatedTime += Time::Delta(); unsimulatedTime >= Time::PhysicsStep; unsimulatedTime -= Time::PhysicsStep) {
        Time::SetInPhysicsStep(true);
        // The last frame left the bodies shown part of the way between steps; hooks must see them
        // where the last step put them.
        Physics::ShowBodiesBetweenSteps(1);
        Lifecycle::RunHook(ComponentKind::PhysicsStep);
        Physics::Step();
        Lifecycle::RunRoutines(Routine::Moment::PhysicsStep);
        Time::SetInPhysicsStep(false);
    }
    Time::SetStepFraction(unsimulatedTime / Time::PhysicsStep);
    Physics::ShowBodiesBetweenSteps(Time::GetStepFraction());
}

void Application::Run() {
    using Clock = std::chrono::steady_clock;
    Audio::OpenDevice();
    Clock::time_point frameStart = Clock::now();
    Random::Seed(static_cast<int>(std::chrono::system_clock::now().time_since_epoch().count()));
    while (!quitRequested && InputDevices::Poll()) {
        // Times frames from start to start, so the sleep below is counted too.
        const Clock::time_point previousStart = std::exchange(frameStart, Clock::now());
        // The window is used unchecked, so OpenWindow must come before Run.
        window->Measure();
        Step(std::chrono::duration<float>(frameStart - previousStart).count());
        Draw();
        window->Present();
        // The wait ends one period after the frame began, 16666 microseconds at 60, so a slow
        // frame waits less or not at all.
        std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / targetFrameRate));
    }
}

int Application::GetTargetFrameRate() { return targetFrameRate; }
// At least 1, because Run divides by it.
void Application::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = std::max(framesPerSecond, 1); }

// Just sets the flag: the frame under way is still finished and presented.
void Application::Quit() { quitRequested = true; }
bool Application::IsQuitting() { return quitRequested; }

bool Application::IsDevelopmentBuild() {
#ifdef VELTRANE_RELEASE
    return false;
#else
    return true;
#endif
}
