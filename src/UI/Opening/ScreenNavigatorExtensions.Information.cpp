/*
 * Opens the screens that show information: cargo, components, units, passengers, missions,
 * factions and the log. Most functions hand Show a lambda that stores the subject in the screen.
 * Those for the missions list, the active mission and the factions list call MayOpen first and
 * give it a function that repeats the request, then call Open and do their own filling and
 * refreshing. The order of those later steps matters, since the refresh works on what has been
 * stored by then.
 */
#include "Common/Factions/FactionType.h"
#include "Common/Units/UnitType.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Units/Unit.h"
#include "UI/Opening/OpenScreen.h"
#include "UI/Screens/Cargo/CargoInfoScreen.h"
#include "UI/Screens/Cargo/UnitCargoScreen.h"
#include "UI/Screens/Equipment/CompatibleProjectilesScreen.h"
#include "UI/Screens/Equipment/ComponentInfoUI.h"
#include "UI/Screens/Equipment/UnitComponentsScreen.h"
#include "UI/Screens/Factions/FactionSettingsScreen.h"
#include "UI/Screens/Factions/FactionTransactionsScreen.h"
#include "UI/Screens/Factions/FactionsScreen.h"
#include "UI/Screens/Factions/TopPilotsScreen.h"
#include "UI/Screens/Log/LogScreen.h"
#include "UI/Screens/Missions/BountyScreen.h"
#include "UI/Screens/Missions/JobBoardScreen.h"
#include "UI/Screens/Missions/MissionScreen.h"
#include "UI/Screens/Missions/MissionsScreen.h"
#include "UI/Screens/Passengers/PassengersScreen.h"
#include "UI/Screens/Passengers/RequestTaxiScreen.h"
#include "UI/Screens/UnitInfo/DockedShipsScreen.h"
#include "UI/Screens/UnitInfo/ShipScanScreen.h"
#include "UI/Screens/UnitInfo/UnitContextMenuScreen.h"
#include "UI/Screens/UnitInfo/UnitInfoScreen.h"

namespace ScreenNavigatorExtensions {

void ShowCargoInfoScreen(Ref<CargoClass> cargoClass) {
    Show<CargoInfoScreen>([&](auto& screen) { screen.cargoClass = cargoClass; });
}

void ShowComponentInfoScreen(Ref<ComponentClass> componentClass) {
    Show<ComponentInfoUI>([&](auto& screen) { screen.CurrentComponentClass = componentClass; });
}

void ShowProjectilesScreen(Ref<ProjectileTurretClass> turretClass) {
    Show<CompatibleProjectilesScreen>([&](auto& screen) { screen.turretClass = turretClass; });
}

void ShowUnitCargoScreen(Ref<Unit> unit) {
    Show<UnitCargoScreen>([&](auto& screen) {
        screen.sourceUnit = unit;
        screen.NavigateBackWhenUnitInvaild = true;
    });
}

void ShowUnitComponentsScreen(Ref<Unit> unit) {
    Show<UnitComponentsScreen>([&](auto& screen) { screen.unit = unit; });
}

void ShowShipScanScreen(Ref<Unit> unit) {
    Show<ShipScanScreen>([&](auto& screen) { screen.unit = unit; });
}

void ShowShipInfoScreen(Ref<Unit> unit) {
    Show<UnitInfoScreen>([&](auto& screen) { screen.unit = unit; });
}

void ShowUnitInfoScreen(Unit& unit) {
    // Cargo units are described by their cargo class and other units by the unit screen. A cargo
    // unit that lacks the component or the class opens nothing.
    if (unit.GetUnitType() != UnitType::Cargo) return ShowShipInfoScreen(unit);
    if (unit.CargoComponent && unit.CargoComponent->GetCargoClass())
        ShowCargoInfoScreen(unit.CargoComponent->GetCargoClass());
}

void ShowUnitContextMenuScreen(Ref<Unit> unit) {
    Show<UnitContextMenuScreen>([&](auto& screen) { screen.unit = unit; });
}

void ShowDockedShipsScreen(Ref<UnitHangar> hangar) {
    Show<DockedShipsScreen>([&](auto& screen) {
        // The hangar goes in through a setter, unlike the plain fields of the neighbouring
        // screens, so keep the call if this is reshaped into an assignment.
        screen.SetHangar(hangar);
        screen.NavigateBackWhenUnitInvaild = true;
    });
}

void ShowPassengerInfoScreen(Ref<Unit> unit, Ref<Unit> dockUnit) {
    Show<PassengersScreen>([&](auto& screen) {
        screen.CurrentUnit = unit;
        screen.DockUnit = dockUnit;
    });
}

void ShowRequestTaxiScreen() { Show<RequestTaxiScreen>(); }
void ShowJobBoardScreen() { Show<JobBoardScreen>(); }
void ShowMissionsScreen() {
    // The function has no arguments to keep, so it can serve as its own repeat function.
    if (MayOpen<MissionsScreen>(ShowMissionsScreen)) Open<MissionsScreen>();
}
void ShowTopPilotsScreen() { Show<TopPilotsScreen>(); }
void ShowLogScreen() { Show<LogScreen>(); }

void ToggleLogScreen() {
    // The log opens only when there was none to close, so one key or button can serve both ways.
    if (!TryClose<LogScreen>()) ShowLogScreen();
}

void ShowActiveMissionScreen(Ref<Mission> mission) {
    // The mission is captured by value, so the repeat function holds its own reference after this
    // call has returned.
    if (!MayOpen<MissionScreen>([mission] { ShowActiveMissionScreen(mission); })) return;
    auto& screen = Open<MissionScreen>();
    screen.mission = mission;
    // Both refreshes come after the mission is stored, because the screen reads its subject from
    // that field.
    screen.Refresh();
    screen.RefreshMissionStateChangeTime();
}

void ShowBountyScreen(Ref<FactionBountyBoard> bountyBoard) {
    Show<BountyScreen>([&](auto& screen) { screen.BountyBoard = bountyBoard; });
}

// Shows the factions list, with one faction selected if it is given. A null faction is allowed: it
// switches all three filters off, and nothing is selected or scrolled to.
void ShowFactionsScreen(Ref<Faction> displayedFaction) {
    if (!MayOpen<FactionsScreen>([displayedFaction] { ShowFactionsScreen(displayedFaction); })) return;
    auto& screen = Open<FactionsScreen>();
    // Each filter is switched on only if the faction needs it to be listed. A bandit faction that
    // is neither minor nor a freelancer gives false, true, false. The filters are set before
    // Refresh so that the list can contain the faction by the time it is selected.
    screen.SetShowMinorFactions(displayedFaction && displayedFaction->IsMinor());
    screen.SetShowBandits(displayedFaction && displayedFaction->factionType == FactionType::Bandit);
    screen.SetShowFreelancers(displayedFaction && displayedFaction->IsFreelancer());
    screen.Refresh();
    if (displayedFaction) {
        screen.ItemList->SetFirstSelectedItem(displayedFaction);
        // Scrolling follows the selection because it moves to whatever is selected at that moment.
        screen.ItemList->ScrollToSelected();
    }
    screen.Init();
}

void ShowFactionSettingsScreen(Ref<Faction> faction) {
    Show<FactionSettingsScreen>([&](auto& screen) { screen.faction = faction; });
}

void ShowTransactionsScreen(Ref<Faction> faction) {
    Show<FactionTransactionsScreen>([&](auto& screen) { screen.faction = faction; });
}

}  // namespace ScreenNavigatorExtensions
