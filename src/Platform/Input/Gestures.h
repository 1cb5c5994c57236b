#pragma once

#include <memory>
#include <vector>

#include "Platform/Input/Input.h"
#include "Platform/Scene/Component.h"

// Taps, drags and pinches told apart from the raw pointers, for the camera, the maps, targeting and cinematics.
enum class GestureState { Possible, Began, Executing, Ended, Failed };

// Watches the pointers, fingers and mouse buttons alike, for one kind of gesture. It listens for as long as it exists,
// so its owner holds it by a unique_ptr while the gesture is wanted.
class GestureRecognizer : public Object {
public:
    Event<GestureRecognizer&> StateUpdated;
    // When set, only pointers whose topmost widget is this object take part.
    Ref<SceneObject> StartArea;
    int MaximumTouches = 1;

    GestureRecognizer();
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;
    ~GestureRecognizer() override;

    GestureState GetState() const { return state; }
    const std::vector<Pointer>& GetTrackedTouches() const { return touches; }
    Vector2 GetFocus() const;  // the middle of the tracked pointers, in pixels

    void Handle(const PointerInput& input);
    void EndFrame();
    void Reset();  // drops the gesture in progress; the fingers still down stay counted

protected:
    // Moving and lifting return the state that the gesture is now in.
    virtual void OnTouchAdded() = 0;
    virtual GestureState OnTouchesMoved() = 0;  // at most once a frame
    virtual GestureState OnTouchLifted();
    // Whether the fingers left down when another lifts start this gesture, as a finger put down would: a pan goes on
    // under the finger that stays when a pinch ends. A tap never does, so that a lift never makes one.
    virtual bool TakesOverFingersLeft() const { return false; }

    bool IsInProgress() const { return state == GestureState::Began || state == GestureState::Executing; }

private:
    void Track(const Pointer& pointer);
    void Lift(const Pointer& pointer);
    void SetState(GestureState value);

    GestureState state = GestureState::Possible;
    std::vector<Pointer> touches;
    // Every pointer that went down in the start area and is still down, taking part or not: a finger left on the
    // screen when its gesture ended counts against a new one, and joins it when it fits.
    std::vector<Pointer> down;
    bool hasMoved = false;
};

// A short press that stays in place. Only Ended and Failed are reported.
class TapGestureRecognizer : public GestureRecognizer {
public:
    float ThresholdUnits = 0.15f;
    float ThresholdSeconds = 0.4f;

protected:
    void OnTouchAdded() override;
    GestureState OnTouchesMoved() override;
    GestureState OnTouchLifted() override;

private:
    bool HasStrayed() const;

    Vector2 start;
    float startTime = 0;
};

class PanGestureRecognizer : public GestureRecognizer {
public:
    float ThresholdUnits = 0.15f;

    Vector2 GetVelocity() const { return velocity; }  // pixels per real second, y up

protected:
    void OnTouchAdded() override;
    GestureState OnTouchesMoved() override;
    bool TakesOverFingersLeft() const override { return true; }

private:
    Vector2 previous;
    Vector2 velocity;
};

class PinchGestureRecognizer : public GestureRecognizer {
public:
    float ZoomSpeed = 1;
    float ThresholdUnits = 0.15f;

    PinchGestureRecognizer() { MaximumTouches = 2; }

    // How much the fingers spread since the last update, in units times ZoomSpeed: in all, and along each axis.
    Vector2 GetAxisDistanceDelta() const { return axisDistanceDelta; }

protected:
    void OnTouchAdded() override;
    GestureState OnTouchesMoved() override;

private:
    Vector2 GetSpan() const;

    Vector2 previousSpan;
    Vector2 axisDistanceDelta;
    float distanceDelta = 0;
};

namespace Gestures {

// Units are inches of screen, whatever its density.
float PixelsToUnits(float pixels);

void Update();
void ResetAll();

}  // namespace Gestures
