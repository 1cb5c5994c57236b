/*
 * Resolves a HUD part to its canvas group and applies visibility, activity or interactability to
 * that group. The setters and the activity query look the part up through GetHudComponent on each
 * call, so the choice between screen-space and world-space groups is made in one place. A part
 * without a group makes the setters do nothing.
 */
#include "UI/Screens/Hud/HudComponentManager.h"

#include "Engine/Application/GameController.h"
#include "Engine/Application/PlayerOptions.h"
#include "Platform/Widgets/Canvas.h"

DESCRIBE(HudComponentManager) {
    schema.Fields(FIELD(CurrentSpeedCanvasGroup), FIELD(CommsCanvasGroup), FIELD(CompassCanvasGroup),
                  FIELD(CapacitorCanvasGroup), FIELD(ComponentsCanvasGroup), FIELD(TargetPanelCanvasGroup),
                  FIELD(ThrottleCanvasGroup), FIELD(DockOptionsCanvasGroup), FIELD(TractorOptionsCanvasGroup),
                  FIELD(TurnOptionsCanvasGroup), FIELD(TargetsCanvasGroup), FIELD(DialogCanvasGroup),
                  FIELD(MissileLocksCanvasGroup), FIELD(WorldSpaceShieldsCanvasGroup), FIELD(WorldSpaceHullCanvasGroup),
                  FIELD(ScreenSpaceShieldsCanvasGroup), FIELD(ScreenSpaceHullCanvasGroup), FIELD(AutoPilotCanvasGroup),
                  FIELD(CameraControlsCanvasGroup));
}

Ref<CanvasGroup> HudComponentManager::GetHudComponent(HudComponent part) const {
    // Read before the switch, whatever the part, so the game controller and its player options
    // must exist before any method here is called. A state set earlier stays on the group chosen
    // then: after the option changes, the same part leads to the other group.
    const bool screenSpace = GameController::Instance()->playerOptions->UI_ScreenSpaceShields;
    switch (part) {
        case HudComponent::TargetPanel: return TargetPanelCanvasGroup;
        case HudComponent::CommsButton: return CommsCanvasGroup;
        case HudComponent::Throttle: return ThrottleCanvasGroup;
        case HudComponent::PlayerShields:
            return screenSpace ? ScreenSpaceShieldsCanvasGroup : WorldSpaceShieldsCanvasGroup;
        case HudComponent::PlayerHull: return screenSpace ? ScreenSpaceHullCanvasGroup : WorldSpaceHullCanvasGroup;
        case HudComponent::PlayerCapacitor: return CapacitorCanvasGroup;
        case HudComponent::TurretComponents: return ComponentsCanvasGroup;
        case HudComponent::TargetSprites: return TargetsCanvasGroup;
        case HudComponent::Compass: return CompassCanvasGroup;
        case HudComponent::PlayerSpdLabel: return CurrentSpeedCanvasGroup;
        case HudComponent::ControlsBg: return {};
        case HudComponent::DockButton: return DockOptionsCanvasGroup;
        case HudComponent::TractorLoot: return TractorOptionsCanvasGroup;
        case HudComponent::TurnButtons: return TurnOptionsCanvasGroup;
        case HudComponent::Dialog: return DialogCanvasGroup;
        case HudComponent::MissileLocks: return MissileLocksCanvasGroup;
        case HudComponent::AutoPilot: return AutoPilotCanvasGroup;
        case HudComponent::CameraControls: return CameraControlsCanvasGroup;
    }
    // Reached only by a value that no case names; callers handle it like ControlsBg.
    return {};
}

void HudComponentManager::SetHudComponentVisible(HudComponent part, bool visible) {
    // Works on the group's own enabled flag, not on the active state of its object, which
    // GetHudComponentActive reads.
    if (const Ref<CanvasGroup> group = GetHudComponent(part)) group->SetEnabled(visible);
}

bool HudComponentManager::GetHudComponentActive(HudComponent part) const {
    const Ref<CanvasGroup> group = GetHudComponent(part);
    // Asks IsActive, while the setter below compares IsActiveSelf, so the two answers need not
    // agree.
    return group && group->GetObject().IsActive();
}

void HudComponentManager::SetHudComponentActive(HudComponent part, bool active) {
    // Skips the call when the object's own flag already has the wanted value, so repeating a
    // request changes nothing.
    if (const Ref<CanvasGroup> group = GetHudComponent(part); group && group->GetObject().IsActiveSelf() != active)
        group->GetObject().SetActive(active);
}

void HudComponentManager::SetHudComponentInteractable(HudComponent part, bool interactable) {
    if (const Ref<CanvasGroup> group = GetHudComponent(part)) group->SetInteractable(interactable);
}
