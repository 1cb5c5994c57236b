/*
 * Keeps one button and its mark in step with the current target: creation finds the button and
 * subscribes its click, every update sets the enabled state and the mark, and a click passes the
 * target to the local player.
 */
#include "UI/Screens/UnitInfo/ToggleWaypointButtonController.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Button.h"

DESCRIBE(ToggleWaypointButtonController) { schema.Fields(FIELD(Button), FIELD(ToggleOnObject)); }

void ToggleWaypointButtonController::OnCreated() {
    if (!Button) Button = GetComponent<::Button>();
    if (Button) Button->Clicked.Subscribe(*this, &Self::ButtonClick);
}

bool ToggleWaypointButtonController::HasValidTarget() const {
    return CurrentTarget && CurrentTarget->IsValidAndNotDestroyed();
}

void ToggleWaypointButtonController::OnUpdate() {
    if (Button) Button->SetInteractable(WorldHelper::AllowToggleWaypoint(CurrentTarget));
    // HasValidTarget must come first, because the target is dereferenced right after it.
    if (ToggleOnObject)
        ToggleOnObject->SetActive(HasValidTarget() && UnitExtensions::IsPlayerCustomPathTarget(*CurrentTarget));
}

void ToggleWaypointButtonController::ButtonClick() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // The target may have gone since the last update, so it is tested again here.
    if (!HasValidTarget() || !engine || !engine->GetLocalPlayer()) return;
    engine->GetLocalPlayer()->ToggleCustomWaypoint(*CurrentTarget);
}
