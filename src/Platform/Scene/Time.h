#pragma once

// The application's clocks, in seconds. They hold still for the length of a frame and start above 0.
namespace Time {

inline constexpr float PhysicsStep = 0.02f;  // scaled seconds
inline constexpr float LongestFrame = 0.1f;  // a longer frame counts as this long on the scaled clock

float Now();  // scaled, since the application started
double PreciseNow();
float Delta();  // scaled length of this frame; PhysicsStep during a physics step

float Real();       // unscaled, and runs while the game is paused
float RealDelta();  // at most 1

float GetScale();  // 0 is paused, 1 normal play
void SetScale(float scale);

int Frame();
float GetStepFraction();  // how far this frame lies between the last two physics steps

// For the frame loop.
void Reset();
void BeginFrame(float realSeconds);
void SetInPhysicsStep(bool inStep);
void SetStepFraction(float fraction);

}  // namespace Time
