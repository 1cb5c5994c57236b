/*
 * Holds the application's clocks and advances them together, once per BeginFrame.
 */
#include "Platform/Scene/Time.h"

#include <algorithm>

#include "Math/Scalar.h"

namespace Time {
namespace {

// The running totals are doubles, so that small frame lengths still count after a long run.
struct Clocks {
    double Scaled = 1;
    double Real = 1;
    float Delta = 0;
    float RealDelta = 0;
    float Scale = 1;
    float StepFraction = 0;
    int Frame = 0;
    bool InPhysicsStep = false;
} clocks;

}  // namespace

float Now() { return static_cast<float>(clocks.Scaled); }
double PreciseNow() { return clocks.Scaled; }
float Delta() { return clocks.InPhysicsStep ? PhysicsStep : clocks.Delta; }
float Real() { return static_cast<float>(clocks.Real); }
float RealDelta() { return clocks.RealDelta; }
float GetScale() { return clocks.Scale; }
// Negative values and NaN both become 0, which is a pause.
void SetScale(float scale) { clocks.Scale = scale > 0 ? scale : 0; }
int Frame() { return clocks.Frame; }
float GetStepFraction() { return clocks.StepFraction; }

void Reset() { clocks = {}; }

// A frame of 3 seconds at scale 2 adds 3 to Real, gives a RealDelta of 1 and moves the scaled
// clock by 0.1 * 2 = 0.2.
void BeginFrame(float realSeconds) {
    clocks.RealDelta = Clamp01(realSeconds);
    clocks.Real += std::max(realSeconds, 0.f);
    clocks.Delta = std::min(clocks.RealDelta, LongestFrame) * clocks.Scale;
    clocks.Scaled += clocks.Delta;
    ++clocks.Frame;
}

void SetInPhysicsStep(bool inStep) { clocks.InPhysicsStep = inStep; }
void SetStepFraction(float fraction) { clocks.StepFraction = fraction; }

}  // namespace Time
