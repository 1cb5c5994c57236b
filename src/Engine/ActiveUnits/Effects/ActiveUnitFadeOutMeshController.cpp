/*
 * Fades a model's renderers by the unit's last measured distance from the camera. Creation finds
 * the unit and collects the renderers, and from then on the update moves their alpha a little each
 * frame. The unit's immediate draw distance event runs the same code but finishes the fade in one
 * call.
 */
#include "Engine/ActiveUnits/Effects/ActiveUnitFadeOutMeshController.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/FX/Behaviours/SceneClock.h"
#include "Platform/Rendering/Renderer.h"

DESCRIBE(ActiveUnitFadeOutMeshController) {
    schema.Fields(FIELD(UpperDistance), FIELD(LowerDistance), FIELD(FadeOutRate), FIELD(FadeInRate), FIELD(Inverse),
                  FIELD(RecalculateUnitDistanceInUpdate), FIELD(UseRealTime), FIELD(OriginalColor));
}

void ActiveUnitFadeOutMeshController::Apply(bool immediate) {
    if (!activeUnit || !activeUnit->HasMeasuredCameraDistance()) return;
    const bool isNear = activeUnit->GetLastDistanceFromCamera() < LowerDistance;
    const bool isFar = activeUnit->GetLastDistanceFromCamera() > UpperDistance;
    // Between the two distances the alpha is left as it is, so a camera hovering around one limit
    // does not make the model flicker.
    if (!isNear && !isFar) return;

    // Near fades in and far fades out, and Inverse swaps them: far with Inverse gives false !=
    // true, a fade in.
    const bool fadeIn = isNear != Inverse;
    const float step = immediate ? MaxFloat : (fadeIn ? FadeInRate : FadeOutRate) * SceneClock::Delta(UseRealTime);
    for (const Ref<Renderer>& mesh : fadeOutMeshes) {
        if (mesh) mesh->Tint.a = MoveTowards(mesh->Tint.a, fadeIn ? OriginalColor.a : 0, step);
    }
}

void ActiveUnitFadeOutMeshController::OnCreated() {
    activeUnit = GetComponentInParent<ActiveUnit>();
    if (!activeUnit) return Log::Error("Require active unit");
    fadeOutMeshes = GetComponentsInChildren<Renderer>();
    // Starts from the full colour, whose alpha is also the ceiling when fading in.
    for (const Ref<Renderer>& mesh : fadeOutMeshes) mesh->Tint = OriginalColor;
    activeUnit->DrawDistanceChangedImmediate.Subscribe(*this, [this](ActiveUnit&) { Apply(true); });
}

void ActiveUnitFadeOutMeshController::OnUpdate() {
    // Measured first, so that the fade below works from this frame's distance.
    if (activeUnit && RecalculateUnitDistanceInUpdate) activeUnit->UpdateCameraDistance();
    Apply(false);
}
