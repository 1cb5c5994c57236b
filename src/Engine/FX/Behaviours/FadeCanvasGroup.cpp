/*
 * Raises a canvas group's alpha from zero to one on the chosen clock, then moves to Displaying,
 * after which updates leave the alpha alone.
 */
#include "Engine/FX/Behaviours/FadeCanvasGroup.h"

#include "Engine/FX/Behaviours/SceneClock.h"
#include "Platform/Widgets/Canvas.h"

DESCRIBE(FadeCanvasGroup) { schema.Fields(FIELD(FadeInTime), FIELD(UseRealTime)); }

void FadeCanvasGroup::OnCreated() {
    canvasGroup = GetComponent<CanvasGroup>();
    canvasGroup->SetAlpha(0);
}

void FadeCanvasGroup::OnUpdate() {
    if (state != FadeCanvasGroupState::In) return;
    canvasGroup->SetAlpha(canvasGroup->GetAlpha() + SceneClock::Delta(UseRealTime) / FadeInTime);
    if (canvasGroup->GetAlpha() >= 1) state = FadeCanvasGroupState::Displaying;
}
