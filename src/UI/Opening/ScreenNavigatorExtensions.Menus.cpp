/*
 * Opens the menus, the setup screens for games and scenarios, and the test tools. Many of these
 * screens need no data and are a bare Show, while others get their fields from a lambda. The
 * docked and end game screens are reached as root scenes, which replaces the usual opening helpers
 * with a direct call to the navigator. Messages, god mode and unit cargo go through MayOpen and
 * Open, and the first two also have toggles.
 */
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Label.h"
#include "Testing/GodModeUtils.h"
#include "UI/Opening/OpenScreen.h"
#include "UI/Screens/Docked/DockedScreen.h"
#include "UI/Screens/EndGame/EndGameUI.h"
#include "UI/Screens/Hypersleep/HypersleepScreen.h"
#include "UI/Screens/LoadGame/LoadGameScreen.h"
#include "UI/Screens/MainMenu/CreditsUI.h"
#include "UI/Screens/Messages/MessagesUI.h"
#include "UI/Screens/Options/OptionsScreen.h"
#include "UI/Screens/PauseMenu/PauseMenuUI.h"
#include "UI/Screens/Repair/RepairUI.h"
#include "UI/Screens/Scenarios/BattlesScreen.h"
#include "UI/Screens/Scenarios/ScenariosUI.h"
#include "UI/Screens/Scratchcard/ScratchcardScreen.h"
#include "UI/Screens/Skirmish/SkirmishSetupScreen.h"
#include "UI/Screens/Skirmish/SkirmishTeamSetupScreen.h"
#include "UI/Screens/Test/ChangeSectorAppearanceScreen.h"
#include "UI/Screens/Test/ChangeUnitCargoScreen.h"
#include "UI/Screens/Test/GodModeScreen.h"
#include "UI/Screens/UniverseSetup/GameModeScreen.h"
#include "UI/Screens/UniverseSetup/UniverseBlueprintMapScreen.h"
#include "UI/Screens/UniverseSetup/UniverseGameTypeScreen.h"
#include "UI/Screens/UniverseSetup/UniverseSandboxSettingsScreen.h"
#include "UI/UI.h"

