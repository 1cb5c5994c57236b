/*
 * Drives rotation, scale, visibility and light colour from sine waves of the clock. Each update
 * works out its value from the current time instead of adding to the last one, so nothing drifts
 * and components with equal settings stay in step. Only the scaler keeps a starting value, which
 * it multiplies afresh each time.
 */
#include "Engine/FX/Behaviours/SineAnimations.h"

#include "Engine/FX/Behaviours/SceneClock.h"
#include "Math/Maths.h"
#include "Platform/Rendering/Light.h"

DESCRIBE(SineRotator) {
    schema.Fields(FIELD(Target), FIELD(MinRotation), FIELD(MaxRotation), FIELD(Speed), FIELD(UseRealTime));
}

void SineRotator::Reset() {
    if (Target) Target->SetLocalRotation({});
}

void SineRotator::OnUpdate() {
    if (Target)
        Target->SetLocalEulerAngles(
            Lerp(MinRotation, MaxRotation, Maths::Sine01(SceneClock::Now(UseRealTime) * Speed)));
}

DESCRIBE(SineTargetScaler) {
    schema.Fields(FIELD(MinScaleMultiplier), FIELD(MaxScaleMultiplier), FIELD(TimeMultiplier), FIELD(UseRealTime),
                  FIELD(targetTransform));
}

void SineTargetScaler::SetGraphic(Ref<SceneObject> value) {
    // Setting the same object again must not read its scale in mid-pulse, or the pulse would grow
    // from there.
    if (targetTransform == value) return;
    targetTransform = value;
    if (targetTransform) defaultScale = targetTransform->GetLocalScale();
}

void SineTargetScaler::OnUpdate() {
    if (!targetTransform) return;
    // A target that came through the field and not through SetGraphic has its scale read here,
    // before the first change to it.
    if (!defaultScale) defaultScale = targetTransform->GetLocalScale();
    const float wave = Maths::Sine01(SceneClock::Now(UseRealTime) * TimeMultiplier);
    targetTransform->SetLocalScale(*defaultScale * Vector3(Lerp(MinScaleMultiplier, MaxScaleMultiplier, wave), 1));
}

DESCRIBE(AnimToggleGameObject) {
    schema.Fields(FIELD(TargetGameObjects), FIELD(Speed), FIELD(VisibleThreshold), FIELD(SetActiveOnDisable));
}

void AnimToggleGameObject::OnUpdate() { SetTargetsActive(std::sin(Time::Now() * Speed) > VisibleThreshold); }

void AnimToggleGameObject::OnDisabled() {
    // Without this, disabling during the dark part of a blink would leave the targets hidden.
    if (SetActiveOnDisable) SetTargetsActive(true);
}

void AnimToggleGameObject::SetTargetsActive(bool active) {
    for (const Ref<SceneObject>& target : TargetGameObjects) {
        if (target) target->SetActive(active);
    }
}

DESCRIBE(TweenLightColor) { schema.Fields(FIELD(Color1), FIELD(Color2)); }

void TweenLightColor::OnUpdate() { GetComponent<Light>()->Colour = Lerp(Color1, Color2, Maths::Sine01(Time::Now())); }
