#include "Platform/Application.h"

#include <chrono>

#include "Math/Random.h"
#include "Platform/Content/Content.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Scene/Lifecycle.h"
#include "Platform/Scene/Scenes.h"

namespace {
bool quitRequested = false;
}

Application::Application() {
    quitRequested = false;
    Time::Reset();
    Random::Seed(0);
}

Application::~Application() {
    Scenes::UnloadAll();
    Lifecycle::ReleaseMemory();
    Physics::Reset();
    Content::UnloadAll();
    Lifecycle::ReleaseMemory();
}

void Application::Step(float realSeconds) {
    Lifecycle::ReleaseMemory();
    Time::BeginFrame(realSeconds);
    Scenes::FinishPendingLoads();

    StepPhysics();
    Lifecycle::RunHook(ComponentKind::Update);
    Lifecycle::RunRoutines(Routine::Moment::Frame);
    Lifecycle::RunHook(ComponentKind::LateUpdate);
    Lifecycle::DestroyDueObjects();
}

void Application::StepPhysics() {
    for (unsimulatedTime += Time::Delta(); unsimulatedTime >= Time::PhysicsStep; unsimulatedTime -= Time::PhysicsStep) {
        Time::SetInPhysicsStep(true);
        Physics::ShowBodiesBetweenSteps(1);
        Lifecycle::RunHook(ComponentKind::PhysicsStep);
        Physics::Step();
        Lifecycle::RunRoutines(Routine::Moment::PhysicsStep);
        Time::SetInPhysicsStep(false);
    }
    Physics::ShowBodiesBetweenSteps(unsimulatedTime / Time::PhysicsStep);
}

void Application::Run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart = Clock::now();
    Random::Seed(static_cast<int>(std::chrono::system_clock::now().time_since_epoch().count()));
    while (!quitRequested) {
        const Clock::time_point previousStart = std::exchange(frameStart, Clock::now());
        Step(std::chrono::duration<float>(frameStart - previousStart).count());
    }
}

void Application::Quit() { quitRequested = true; }
bool Application::IsQuitting() { return quitRequested; }
