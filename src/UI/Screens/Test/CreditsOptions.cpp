/*
 * Builds god mode's credits buttons and carries out their clicks, beside three small components
 * that each give one button a fixed action. CreditsOptions creates its buttons once from
 * CreditValues, and each remembers its operation and amount. The faction is looked up at the
 * click, so a button acts on the current choice of target. Changes go through the faction's
 * transactions as gifts, and the message reports what really changed.
 */
#include "UI/Screens/Test/CreditsOptions.h"

#include <cstdlib>
#include <stdexcept>

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Toggle.h"
#include "Testing/TestHelper.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/Screens/Test/GodModeMessages.h"

DESCRIBE(CreditsOptions) {
    schema.Fields(FIELD(CreditValues), REQUIRED(ButtonsTransform), REQUIRED(ButtonPrefab),
                  FIELD(FactionTargetPlayerToggle), FIELD(FactionTargetCurrentTargetToggle));
}
DESCRIBE(ButtonChangeCredits) { schema.Fields(FIELD(Change)); }
DESCRIBE(ButtonSetCredits) { schema.Fields(FIELD(Credits)); }
DESCRIBE(ButtonForceWinScenario) {}

// A missing toggle counts as the player's faction. SpecificFaction is not returned here.
FactionTarget CreditsOptions::GetFactionTarget() const {
    return FactionTargetCurrentTargetToggle && FactionTargetCurrentTargetToggle->IsOn()
               ? FactionTarget::CurrentTargetFaction
               : FactionTarget::PlayerFaction;
}

// Has two ways to fail: it throws when the HUD's target has no faction, and returns null when
// there is no engine. ButtonClick handles both.
Ref<Faction> CreditsOptions::GetFaction() const {
    if (GetFactionTarget() == FactionTarget::CurrentTargetFaction) {
        const Ref<Faction> faction = GodModeMessages::GetHudTargetFaction();
        if (!faction) throw std::runtime_error("No current target faction");
        return faction;
    }
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetLocalFaction() : Ref<Faction>();
}

void CreditsOptions::ApplyToFaction(TestCreditsOperation operation, int creditsValue, Faction& faction) {
    const int before = faction.GetCredits();
    switch (operation) {
        case TestCreditsOperation::Add: faction.ApplyTransaction(creditsValue, FactionTransactionType::Gift); break;
        case TestCreditsOperation::Remove: faction.ApplyTransaction(-creditsValue, FactionTransactionType::Gift); break;
        case TestCreditsOperation::Set:
            // Setting is done as a transaction for the difference: from 1,200 to 500 it applies
            // -700.
            faction.ApplyTransaction(creditsValue - before, FactionTransactionType::Gift);
            break;
    }
    const int after = faction.GetCredits();
    if (after == before) return;
    // Widened before subtracting, because two int balances can lie further apart than an int can
    // hold, such as 2,000,000,000 and -2,000,000,000.
    const int64_t change = int64_t{after} - before;
    GodModeMessages::Show(Format("{0:N0} credits {1} faction {2}", std::llabs(change),
                                 change > 0 ? "added to" : "removed from", faction.GetLongNameElseShort()));
}

std::string CreditsOptions::GetCaption(TestCreditsOperation operation, int amount) {
    if (operation == TestCreditsOperation::Set && amount == 0) return "Remove All";
    return Format("{0} {1:N0}", operation, amount);
}

void CreditsOptions::OnCreated() { CreateButtons(); }

// With the target's faction chosen, the buttons wait for a target that has one.
void CreditsOptions::OnUpdate() {
    const bool usable =
        GetFactionTarget() != FactionTarget::CurrentTargetFaction || GodModeMessages::GetHudTargetFaction();
    for (const Ref<Button>& button : buttons)
        if (button) button->SetInteractable(usable);
}

// With CreditValues of 100 and 1000 this makes seven buttons: Remove All first, then two each for
// adding, removing and setting.
void CreditsOptions::CreateButtons() {
    CreateButton(TestCreditsOperation::Set, 0);
    for (const TestCreditsOperation operation :
         {TestCreditsOperation::Add, TestCreditsOperation::Remove, TestCreditsOperation::Set})
        for (const int amount : CreditValues) CreateButton(operation, amount);
}

void CreditsOptions::CreateButton(TestCreditsOperation operation, int amount) {
    const Ref<Button> button = Instantiate(*ButtonPrefab, ButtonsTransform);
    button->GetObject().SetLocalScale({1, 1, 1});
    ButtonExtensions::SetText(*button, GetCaption(operation, amount));
    buttons.push_back(button);
    // Operation and amount are captured by value, since the parameters are gone by the time of a
    // click.
    button->Clicked.Subscribe(*this, [this, operation, amount] { ButtonClick(operation, amount); });
}

// The target can vanish between the last update and the click, so the exception is caught here and
// logged; a null faction shows an error message instead.
void CreditsOptions::ButtonClick(TestCreditsOperation operation, int amount) {
    Ref<Faction> faction;
    try {
        faction = GetFaction();
    } catch (const std::exception& error) {
        return Log::Error("{0}", error.what());
    }
    if (!faction) return GodModeMessages::ShowError("Unable to apply credits change");
    ApplyToFaction(operation, amount, *faction);
}

void ButtonChangeCredits::OnCreated() {
    button = GetComponent<Button>();
    button->Clicked.Subscribe(*this, &ButtonChangeCredits::Click);
}

// Does nothing without a local player. Change is read at the click, so a value set after creation
// still counts.
void ButtonChangeCredits::Click() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (engine && engine->GetLocalPlayer())
        engine->AddCreditsToPlayerFactionWithMsg(Change, FactionTransactionType::Gift);
}

void ButtonSetCredits::OnCreated() {
    button = GetComponent<Button>();
    button->Clicked.Subscribe(*this, &ButtonSetCredits::Click);
}

void ButtonSetCredits::Click() { TestHelper::SetCredits(Credits); }

void ButtonForceWinScenario::OnCreated() {
    button = GetComponent<Button>();
    button->Clicked.Subscribe(*this, [] { TestHelper::ForceWinScenario(); });
}
