/*
 * Shows a trail behind a unit and sets its opacity from the speed of the unit's rigid body. The
 * base class decides when the effect is on and calls the two hooks, which enable and disable one
 * trail instance.
 */
#include "Engine/ActiveUnits/Effects/ActiveUnitVelocityTrail.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/Effects/UnitFX.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/VideoSettings.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Rendering/LineRenderer.h"
#include "Utils/RigObjectHelper.h"

DESCRIBE(ActiveUnitVelocityTrail) { schema.Fields(REQUIRED(TrailRendererPrefab)); }

void ActiveUnitVelocityTrail::OnUpdate() {
    // Must run first, since it may switch the effect on or off and the rest depends on that state.
    UnitFX::OnUpdate();
    if (!IsActive()) {
        if (const Ref<ActiveUnit> model = GetActiveUnit()) model->RestUntilRangeCheck(*this);
        return;
    }
    const VideoSettings& video = *GameSettings::Current().videoSettings;
    const Ref<Rigidbody> body = GetActiveUnit()->GetUnitRigidBody();
    // Without a body the speed counts as 0, which gives the minimum alpha.
    const float speed = body ? Length(body->GetVelocity()) : 0;
    // With alphas of 0.1 and 0.5 and a full speed of 20, a speed of 10 gives 0.3.
    activeTrailRenderer->Tint = Colour::White.WithAlpha(
        Lerp(video.VelocityTrailMinAlpha, video.VelocityTrailMaxAlpha, speed / video.VelocityTrailFullAlphaSpeed));
}

void ActiveUnitVelocityTrail::OnFxActive() {
    // Made on first use, then kept and only toggled.
    if (!activeTrailRenderer)
        activeTrailRenderer = RigObjectHelper::InstantiateAndGetComponent(*TrailRendererPrefab, GetObject());
    activeTrailRenderer->SetEnabled(true);
}

void ActiveUnitVelocityTrail::OnFxInactive() {
    if (activeTrailRenderer) activeTrailRenderer->SetEnabled(false);
}
