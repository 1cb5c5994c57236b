/*
 * Counts presses on a hidden button and runs the cheat chosen by Mode when the run is long enough.
 * OnClick keeps the count and the timing, and ActivateCheat reads Mode at that moment.
 */
#include "UI/Controls/CheatButtonUI.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Platform/Widgets/Button.h"
#include "UI/ScreenBase.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/Scenarios/ScenariosUI.h"
#include "UI/UI.h"
#include "UI/UIController.h"

namespace {

void UnlockAllScenarios() {
    GameController::Instance()->IgnoreScenarioPrereqs = true;
    // Fetched before the message box opens, so the scenario screen is still the one refreshed if
    // the box changes what is current.
    const Ref<ScreenBase> screen = UI::GetNavigator().GetCurrentScreen();
    UIController::Instance()->ShowMessageBox("Scenario Prerequisites ignored");
    if (screen.Is<ScenariosUI>()) screen->Refresh();
}

}  // namespace

DESCRIBE(CheatButtonUI) { schema.Fields(FIELD(Mode)); }

void CheatButtonUI::OnCreated() {
    if (const Ref<Button> button = GetComponent<Button>())
        button->Clicked.Subscribe(*this, &CheatButtonUI::OnClick);
    else
        Log::Error("Missing button component");
}

void CheatButtonUI::OnClick() {
    constexpr int RequiredClicks = 10;
    constexpr float LongestGap = 3;
    // Each press may come up to three seconds after the one before; a longer gap makes it the
    // first of a new run.
    if (Time::Real() > lastClickTime + LongestGap) clickCount = 0;
    lastClickTime = Time::Real();
    if (++clickCount < RequiredClicks) return;
    // Another cheat needs a full new run of ten.
    clickCount = 0;
    ActivateCheat();
}

void CheatButtonUI::ActivateCheat() const {
    Log::Info("Activating Cheat: {0}", Mode);
    // Unlocking scenarios doesn't need the engine, but the credits need both it and a local
    // player.
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (Mode == CheatMode::ScenarioUnlock)
        UnlockAllScenarios();
    else if (Mode == CheatMode::HundredMillionCredits && engine && engine->GetLocalPlayer())
        engine->AddCreditsToPlayerFactionWithMsg(100'000'000, FactionTransactionType::Gift);
}
