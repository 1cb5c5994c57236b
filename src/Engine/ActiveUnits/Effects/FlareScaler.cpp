#include "Engine/ActiveUnits/Effects/FlareScaler.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Cameras/MainCamera.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Scene/Resting.h"

DESCRIBE(FlareScaler) {
    schema.Fields(FIELD(MinBrightness), FIELD(MaxBrightness), FIELD(BrightnessLerpRate), FIELD(FlickerRate),
                  FIELD(MaxFlickerBrightnessChange), FIELD(UnitThrottleFlickerEffect));
}

void FlareScaler::OnCreated() { activeUnit = GetComponentInParent<ActiveUnit>(); }

void FlareScaler::OnStarted() {
    lensFlare = GetComponent<LensFlare>();
    desiredBrightness = MaxBrightness;
    CheckInRange();
}

void FlareScaler::OnUpdate() {
    const std::optional<Vector3> camera = MainCamera::FindPosition();
    if (!EngineKVO::LoadedAndReady() || !camera) return;
    // Most of a battle's flares are out of range, hidden, and long eased to where they are going: until the next look
    // at the range, easing them again would give what they hold, so they rest from the frame until then and are not
    // touched at all. The frames of other lengths that the rest passes over could each have moved a hidden flare's
    // brightness by a rounding step at most.
    const float ease = Time::Delta() * BrightnessLerpRate;
    if (easedWhileHidden && ease == easeAtRest && Time::Now() <= nextDistanceChk)
        return Resting::Until(*this, ComponentKind::Update, nextDistanceChk);
    if (!lensFlare) return;
    CheckInRange();
    if (inRange && (!activeUnit || HasLivingUnit())) UpdateDesiredBrightness(*camera);
    const float brightness = Lerp(lensFlare->Brightness, desiredBrightness, ease);
    easedWhileHidden = !inRange && brightness == lensFlare->Brightness;
    easeAtRest = ease;
    lensFlare->Brightness = brightness;
}

bool FlareScaler::HasLivingUnit() const {
    return activeUnit && activeUnit->GetUnit() && !activeUnit->GetUnit()->IsDestroyed();
}

void FlareScaler::CheckInRange() {
    if (Time::Now() <= nextDistanceChk) return;
    if (!HasLivingUnit()) {
        desiredBrightness = 0;
        return;
    }
    nextDistanceChk = Time::Now() + DistanceCheckFrequency;
    inRange = activeUnit->GetLastDistanceFromCamera() < FadeOutDistance;
    UpdateEnabled();
}

void FlareScaler::UpdateEnabled() {
    if (lensFlare) lensFlare->SetEnabled(ShouldBeEnabled());
}

void FlareScaler::UpdateDesiredBrightness(Vector3 cameraPosition) {
    float brightness =
        Lerp(MaxBrightness, MinBrightness, Distance(GetObject().GetPosition(), cameraPosition) / FadeOutDistance);
    if (activeUnit && activeUnit->GetUnit()->GetComponents()) {
        const float throttle = activeUnit->GetUnit()->GetComponents()->GetEngineThrottle();
        brightness += throttle;
        ApplyFlicker(throttle);
    }
    desiredBrightness = brightness + flickerBrightnessChange;
}

void FlareScaler::ApplyFlicker(float throttle) {
    flickerBrightnessChange =
        MaxFlickerBrightnessChange * std::sin(Time::Now() * FlickerRate * (1 + throttle * UnitThrottleFlickerEffect));
}
