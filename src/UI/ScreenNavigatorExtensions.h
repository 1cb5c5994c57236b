/*
 * Declares the calls that open screens on behalf of game code and content. They return nothing, so
 * an answer comes back through a handler that the caller passes in, and extra inputs go in through
 * a Setup function. A handler can run long after the opening call has returned, so whatever it
 * captures must last until then. Parameters taken as plain references need an existing object,
 * while a Ref can be empty.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Enum.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

// Bare names are enough here, because these types appear behind references, Ref or shared_ptr, or
// inside function types. A caller whose setup or handler touches a screen's members must include
// that screen's header as well.
class BuildModePlacementScreen;
class BuildModeScreen;
class CargoClass;
class CargoPickerScreen;
class ChangeUnitCargoScreen;
class ComponentClass;
class ComponentTradeScreen;
class CreateBlueprintSectorsSeederSettings;
class CreateUnitVariantScreen;
struct CustomUnitVariant;
class EnterNumberScreen;
class EnterSliderIngameScreen;
class Faction;
class FactionBountyBoard;
class Fleet;
class FleetFormationStyle;
class FleetFormationStylePickerScreen;
class FleetOrder;
class FleetPickerScreen;
class FleetsScreen;
class GamePlayer;
class Mission;
class MultiCargoPickerScreen;
class NewOrderTarget;
class PatrolOrderCreatorScreen;
class ProjectileTurretClass;
class PropertyScreen;
class RenameUnitScreen;
class ScenarioInfo;
class SceneObject;
class Sector;
class SectorMapScreen;
class SectorPickerScreen;
struct SectorTarget;
class ShipBuyScreen;
class ShipTraderItemWrapper;
class SkirmishTeamSetupScreen;
class Unit;
class UnitClass;
class UnitComponentTrader;
class UnitHangar;
class UnitPickerScreen;
class UniverseMapScreen;
class WorldBlueprint;
class WorldGeneratorSettings;
class WorldSeedSettings;
struct CargoPickerItem;
// Used in an optional below, but by reference within a function type, so it can stay incomplete
// here. Code that reads or builds a result needs the definition.
struct CargoPickerResult;
struct FleetPickerItem;
struct SectorPickerItem;
struct UnitPickerItem;
// Passed by value below, which a bare declaration allows because a scoped enum is an int
// underneath unless stated otherwise. A definition with another underlying type would need the
// same type named here.
enum class EngineLaunchSource;

// A screen as a button in content names it.
enum class UIScreenType { None, OrdersScreen, ShipInfoScreen, SectorMapScreen, UniverseMapScreen, PropertyScreen };
// Must be kept in step with the enumerators above, since content refers to a screen by its name.
ENUM_NAMES(UIScreenType, None, OrdersScreen, ShipInfoScreen, SectorMapScreen, UniverseMapScreen, PropertyScreen)

// One operation for each way of opening a screen. Each makes the screen current, drops the callbacks of earlier
// openings, sets its inputs, runs the caller's setup and refreshes it. A toggle closes the screen when it is current.
// They throw when the screen has no template.
namespace ScreenNavigatorExtensions {

// Sets members of the screen that have no parameter of their own. It runs before the refresh, so
// its values are there when the contents are built. Many functions below default it to an empty
// function, which std::function refuses to call by throwing, so it has to be tested before use.
template <class Screen>
using Setup = std::function<void(Screen&)>;

// Dialogs and pickers. The flag of a callback is false when the player cancelled.
using EnterNumberConfirmedHandler = std::function<void(EnterNumberScreen&, bool, std::optional<int>)>;
using RenameConfirmedHandler = std::function<void(RenameUnitScreen&, bool, const std::string&)>;
using UnitPickedHandler = std::function<void(UnitPickerScreen&, bool, std::shared_ptr<UnitPickerItem>)>;
using FleetPickedHandler = std::function<void(FleetPickerScreen&, bool, std::shared_ptr<FleetPickerItem>)>;
using FormationPickedHandler = std::function<void(FleetFormationStylePickerScreen&, Ref<FleetFormationStyle>)>;
using ScenePickedHandler =
    std::function<void(SectorPickerScreen&, const std::vector<std::shared_ptr<SectorPickerItem>>&)>;

void ShowAdjustSafeAreaScreen(std::function<void()> callback = {});
// An empty optional means no number, which is not the same as 0, both for the initial value and in
// the handler. There, true with 0 is a confirmed zero, while false is a cancellation whatever the
// number.
void ShowEnterNumberScreen(std::optional<int> initialValue, EnterNumberConfirmedHandler callback,
                           const std::string& prompt, const Setup<EnterNumberScreen>& setup = {});
void ShowEnterSliderScreen(const Setup<EnterSliderIngameScreen>& setup);
// The current name and the initial text are both strings, as are the pattern and its message, so a
// swapped pair still compiles.
void ShowRenameScreen(const std::string& currentName, const std::string& initialText, int minCharacters,
                      int maxCharacters, RenameConfirmedHandler callback, const std::string& pattern = {},
                      const std::string& patternMessage = {});
// Leaves out the initial text. The second argument, a string or an int, selects between this
// overload and the one above.
void ShowRenameScreen(const std::string& currentName, int minCharacters, int maxCharacters,
                      RenameConfirmedHandler callback, const std::string& pattern = {},
                      const std::string& patternMessage = {});
void ShowRenameScreen(const Setup<RenameUnitScreen>& setup);
// Unlike the unit version below, this one has no default for the handler.
void ShowRenameSectorScreen(Sector& sector, RenameConfirmedHandler callback);
void ShowRenameUnitScreen(Unit& unit, RenameConfirmedHandler callback = {});  // renames by itself without a callback
// With allowNone, a handler has to be ready for a confirmed pick without an item, so it should
// test the flag first and then the pointer.
void ShowUnitPickerScreen(std::vector<Ref<Unit>> units, Ref<Sector> localSector, bool allowNone,
                          UnitPickedHandler callback, const std::string& title, bool keepInStack);
// Here the handler comes before allowNone, in ShowUnitPickerScreen after it. The two flags stand
// side by side, and the compiler does not notice when they are exchanged.
void ShowFleetPicker(const std::vector<Ref<Fleet>>& fleets, FleetPickedHandler callback, bool allowNone,
                     bool allowCreateNew, const std::string& title, bool keepInStack);
// This handler receives the style alone and has no flag for a cancellation.
void ShowFleetFormationStylePickerScreen(Ref<FleetFormationStyle> currentStyle, FormationPickedHandler callback);
void ShowMultiCargoPickerScreen(const Setup<MultiCargoPickerScreen>& setup);
// The sectors on offer come first and those already selected second; both lists have the same
// type, so the order matters. The handler receives a list even when allowMultiple is false.
void ShowUniverseSectorPicker(bool allowNone, bool allowMultiple, const std::vector<Ref<Sector>>& sectors,
                              const std::vector<Ref<Sector>>& selectedSectors, const std::string& title,
                              ScenePickedHandler callback);

// Maps and the player's views. A map that is already in the stack is left there, and a second one opens.
void ShowSectorMapScreen(Ref<Sector> sector, const Setup<SectorMapScreen>& setup = {});
void ShowSectorMapScreenShowingUnit(Unit& unit);
// Has the same parameter types as the world position version below, so the name alone tells which
// coordinates are meant.
void ShowSectorMapScreenShowingSectorPosition(Sector& sector, Vector3 sectorPosition);
void ShowSectorMapScreenShowingWorldPosition(Sector& sector, Vector3 worldPosition);
// Shows the unit where the player last saw it, or the fallback when it was never seen.
void ShowSectorMapScreenForUnitRespectingIntel(Ref<Unit> unit, Ref<Sector> fallBackSector = {},
                                               Vector3 fallBackSectorPosition = {});
void ShowSectorMapScreenWhenPilotting();
// What counts is whether the map is current, not whether it is open: when another screen covers
// it, a toggle opens a second map and leaves the first in the stack.
void ToggleSectorMapScreenWhenPilotting();
void ShowCustomUniverseMapScreen(const Setup<UniverseMapScreen>& setup = {},
                                 const Setup<UniverseMapScreen>& postRefresh = {});
// The first function runs before the refresh and postRefresh after it. Whatever a refresh would
// overwrite, or whatever needs the contents that it builds, belongs in postRefresh.
void ToggleCustomUniverseMapScreen(const Setup<UniverseMapScreen>& setup = {},
                                   const Setup<UniverseMapScreen>& postRefresh = {});
void ShowSectorPositionContextMenuScreen(const SectorTarget& sectorTarget);
void ShowUnitMainScreen();
void ShowHypersleepScreen();
// Chooses the screen by value, for buttons set up in content. The context is a general scene
// object instead of the typed inputs that the other functions take.
void ShowScreenType(UIScreenType screenType, Ref<SceneObject> screenContext);

// Menus, game set-up and god mode
void ShowPauseMenu(bool wasPaused);
void ShowOptionsScreen();
void ShowLoadGameScreen();
void ShowGameModeScreen();
void ShowSandboxSettingsScreen();
void ShowCreditsScreen();
void ShowSkirmishSetupScreen();
void ShowMessagesScreen();
void ToggleMessagesScreen();
void ShowRepairScreen();
void ShowScenariosScreen(EngineLaunchSource launchSource, bool showTutorials, bool showMissions,
                         const std::string& title);
void ShowScenariosScreen();
void ShowTutorialsScreen();
void ShowBattlesScreen();
void ShowSkirmishTeamSetupScreen(const Setup<SkirmishTeamSetupScreen>& setup);
void ShowUniverseGameTypeScreen(Ref<ScenarioInfo> scenario, Ref<WorldSeedSettings> seedSettings);
// The last argument returns another blueprint on request, so the screen need not know how one is
// made. It is kept for later calls, so it must not capture locals of the caller by reference.
void ShowUniverseBlueprintScreen(std::shared_ptr<WorldBlueprint> blueprint,
                                 Ref<WorldGeneratorSettings> generatorSettings,
                                 Ref<CreateBlueprintSectorsSeederSettings> seederSettings,
                                 std::function<std::shared_ptr<WorldBlueprint>()> regenerate);
void ShowEndGameScreen();
void ShowScratchcardScreen(Ref<Faction> faction);
void ShowGodModeScreen();
void ToggleGodModeScreen();
void ShowChangeUnitCargoScreen(Unit& unit, const Setup<ChangeUnitCargoScreen>& setup = {});
void ShowChangeSectorAppearanceScreen();

// Fleet command
void ShowOrdersScreen(Unit& unit);  // gives the ship a pilot and a fleet when it has none
void ShowOrdersScreen(Fleet& fleet);
// The handler is told nothing about the order, so a caller that needs it has to look it up. The
// two versions below start from a unit or a fleet instead of a prepared target.
void ShowNewFleetOrderScreen(std::shared_ptr<NewOrderTarget> target, std::function<void()> orderIssued, bool stack);
void ShowNewFleetOrderScreen(Unit& unit, std::function<void()> orderIssued, bool stack);
void ShowNewFleetOrderScreen(Fleet& fleet, std::function<void()> orderIssued, bool stack);
// The list is taken by value, so later changes to the caller's list do not reach the screen, but
// the fleets in it are the same objects.
void ShowFleetSettingsScreen(std::vector<Ref<Fleet>> fleets);
void ShowFleetSettingsScreen(Fleet& fleet);
void ShowFleetOrderSettingsScreen(Fleet& fleet, FleetOrder& order);
void ShowPatrolOrderCreatorScreen(const Setup<PatrolOrderCreatorScreen>& setup);
void ShowFleetCargoScreen(Fleet& fleet);
void ShowFleetsScreen(const Setup<FleetsScreen>& setup = {});
void ToggleFleetsScreen();
void ShowPropertyScreen(const Setup<PropertyScreen>& setup = {});
void TogglePropertyScreen();

// Trade
using CargoPickerFinishedHandler = std::function<void(CargoPickerScreen&, const std::optional<CargoPickerResult>&)>;
using ShipBoughtHandler = std::function<void(ShipBuyScreen&, const std::vector<Ref<Unit>>&)>;

// Both parameters have one type, so a swap compiles: the trading unit goes first and the dock
// second, as in ShowCargoTradeItemScreen.
void ShowCargoTradeScreen(Ref<Unit> currentUnit, Ref<Unit> dockUnit);
void ShowCargoTradeItemScreen(Ref<Unit> dockedUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass);
void ShowCargoTransferScreen(Ref<Unit> firstUnit, Ref<Unit> secondUnit);
// This handler has an optional in place of a flag: it is empty when there is no result, so it must
// be tested before it is read.
void ShowCargoPickerScreen(std::vector<std::shared_ptr<CargoPickerItem>> items, CargoPickerFinishedHandler callback,
                           const std::string& title, bool keepInStack, const Setup<CargoPickerScreen>& setup = {});
void ShowCargoPricesScreen(Ref<CargoClass> cargoClass);
void ShowEquipmentTradeScreen(Ref<Unit> upgradingUnit, Ref<Unit> dockUnit, Ref<UnitComponentTrader> componentTrader,
                              const Setup<ComponentTradeScreen>& setup = {});
void ShowBuySectorIntelScreen(Ref<Unit> currentLocation, Ref<GamePlayer> buyingPlayer);
void ShowBuySectorIntelConfirmScreen(const std::vector<Ref<Unit>>& units);
void ShowShipTradeScreen(Ref<Unit> dockUnit);
// The handler receives a list of units, so it should not count on exactly one.
void ShowBuyShipScreen(Ref<Unit> shipTraderUnit, std::shared_ptr<ShipTraderItemWrapper> offer,
                       ShipBoughtHandler bought = {});
void ShowSellShipScreen();

// Units and information
void ShowCargoInfoScreen(Ref<CargoClass> cargoClass);
void ShowComponentInfoScreen(Ref<ComponentClass> componentClass);
void ShowProjectilesScreen(Ref<ProjectileTurretClass> turretClass);
void ShowUnitCargoScreen(Ref<Unit> unit);
void ShowUnitComponentsScreen(Ref<Unit> unit);
void ShowShipScanScreen(Ref<Unit> unit);
void ShowUnitInfoScreen(Unit& unit);  // a container shows its cargo's page
void ShowShipInfoScreen(Ref<Unit> unit);
void ShowUnitContextMenuScreen(Ref<Unit> unit);
void ShowDockedShipsScreen(Ref<UnitHangar> hangar);
// The dock again comes second, and the compiler cannot catch an exchange.
void ShowPassengerInfoScreen(Ref<Unit> unit, Ref<Unit> dockUnit);
void ShowRequestTaxiScreen();
void ShowJobBoardScreen();
void ShowMissionsScreen();
void ShowActiveMissionScreen(Ref<Mission> mission);
void ShowBountyScreen(Ref<FactionBountyBoard> bountyBoard);
// Without an argument the reference is empty, and the caller singles out no faction.
void ShowFactionsScreen(Ref<Faction> displayedFaction = {});
void ShowFactionSettingsScreen(Ref<Faction> faction);
void ShowTransactionsScreen(Ref<Faction> faction);
void ShowTopPilotsScreen();
void ShowLogScreen();
void ToggleLogScreen();

// Building and ship variants
using BuildModeItemSelectedHandler = std::function<void(BuildModeScreen&, UnitClass&)>;

void ShowBuildModeScreen();
// The handler receives the class by reference, so it has no way to report that nothing was chosen.
void ShowCustomBuildModeScreen(BuildModeItemSelectedHandler itemSelected);
void ShowBuildModePlacementScreen(Ref<UnitClass> unitClass, const Setup<BuildModePlacementScreen>& setup = {});
void ShowManageCustomUnitVariantsScreen();
// No value and an empty list are different things: the first gives no filter, the second a filter
// that names no class.
void ShowCreateShipVariantWizard(std::optional<std::vector<Ref<UnitClass>>> unitClassFilter = {});
// The pointer shares the variant with the caller, so edits made through it show in the caller's
// object too; pass a copy when the original must stay as it is.
void ShowCreateCustomVariantScreen(std::shared_ptr<CustomUnitVariant> variant, bool isNew, const std::string& fileName,
                                   const Setup<CreateUnitVariantScreen>& setup = {});
// When this and the components version below are given the same pointer, their changes land in one
// variant.
void ShowCreateUnitVariantCargoScreen(std::shared_ptr<CustomUnitVariant> variant);
void ShowCreateUnitVariantComponentsScreen(std::shared_ptr<CustomUnitVariant> variant);

}  // namespace ScreenNavigatorExtensions
