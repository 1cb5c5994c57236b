#pragma once

#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/Graphic.h"

// What a control's graphic is multiplied by in each state. Values above 1 brighten it.
struct ControlColours {
    RECORD(ControlColours);

    Colour Normal{1, 1, 1, 1};
    Colour Highlighted{1.3f, 1.3f, 1.3f, 1};
    Colour Pressed{1.7f, 1.7f, 1.7f, 1};
    Colour Selected{1, 1, 1, 1};
    Colour Disabled{0.8f, 0.8f, 0.8f, 1};
    float Multiplier = 1;
    float FadeDuration = 0.08f;  // real seconds
};

// The base of the controls: it takes pointers in its whole rectangle and shows its state as a tint.
class Selectable : public Component, public PressHandler, public SelectHandler {
    COMPONENT(Selectable, Component)

public:
    ControlColours Colours;
    Ref<Graphic> TargetGraphic;  // the first graphic of the object when none

    // The control's own switch. When it is off, the control and its children are drawn faint.
    bool IsInteractable() const { return Interactable; }
    void SetInteractable(bool value) { Interactable = value; }
    // Enabled, active and interactable, and in no locked group.
    bool CanInteract() const;
    bool IsPressed() const { return isPressed; }

    Ref<Graphic> GetTintedGraphic() const;
    Colour GetTint() const;

    void OnPointerEnter() override { isHovered = true; }
    void OnPointerExit() override { isHovered = false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { isPressed = false; }

protected:
    bool IsOperatedBy(const PointerEvent& event) const { return event.Source.IsPrimary() && CanInteract(); }
    void OnDisabled() override;

private:
    const Colour& GetStateColour() const;

    bool Interactable = true;
    bool isHovered = false;
    bool isPressed = false;
    mutable Colour shownTint;
    mutable std::optional<float> shownTime;
};
