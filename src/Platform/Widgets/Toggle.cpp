/*
 * Each change of state goes through Toggle::Set, which asks the group to switch the others off,
 * and that calls Set on them in turn. A group lists its toggles only while they are enabled: they
 * join in OnEnabled and leave in OnDisabled.
 */
#include "Platform/Widgets/Toggle.h"

#include <algorithm>

DESCRIBE(ToggleGroup) { schema.Fields(FIELD(AllowSwitchOff)); }
DESCRIBE(Toggle) {
    schema.Fields(FIELD(On), FIELD(Group), FIELD(CheckGraphic), FIELD(OnValueChanged)).Actions(ACTION(SetOn));
}

Ref<Toggle> ToggleGroup::GetActiveToggle() const {
    const auto active = std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    return active != toggles.end() ? *active : nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Without this permission, the last toggle to go off would find none active and turn itself on
    // again.
    const bool allowed = std::exchange(AllowSwitchOff, true);
    SwitchOffAllBut({}, notify);
    AllowSwitchOff = allowed;
}

void ToggleGroup::SwitchOffAllBut(Ref<Toggle> kept, bool notify) {
    // Goes through a copy, because listeners that Set calls may make toggles join or leave.
    for (const Ref<Toggle>& toggle : std::vector(toggles))
        if (toggle && toggle != kept) toggle->Set(false, notify);
}

void Toggle::SetGroup(Ref<ToggleGroup> value) {
    // Must come before Group is replaced, as it takes the toggle off the old group's list.
    LeaveGroup();
    Group = value;
    JoinGroup();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (IsOperatedBy(event)) SetOn(!On);
}

void Toggle::OnEnabled() {
    JoinGroup();
    ShowState();
}

void Toggle::OnDisabled() {
    Selectable::OnDisabled();
    LeaveGroup();
}

void Toggle::Set(bool value, bool notify) {
    if (On == value) return;
    // Set before the others go off, so that they find an active toggle and do not hold themselves
    // on.
    On = value;
    if (IsInGroup()) {
        // A toggle that its group holds on still reports, so that tapping the chosen row again picks it.
        if (!Group->AllowSwitchOff && !Group->GetActiveToggle()) On = true;
        if (On) Group->SwitchOffAllBut(this, notify);
        On = On || value;  // a listener of the previous toggle may have switched this one off meanwhile
    }
    ShowState();
    if (!notify) return;
    // Both kinds of listener get the same value, even if the first changes the toggle.
    const bool reported = On;
    OnValueChanged.Invoke(*this, reported);
    ValueChanged(reported);
}

void Toggle::ShowState() {
    if (CheckGraphic) CheckGraphic->SetEnabled(On);
}

void Toggle::JoinGroup() {
    if (!IsInGroup()) return;
    Group->toggles.push_back(this);
    // A toggle that joins while on takes over from the one that was on, which reports its change.
    if (On) Group->SwitchOffAllBut(this, true);
}

void Toggle::LeaveGroup() {
    if (Group) std::erase(Group->toggles, this);
}
