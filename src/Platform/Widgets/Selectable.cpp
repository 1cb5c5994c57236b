/*
 * A control's tint is worked out when it is asked for: pointer events set flags, GetStateColour
 * picks the colour by a fixed precedence, and GetTint eases the last shown colour towards it.
 */
#include "Platform/Widgets/Selectable.h"

#include "Platform/Widgets/Canvas.h"

DESCRIBE_RECORD(ControlColours) {
    schema.Fields(FIELD(Normal), FIELD(Highlighted), FIELD(Pressed), FIELD(Selected), FIELD(Disabled),
                  FIELD(Multiplier), FIELD(FadeDuration));
}

DESCRIBE(Selectable) {
    schema.Fields(FIELD(Interactable), FIELD(Colours), FIELD(TargetGraphic)).Actions(ACTION(SetInteractable));
}

bool Selectable::CanInteract() const {
    return Interactable && IsActiveAndEnabled() && CanvasGroup::AllowInteraction(GetObject());
}

Ref<Graphic> Selectable::GetTintedGraphic() const { return TargetGraphic ? TargetGraphic : GetComponent<Graphic>(); }

// The control's own switch comes first, then pressed, hovered and selected. A press therefore
// outlasts the pointer's leaving, and a locked group only takes away the highlight.
const Colour& Selectable::GetStateColour() const {
    if (!Interactable) return Colours.Disabled;
    if (isPressed) return Colours.Pressed;
    if (isHovered && CanInteract()) return Colours.Highlighted;
    return EventSystem::GetSelectedObject() == GetObject() ? Colours.Selected : Colours.Normal;
}

// The fade advances when the tint is asked for, so controls cost nothing while they are not drawn.
Colour Selectable::GetTint() const {
    const Colour target = GetStateColour() * Colours.Multiplier;
    const bool fades = shownTime && Colours.FadeDuration > 0;
    // The first call shows the target at once. Later, with a FadeDuration of 0.08, a call after
    // 0.01 s covers a quarter of the remaining difference.
    shownTint = fades ? Lerp(shownTint, target, 2 * (Time::Real() - *shownTime) / Colours.FadeDuration) : target;
    shownTime = Time::Real();
    return shownTint;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!IsOperatedBy(event)) return;
    isPressed = true;
    EventSystem::SetSelectedObject(GetObject());
}

// Otherwise a control disabled under the pointer could come back still lit.
void Selectable::OnDisabled() { isHovered = isPressed = false; }
