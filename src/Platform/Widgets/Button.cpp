/*
 * A primary click runs the bound actions and then raises Clicked, or raises Refused if the active
 * button cannot be used.
 */
#include "Platform/Widgets/Button.h"

DESCRIBE(Button) { schema.Fields(FIELD(OnClick)).Actions(ACTION(Click)); }

void Button::Click() {
    if (!CanInteract()) return;
    OnClick.Invoke(*this);
    Clicked();
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (!event.Source.IsPrimary()) return;
    if (CanInteract())
        Click();
    else if (GetObject().IsActive())
        Refused();
}
