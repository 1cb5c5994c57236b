/*
 * Counts clicks on its button and, when enough follow one another closely, activates the target
 * objects and clears the count.
 */
#include "UI/Controls/CheatButtonGameObjectActivator.h"

#include "Platform/Widgets/Button.h"

DESCRIBE(CheatButtonGameObjectActivator) {
    schema.Fields(FIELD(TargetGameObjects), FIELD(RequiredClicks), FIELD(ResetSeconds), FIELD(FireAndDisable))
        .Actions(ACTION(ResetClicks));
}

void CheatButtonGameObjectActivator::OnCreated() {
    const Ref<Button> button = GetComponent<Button>();
    if (!button) return Log::Error("Missing button component");
    button->Clicked.Subscribe(*this, &CheatButtonGameObjectActivator::OnClick);
}

void CheatButtonGameObjectActivator::OnClick() {
    // After a run with FireAndDisable set, this turns further clicks away.
    if (!IsEnabled()) return;
    // The pause is measured from the previous click, not the first: by default seven clicks may
    // take up to six seconds.
    if (Time::Real() > lastClickTime + ResetSeconds) ResetClicks();
    lastClickTime = Time::Real();
    if (++clickCount < RequiredClicks) return;
    Fire();
    if (FireAndDisable) SetEnabled(false);
}

void CheatButtonGameObjectActivator::Fire() {
    for (const Ref<SceneObject>& target : TargetGameObjects) {
        if (target) target->SetActive(true);
    }
    ResetClicks();
}
