/*
 * Shows one faction on a button and opens the factions screen on it when clicked. SetFaction
 * stores the faction and redraws at once. Refresh sets text, colour and visibility, then ends in
 * RefreshIsInteractable, which also runs on updates so that a faction that stops being valid in
 * game disables the button without a full redraw.
 */
#include "UI/Screens/Factions/FactionContextButton.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"

DESCRIBE(FactionContextButton) {
    schema.Fields(REQUIRED(Button), FIELD(ShortName), FIELD(Interactable), FIELD(HideWhenNoFactionMode))
        .Actions(ACTION(ButtonClick));
}

void FactionContextButton::OnCreated() {
    if (!Button) return;
    Button->Clicked.Subscribe(*this, &Self::ButtonClick);
    // The search includes inactive objects, so a label that starts switched off is still found. It
    // can come back null, which is why Refresh tests it.
    label = Button->GetObject().GetComponentInChildren<Label>(Inactive::Include);
}

void FactionContextButton::SetFaction(Ref<::Faction> value) {
    Faction = value;
    Refresh();
}

void FactionContextButton::Refresh() {
    if (!Button) {
        Log::Error("{0}: Missing button", GetObject());
        return;
    }
    const EngineKVO& engine = *EngineKVO::Instance();
    if (Faction) {
        Button->GetObject().SetActive(true);
        Button->SetInteractable(true);
        if (label) {
            label->SetText(FactionExtensions::GetDescriptiveFactionNameIncludingPilotName(*Faction, ShortName));
            label->SetColour(engine.GetFactionHostilityColorForPlayerTarget(Faction));
        }
    } else if (HideWhenNoFactionMode == FactionContextButtonNoFactionMode::ShowNoFactionText) {
        if (label) {
            label->SetText("[None]");
            label->SetColour(engine.GetAttitudeNeutralColor());
        }
        Button->SetInteractable(false);
    } else {
        Button->GetObject().SetActive(false);
    }
    // Runs last because it overrides the interactable state set above: a faction that is set but
    // not valid in game still ends up disabled.
    RefreshIsInteractable();
}

void FactionContextButton::RefreshIsInteractable() {
    if (Button && Button->GetObject().IsActive())
        Button->SetInteractable(Interactable && Faction && Faction->IsValidInGame());
}

void FactionContextButton::ButtonClick() {
    // Tests validity again, since the faction may have changed after the last update enabled the
    // button.
    if (Faction && Faction->IsValidInGame()) ScreenNavigatorExtensions::ShowFactionsScreen(Faction);
}
