#pragma once

#include "Platform/Widgets/Selectable.h"

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
    COMPONENT(ToggleGroup, Component)

public:
    bool AllowSwitchOff = false;  // otherwise the toggle that is on stays on until another takes over

    Ref<Toggle> GetActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;

    void SwitchOffAllBut(Ref<Toggle> kept, bool notify);

    std::vector<Ref<Toggle>> toggles;  // the enabled ones
};

// A control that is on or off: a check box, a tab or a row of a list.
class Toggle : public Selectable {
    COMPONENT(Toggle, Selectable)

public:
    Event<bool> ValueChanged;
    BoundActions OnValueChanged;
    Ref<Graphic> CheckGraphic;  // enabled while the toggle is on

    bool IsOn() const { return On; }
    // Raises ValueChanged on a change, after the group's previous toggle has gone off.
    void SetOn(bool value) { Set(value, true); }
    void SetOnWithoutNotify(bool value) { Set(value, false); }
    Ref<ToggleGroup> GetGroup() const { return Group; }
    void SetGroup(Ref<ToggleGroup> value);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool notify);
    void JoinGroup();
    void LeaveGroup();
    void ShowState();
    bool IsInGroup() const { return Group && IsActiveAndEnabled(); }

    bool On = false;
    Ref<ToggleGroup> Group;
};
