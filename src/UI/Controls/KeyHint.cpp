/*
 * Compares the input mode with the graphics on its object at each refresh and switches just those
 * that differ, leaving the object itself active.
 */
#include "UI/Controls/KeyHint.h"

#include "Platform/Widgets/Graphic.h"
#include "UI/UI.h"

DESCRIBE(KeyHint) {}

void KeyHint::Refresh() {
    const bool shown = !UI::IsTouchInputEnabled();
    for (const Ref<Graphic>& graphic : GetComponents<Graphic>())
        if (graphic->IsEnabled() != shown) graphic->SetEnabled(shown);
}