namespace ScreenNavigatorExtensions {

// A root scene that yields no screen is an error here: ThrowIfScreenNull stops the call before
// Refresh can be reached through a null reference.
void ShowUnitMainScreen() { ThrowIfScreenNull(UI::GetNavigator().NavigateToRootScene<DockedScreen>()).Refresh(); }
void ShowEndGameScreen() { ThrowIfScreenNull(UI::GetNavigator().NavigateToRootScene<EndGameUI>()).Refresh(); }
void ShowHypersleepScreen() { Show<HypersleepScreen>(); }
void ShowRepairScreen() { Show<RepairUI>(); }
void ShowBattlesScreen() { Show<BattlesScreen>(); }
void ShowSkirmishTeamSetupScreen(const Setup<SkirmishTeamSetupScreen>& setup) { Show(setup); }

void ShowScreenType(UIScreenType screenType, Ref<SceneObject> screenContext) {
    // Only the orders screen can be asked for by type, and other types are logged and ignored. A
    // null context, or one without a Unit component, also opens nothing.
    if (screenType != UIScreenType::OrdersScreen)
        return Log::Info("Unable to show screen type: {0}. Not implemented", screenType);
    if (const Ref<Unit> unit = screenContext ? screenContext->GetComponent<Unit>() : nullptr) ShowOrdersScreen(*unit);
}

// Takes the pause state from before the menu as an argument, because opening the menu overwrites
// that state in the engine. The screen keeps it in wasPaused.
void ShowPauseMenu(bool wasPaused) {
    Show<PauseMenuUI>([&](auto& screen) {
        screen.wasPaused = wasPaused;
        // Pausing is part of the setup, so the engine is paused when the setup runs and not merely
        // because the menu was requested.
        EngineKVO::Instance()->SetIsPaused(true);
    });
}

void ShowCreditsScreen() { Show<CreditsUI>(); }
void ShowOptionsScreen() { Show<OptionsScreen>(); }
void ShowGameModeScreen() { Show<GameModeScreen>(); }
void ShowLoadGameScreen() { Show<LoadGameScreen>(); }
void ShowSkirmishSetupScreen() { Show<SkirmishSetupScreen>(); }
void ShowSandboxSettingsScreen() { Show<UniverseSandboxSettingsScreen>(); }

void ShowMessagesScreen() {
    // Passing the function itself is enough for a repeat, as there are no arguments to carry
    // along.
    if (MayOpen<MessagesUI>(ShowMessagesScreen)) Open<MessagesUI>();
}

void ToggleMessagesScreen() {
    if (!TryClose<MessagesUI>()) ShowMessagesScreen();
}

void ShowScenariosScreen(EngineLaunchSource launchSource, bool showTutorials, bool showMissions,
                         const std::string& title) {
    // One screen serves both scenarios and tutorials. The kinds listed, the launch origin and the
    // title are what tell the two uses apart, so they are set together on each opening.
    Show<ScenariosUI>([&](auto& screen) {
        screen.SetListedKinds(showTutorials, showMissions);
        screen.LaunchOrigin = launchSource;
        // The label is optional, and a screen without one keeps working untitled.
        if (screen.TitleText) screen.TitleText->SetText(title);
    });
}

void ShowScenariosScreen() { ShowScenariosScreen(EngineLaunchSource::ScenariosUI, false, true, "Scenarios"); }
void ShowTutorialsScreen() { ShowScenariosScreen(EngineLaunchSource::TutorialsUI, true, false, "Tutorials"); }

void ShowUniverseGameTypeScreen(Ref<ScenarioInfo> scenario, Ref<WorldSeedSettings> seedSettings) {
    Show<UniverseGameTypeScreen>([&](auto& screen) { screen.SetUniverseScenarioData(scenario, seedSettings); });
}

void ShowUniverseBlueprintScreen(std::shared_ptr<WorldBlueprint> blueprint,
                                 Ref<WorldGeneratorSettings> generatorSettings,
                                 Ref<CreateBlueprintSectorsSeederSettings> seederSettings,
                                 std::function<std::shared_ptr<WorldBlueprint>()> regenerate) {
    // The blueprint and the regenerate callback are moved into the screen, so this function's own
    // copies must not be used after the setup has run.
    Show<UniverseBlueprintMapScreen>([&](auto& screen) {
        screen.worldBlueprint = std::move(blueprint);
        screen.worldGeneratorSettings = generatorSettings;
        screen.createBlueprintSectorsSeederSettings = seederSettings;
        screen.RegenerateCallback = std::move(regenerate);
    });
}

void ShowScratchcardScreen(Ref<Faction> faction) {
    Show<ScratchcardScreen>([&](auto& screen) { screen.faction = faction; });
}

void ShowGodModeScreen() {
    // This runs before MayOpen is asked, so it takes place even when the screen does not open, and
    // again if the request is repeated.
    GodModeUtils::OnGodModeActionExecuted();
    if (MayOpen<GodModeScreen>(ShowGodModeScreen)) Open<GodModeScreen>();
}

void ToggleGodModeScreen() {
    if (!TryClose<GodModeScreen>()) ShowGodModeScreen();
}

void ShowChangeUnitCargoScreen(Unit& unit, const Setup<ChangeUnitCargoScreen>& setup) {
    // The check comes before anything is opened, so a unit without a cargo bay leaves the current
    // screen as it is.
    if (!unit.GetCargoBayComponent())
        return Log::Error("Cannot modify cargo for this unit as it doesn't have a cargo bay");
    // Holds a Ref and not the C++ reference, since the function may run after this call has
    // returned. The unit may be gone by then, which is why it is tested again before use.
    const auto goOn = [unit = Ref<Unit>(unit)] {
        if (unit) ShowChangeUnitCargoScreen(*unit, {});
    };
    if (!MayOpen<ChangeUnitCargoScreen>(setup ? std::function<void()>{} : goOn)) return;
    auto& screen = Open<ChangeUnitCargoScreen>();
    // The unit is stored before the setup and the refresh, so both can rely on it.
    screen.unit = unit;
    SetUpAndRefresh(screen, setup);
}

void ShowChangeSectorAppearanceScreen() { Show<ChangeSectorAppearanceScreen>(); }

}  // namespace ScreenNavigatorExtensions
