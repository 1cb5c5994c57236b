/*
 * Carries out the delayed and triggered removals, mostly by comparing the game's clock with a
 * deadline or by polling for a condition on each update.
 */
#include "Engine/FX/Behaviours/TimedDestruction.h"

#include "Engine/Core/EngineKVO.h"
#include "Math/Random.h"
#include "Platform/Input/Input.h"

DESCRIBE(TimedDestruction) { schema.Fields(FIELD(Timeout), FIELD(DetachChildren)).Actions(ACTION(DestroyNow)); }
DESCRIBE(TimedDeactivator) { schema.Fields(FIELD(MinTime), FIELD(MaxTime)); }
DESCRIBE(DestroyObject) {}
DESCRIBE(DestroyOnEngineLoad) {}
DESCRIBE(DestroyOnScreenTouch) {}

void TimedDestruction::DestroyNow() {
    if (DetachChildren) {
        // Loops over a copy of the child list, because unparenting a child changes the original.
        for (const Ref<SceneObject>& child : std::vector(GetObject().GetChildren())) child->SetParent({});
    }
    Destroy(GetObject());
}

void TimedDestruction::OnUpdate() {
    if (Time::Now() >= destroyTime) DestroyNow();
}

// A new delay is drawn on each enabling, so an object that is used again gets a full wait.
void TimedDeactivator::OnEnabled() { deactivateTime = Time::Now() + Random::Range(MinTime, MaxTime); }

void TimedDeactivator::OnUpdate() {
    if (Time::Now() > deactivateTime) GetObject().SetActive(false);
}

void DestroyOnEngineLoad::OnUpdate() {
    // The engine may not exist yet, so this tries on each update until it does; the flag then
    // prevents a second subscription.
    if (isSubscribed || !EngineKVO::Instance()) return;
    isSubscribed = true;
    EngineKVO::Instance()->WorldLoaded.Subscribe(*this, [this](EngineKVO&) { Destroy(GetObject()); });
}

void DestroyOnScreenTouch::OnUpdate() {
    if (Input::IsMouseButtonHeld(MouseButton::Left) || Input::GetTouchCount() > 0) Destroy(GetObject());
}
