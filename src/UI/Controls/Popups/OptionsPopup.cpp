/*
 * Wires each option twice: its button and condition go into a list that RefreshButtons walks on
 * the menu's Opening event, and its click handler keeps its own copy of the condition to guard the
 * action.
 */
#include "UI/Controls/Popups/OptionsPopup.h"

#include "Platform/Widgets/Button.h"
#include "UI/Controls/PopupMenu.h"

DESCRIBE(OptionsPopup) {}

void OptionsPopup::OnCreated() { GetComponent<PopupMenu>()->Opening.Subscribe(*this, &OptionsPopup::RefreshButtons); }

void OptionsPopup::AddOption(Ref<Button> button, std::function<bool()> isAvailable, std::function<void()> act) {
    if (!button) return;
    options.push_back({button, isAvailable});
    button->Clicked.Subscribe(*this, [isAvailable, act = std::move(act)] {
        if (isAvailable()) act();
    });
}

void OptionsPopup::RefreshButtons() {
    for (const Option& option : options) option.Control->GetObject().SetActive(option.IsAvailable());
}
