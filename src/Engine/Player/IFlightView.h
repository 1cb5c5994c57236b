#pragma once

#include "Common/Scenarios/HudComponent.h"
#include "Engine/Cameras/HudCameraMode.h"
#include "Platform/Scene/Ref.h"

class SceneObject;
class SpeechModel;
class Unit;

// Controls that a scripted scenario can take away from the player and give back.
enum class FlightControl { Steering, Throttle, Targetting };

// The view that the player flies with. The engine shows and hides it as the player's situation changes, tells it
// what went stale, asks it how the flight camera should follow, and lets scripted scenarios switch its parts.
class IFlightView {
public:
    virtual ~IFlightView() = default;

    // Showing
    virtual void Show() = 0;  // the only screen, fresh for the player's sector
    virtual void SetVisible(bool visible) = 0;  // hidden while the player is not at the controls, and at a jump
    virtual bool IsCurrent() const = 0;    // on show and uncovered
    virtual void UpdateWhileHidden() = 0;  // each frame; keeps scanning while the view is hidden

    // The player's ship
    virtual bool IsScanned(const Unit& unit) const = 0;  // found by the last scan around the player's ship
    virtual void ForgetScan() = 0;  // on docking and leaving a sector: what was found there is gone from view
    virtual void StopAutoTurn() = 0;  // the same moments: a turn toward a target no longer seen ends
    virtual void RefreshEquipment() = 0;  // after the player's ship was refitted
    virtual void NotifyTargettedBy(Unit& hostile) = 0;  // a hostile pilot has locked on to the player's ship
    virtual void ApplyPlayerPrefs() = 0;  // the player changed an option that the view draws by
    virtual Ref<SpeechModel> GetSpeech() const = 0;  // the pilots' chatter shown in the view

    // The flight camera
    // How the flight camera follows: fixed ahead, locked on to the target, or free, as the view last set it.
    virtual HudCameraMode GetCameraMode() const = 0;
    virtual void SetCameraMode(HudCameraMode mode) = 0;
    virtual bool IsPointerOverOpenView() const = 0;  // over the open space that takes the camera's gestures

    // Scripted scenarios
    // A tutorial shows the view's parts one by one, flashes the one it talks of, and hands the controls over in turn.
    virtual void SetPartVisible(HudComponent part, bool visible) = 0;
    virtual Ref<SceneObject> GetPart(HudComponent part) const = 0;  // none for a part that this view lacks
    virtual void SetControlAllowed(FlightControl control, bool allowed) = 0;
};
