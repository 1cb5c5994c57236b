#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "Engine/Application/GameController.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineExtensions.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Intel/IntelHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Content/Content.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Rendering/Window.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/CanvasWalk.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/BootedTest.h"
#include "Support/FingerReach.h"
#include "Support/SceneTest.h"
#include "Testing/MovePlayer/MovePlayerTestUtils.h"
#include "UI/MessageBoxTypes.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/ScreenScaler.h"
#include "UI/Screens/CargoTrade/CargoTradeScreen.h"
#include "UI/Screens/Dialog/DialogController.h"
#include "UI/Screens/Docked/DockUIHeader.h"
#include "UI/Screens/EndGame/UIWinScreen.h"
#include "UI/Screens/Entry/EnterSliderIngameScreen.h"
#include "UI/Screens/MessageBox/MessageBoxScreen.h"
#include "UI/Screens/Orders/PatrolOrderCreatorScreen.h"
#include "UI/Screens/Pickers/MultiCargoPickerScreen.h"
#include "UI/Screens/Scenarios/ScenarioUI.h"
#include "UI/Screens/ShipTrade/ShipTradeScreen.h"
#include "UI/Screens/Variants/CreateUnitVariantScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

namespace Screens = ScreenNavigatorExtensions;

// The size that VELTRANE_SCREEN_SIZE gives ("800x600"), else 1280x720.
void SetScreenSizeToTakePicturesAt() {
    int width = 1280, height = 720;
    if (const char* size = std::getenv("VELTRANE_SCREEN_SIZE");
        size && std::sscanf(size, "%5dx%5d", &width, &height) != 2)
        width = 1280, height = 720;
    Screen::SetSize(width, height);
}

// The texts that a panel cuts off at one side, as a figure pushed out of the end of its row is; a row scrolled out of a
// list's sight, or a name at the edge of a map that the player drags, is not cut off.
std::vector<std::string> TextsCutOffAtTheirSide() {
    std::vector<std::string> cut;
    WidgetRect::InvalidateLayout();
    for (const Ref<Canvas>& canvas : Canvas::GetVisible()) {
        if (WidgetRect::Of(*canvas).GetRootCanvas()->Space == CanvasSpace::World) continue;
        WalkCanvas(*canvas, [&](const PlacedWidget& widget) {
            const Ref<Label> label = widget.Object->GetComponent<Label>();
            if (widget.Opacity < 0.05f || !label || !label->IsEnabled() || label->GetPlainText().empty()) return;
            const Ref<ScrollView> view = widget.Object->GetComponentInParent<ScrollView>();
            if (view && view->Horizontal) return;
            const Rect whole = widget.ToScreen.GetBounds(widget.Area), seen = widget.GetVisibleRect();
            if (!seen.IsEmpty() && seen.height > whole.height / 2 &&
                (whole.GetMax().x - seen.GetMax().x > 2 || seen.x - whole.x > 2))
                cut.push_back(Format("{0} \"{1}\"", widget.Object->GetPath(), label->GetPlainText()));
        });
    }
    return cut;
}

// The texts of a screen and of the header over it that are drawn over one another, as a name that runs into the
// figure beside it. A name on a map that the player drags is left to the map, and the quick notices, which stand over
// the end of a title where the bar has no room for both, to their own tests.
std::vector<std::string> TextsDrawnOverOthers(const SceneObject& screen) {
    const Ref<DockUIHeader> header = UIController::Instance()->dockUIHeader;
    const auto isShown = [&](const SceneObject& object) {
        return &object == &screen || object.IsWithin(screen) || (header && object.IsWithin(header->GetObject()));
    };
    struct Drawn {
        SceneObject* Object;
        std::string Text;
        Rect Area;
    };
    std::vector<Drawn> drawn;
    WidgetRect::InvalidateLayout();
    for (const Ref<Canvas>& canvas : Canvas::GetVisible()) {
        if (WidgetRect::Of(*canvas).GetRootCanvas()->Space == CanvasSpace::World) continue;
        WalkCanvas(*canvas, [&](const PlacedWidget& widget) {
            const Ref<Label> label = widget.Object->GetComponent<Label>();
            if (widget.Opacity < 0.05f || !label || !label->IsEnabled() || label->GetPlainText().empty()) return;
            if (!isShown(*widget.Object)) return;
            const Ref<ScrollView> view = widget.Object->GetComponentInParent<ScrollView>();
            if (view && view->Horizontal) return;
            Rect area = widget.ToScreen.GetBounds(label->MeasureDrawnArea(widget.Area));
            if (widget.Clip) area = area.Intersection(*widget.Clip);
            if (!area.IsEmpty()) drawn.push_back({widget.Object, label->GetPlainText(), area});
        });
    }
    std::vector<std::string> over;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Rect both = drawn[i].Area.Intersection(drawn[j].Area);
            if (both.IsEmpty() || both.width <= 2 || both.height <= 2) continue;
            over.push_back(Format("{0} \"{1}\" and {2} \"{3}\"", drawn[i].Object->GetPath(), drawn[i].Text,
                                  drawn[j].Object->GetPath(), drawn[j].Text));
        }
    return over;
}

// Plays a new player's way from the first run into a sandbox career and opens every screen of the game on the way,
// with what that game holds: its menus, its station, ship, fleet, factions and sectors. Each must show and draw
// without an error, with no text cut off by the side of its panel and none drawn over another. With
// VELTRANE_SCREEN_SHOTS set to a folder, each is also photographed there, at the size that VELTRANE_SCREEN_SIZE gives
// ("800x600"; 1280x720 without it). VELTRANE_INTERFACE_SIZE sets the interface size that the first run chose, as the
// options store it: 0 for the largest, 1 for the smallest.
class EveryScreenInPlayTest : public SceneTest {
protected:
    EveryScreenInPlayTest() {
        SetScreenSizeToTakePicturesAt();
        Scenes::Load("Bootstrap");
        if (const char* folder = std::getenv("VELTRANE_SCREEN_SHOTS")) shots = folder;
    }

    // Runs `open` and records every screen that it and what it leads to bring up.
    void Visit(const std::string& name, const std::function<void()>& open) {
        SCOPED_TRACE(name);
        open();
        driver.Wait(0.5f);
        const Ref<ScreenBase> current = UI::GetNavigator().GetCurrentScreen();
        ASSERT_TRUE(current) << name;
        seen.insert(current->GetScreenType());
        for (const std::string& text : TextsCutOffAtTheirSide()) cutOff.push_back(name + ": " + text);
        for (const std::string& texts : TextsDrawnOverOthers(current->GetObject()))
            drawnOver.push_back(name + ": " + texts);
        for (const std::string& control : ControlsAFingerCannotPress(current->GetObject()))
            tooSmall.push_back(name + ": " + control);
        if (!shots.empty()) return driver.Screenshot(shots / (name + ".png"));
        if (!Window::GetCurrent()) application.OpenWindow({"Veltrane", Screen::GetWidth(), Screen::GetHeight(), true});
        application.Draw();
    }

    // A question on the way, such as whether to drop an unsaved design, is answered yes.
    void Back() {
        if (const Ref<MessageBoxScreen> box = UI::GetNavigator().GetCurrentScreen().As<MessageBoxScreen>();
            box && box->GetButtons() == MessageBoxButtons::OkCancel)
            driver.Tap("OK");
        else
            driver.PressKey(Key::Escape);
        driver.Wait(0.3f);
    }

    void BackTo(const std::string& type) {
        ScreenNavigator& navigator = UI::GetNavigator();
        for (int tries = 0; tries < 10 && navigator.GetCurrentScreen()->GetScreenType() != type; ++tries) Back();
        ASSERT_EQ(navigator.GetCurrentScreen()->GetScreenType(), type);
    }

    static Ref<ProjectileTurretClass> AnyProjectileTurretClass(Sector& sector) {
        for (const Ref<Unit>& unit : sector.GetUnitsByType(UnitType::Ship))
            for (const Ref<TurretComponent>& turret : unit->GetComponents()->Turrets)
                if (const Ref<ProjectileTurretComponent> launcher = turret.As<ProjectileTurretComponent>())
                    return launcher->GetProjectileTurretClass();
        return {};
    }

    static Ref<Unit> OtherShip(Sector& sector, Unit& except) {
        for (const Ref<Unit>& unit : sector.GetUnitsByType(UnitType::Ship))
            if (unit != except) return unit;
        return {};
    }

    static EngineKVO& Engine() { return *EngineKVO::Instance(); }

    Driver driver{application};
    std::set<ScreenType, std::less<>> seen;
    std::vector<std::string> cutOff;
    std::vector<std::string> drawnOver;  // pairs of texts
    std::vector<std::string> tooSmall;   // for a finger
    std::filesystem::path shots;
};

TEST_F(EveryScreenInPlayTest, EachScreenShowsItsGamesContent) {
    driver.Expect("Interface size");
    ScreenNavigator& navigator = UI::GetNavigator();
    navigator.ScreenNavigated.Subscribe(
        [&](ScreenNavigator&, ScreenBase& screen) { seen.insert(screen.GetScreenType()); });

    // The first run, and the menus
    driver.Drag(driver.Locate("Window/Size/Slider/Track/Handle"), {700, 523});
    driver.Tap("Confirm");
    driver.Tap("OK");
    if (const char* size = std::getenv("VELTRANE_INTERFACE_SIZE")) {
        GameController::Instance()->CanvasHeight01 = std::strtof(size, nullptr);
        UIController::Instance()->screenScaler->ScaleScreens();
    }
    Visit("MainMenu", [&] { driver.Expect("New Game"); });
    Visit("Options", [&] { driver.Tap("Options"); });
    Visit("AdjustSafeArea", [&] { Screens::ShowAdjustSafeAreaScreen(); });
    BackTo("MainMenuScreen");
    Visit("Credits", [&] { Screens::ShowCreditsScreen(); });
    BackTo("MainMenuScreen");
    Visit("LoadGame", [&] { Screens::ShowLoadGameScreen(); });
    BackTo("MainMenuScreen");
    Visit("GameMode", [&] { driver.Tap("New Game"); });
    Visit("Scenarios", [&] { Screens::ShowScenariosScreen(); });
    Back();
    Visit("Battles", [&] { Screens::ShowBattlesScreen(); });
    Back();
    Visit("SkirmishSetup", [&] { Screens::ShowSkirmishSetupScreen(); });
    Visit("SkirmishSceneSelect", [&] { driver.Tap("Sector"); });
    Back();
    Visit("SkirmishTeamSetup", [&] { driver.Tap("Edit"); });
    BackTo("GameModeScreen");
    Visit("UniverseSelect", [&] { driver.Tap("Unchartered Space"); });
    Back();
    Visit("SandboxSettings", [&] { driver.Tap("Sandbox Universe"); });
    Visit("UniverseBlueprintMap", [&] { driver.Tap("Preview"); });
    Visit("EnterNumber", [&] { driver.Tap("SeedValue"); });  // the preview's seed
    Back();
    Back();
    Visit("UniverseGameType", [&] { driver.Tap("Next"); });
    driver.Tap("Newcomer");
    driver.Tap("Play");
    ASSERT_TRUE(driver.WaitUntil([] { return EngineKVO::Instance() && EngineKVO::LoadedAndReady(); }, 60));
    driver.Wait(12);

    // In flight
    GamePlayer& player = *Engine().GetLocalPlayer();
    Unit& ship = *Engine().GetPlayerUnit();
    Sector& start = *ship.GetSector();
    Visit("Hud", [] {});  // where a new game begins
    Visit("SectorMap", [&] { driver.PressKey(Key::Period); });
    Back();
    Visit("UniverseMap", [&] { driver.PressKey(Key::Comma); });
    Back();
    Visit("Hypersleep", [&] { Screens::ShowHypersleepScreen(); });
    Back();
    Visit("PauseMenu", [&] { driver.PressKey(Key::Escape); });
    Back();

    // Docked at the nearest station with a shipyard, in as few jumps as there is one, else the nearest station
    Ref<Unit> dock;
    const auto rank = [&](const Ref<Unit>& unit) {
        return std::tuple(!unit->GetShipTrader(), start.GetJumpDistanceTo(*unit->GetSector()),
                          Distance(unit->GetSectorPosition(), ship.GetSectorPosition()));
    };
    for (const Ref<Sector>& sector : Engine().GetSectors()) {
        for (const Ref<Unit>& station : sector->GetUnitsByType(UnitType::Station)) {
            if (station->GetComponents() && station->GetComponents()->GetHangarComponent() &&
                start.GetJumpDistanceTo(*sector) >= 0 && (!dock || rank(station) < rank(dock)))
                dock = station;
        }
    }
    ASSERT_TRUE(dock);
    Sector& home = *dock->GetSector();
    if (&home != &start) {
        MovePlayerTestUtils::MoveLocalUnitToSectorPosition(home, dock->GetSectorPosition() + Vector3{0, 0, 400});
        driver.Wait(1);
    }
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(*dock));
    Visit("Docked", [&] { Screens::ShowUnitMainScreen(); });
    const auto fromDock = [&](const std::string& name, const std::function<void()>& open) {
        SCOPED_TRACE(name);
        Visit(name, open);
        BackTo("DockedScreen");
    };
    // The station's job, taken first so that a courier's cargo, when it is loaded here, fills the cargo screens
    fromDock("JobBoard", [&] { driver.Tap("Job Board"); });
    Visit("Mission", [&] {
        driver.Tap("Job Board");
        driver.Wait(0.5f);
        driver.Tap("JobBoardRow");
        driver.Tap("Accept job");
        driver.Wait(0.5f);
        Screens::ShowMissionsScreen();
        driver.Wait(0.5f);
        driver.Tap("MissionsRow");
    });
    if (Driver::IsVisible("Pickup Cargo")) driver.Tap("Pickup Cargo");
    BackTo("DockedScreen");
    driver.Wait(8);  // until the job's notices have gone
    // The ship's own
    fromDock("CargoTrade", [&] { driver.Tap("Trade"); });
    fromDock("CargoTradeItem", [&] {  // a tap on the market's first row that the dock trades, as the player opens it
        driver.Tap("Trade");
        driver.Wait(0.5f);
        const CargoTradeScreen& market = *navigator.GetCurrentScreen().As<CargoTradeScreen>();
        const auto rows = market.ItemList->GetActiveItems();
        const auto traded = std::ranges::find_if(rows, [&](const Ref<CargoClass>& good) {
            int price = -1;
            return market.GetBuyPrice(good, price) || market.GetSellPrice(good, price);
        });
        ASSERT_NE(traded, rows.end());
        driver.Tap((*traded)->ClassName);
    });
    fromDock("ComponentTrade", [&] { driver.Tap("Equipment"); });
    // after a scrape, so that the yard has something to mend; Repair All then pays for it
    ship.GetDestructable()->SetHealthNormalized(0.95f);
    ship.GetComponents()->GetUnitComponents().front()->SetHealthNormalized(0.85f);
    Visit("Repair", [&] { Screens::ShowRepairScreen(); });
    driver.Tap("Repair All");
    BackTo("DockedScreen");
    driver.Wait(8);  // until the bill's notice has gone
    fromDock("UnitCargo", [&] { driver.Tap("Cargo"); });
    fromDock("Passengers", [&] { driver.Tap("Passengers"); });
    fromDock("Orders", [&] { driver.Tap("Orders"); });  // which makes the ship a fleet of its own
    fromDock("UnitComponents", [&] { driver.Tap("Fittings"); });
    fromDock("ComponentInfo",
             [&] { Screens::ShowComponentInfoScreen(ship.GetComponents()->Turrets.front()->GetComponentClass()); });
    fromDock("CompatibleProjectiles", [&] { Screens::ShowProjectilesScreen(AnyProjectileTurretClass(home)); });
    fromDock("UnitInfo", [&] { driver.Tap("Ship Info"); });
    fromDock("RenameUnit", [&] { driver.Tap("Rename"); });
    fromDock("SellShip", [&] { driver.Tap("Sell Ship"); });
    fromDock("CargoTransfer", [&] { Screens::ShowCargoTransferScreen(&ship, dock); });
    fromDock("ChangeUnitCargo", [&] { Screens::ShowChangeUnitCargoScreen(ship); });
    fromDock("CargoPicker", [&] {
        Screens::ShowChangeUnitCargoScreen(ship);
        driver.Tap("Add cargo");
    });
    // The station's
    Visit("Dialog", [&] {
        Screens::ShowUnitContextMenuScreen(dock);
        driver.Tap("Comms");
    });
    navigator.GetCurrentScreen().As<DialogController>()->Dismiss();  // a hail is ended by a reply, not by going back
    BackTo("DockedScreen");
    fromDock("ShipTrade", [&] { driver.Tap("Shipyard"); });
    fromDock("ShipBuy", [&] {
        driver.Tap("Shipyard");
        ShipTradeScreen& shipyard = *navigator.GetCurrentScreen().As<ShipTradeScreen>();
        shipyard.AttemptToBuyShip(shipyard.GetItems().front());
    });
    fromDock("CreateVariantFromOffer", [&] {
        driver.Tap("Shipyard");
        ShipTradeScreen& shipyard = *navigator.GetCurrentScreen().As<ShipTradeScreen>();
        shipyard.AttemptToBuyShip(shipyard.GetItems().front());
        driver.Wait(0.5f);
        driver.Tap("Customise");
    });
    fromDock("CargoPrices", [&] { driver.Tap("Cargo Prices"); });
    fromDock("CargoInfo", [&] { Screens::ShowCargoInfoScreen(Engine().GetTradableCargoClasses().front()); });
    fromDock("RequestTaxi", [&] { driver.Tap("Request Taxi"); });
    fromDock("Scratchcard", [&] { Screens::ShowScratchcardScreen(player.GetFaction()); });
    fromDock("BuildMode", [&] { Screens::ShowBuildModeScreen(); });
    fromDock("BuildModePlacement", [&] {
        Screens::ShowBuildModeScreen();
        driver.Wait(0.5f);
        driver.Tap("BuildModeRow");
    });
    fromDock("StationInfo", [&] { driver.Tap("Station Info"); });
    fromDock("DockedShips", [&] { Screens::ShowDockedShipsScreen(dock->GetComponents()->GetHangarComponent()); });
    // A traveller offers what the player does not know of the sector: here two of its stations, forgotten
    int forgotten = 0;
    for (const Ref<Unit>& station : home.GetUnitsByType(UnitType::Station))
        if (station != dock && IntelHelper::CanPlayerBuySectorIntelOnUnit(*station) && forgotten < 2) {
            player.GetFaction()->Intel->RemoveUnit(station);
            ++forgotten;
        }
    ASSERT_GT(forgotten, 0) << "the sector has no other station to sell the intel of";
    Visit("BuySectorIntel", [&] { Screens::ShowBuySectorIntelScreen(dock, &player); });
    Visit("BuySectorIntelConfirm", [&] { driver.Tap("Buy intel"); });
    BackTo("DockedScreen");
    driver.Wait(8);  // until the purchase's notices have gone
    fromDock("Bounty", [&] {
        const Ref<FactionBountyBoard> board = EngineExtensions::GetNearestBountyBoardToPlayer(Engine(), 99);
        ASSERT_TRUE(board);
        Screens::ShowBountyScreen(board);
    });
    fromDock("UnitContextMenu", [&] { Screens::ShowUnitContextMenuScreen(dock); });
    fromDock("ShipScan", [&] { Screens::ShowShipScanScreen(OtherShip(home, ship)); });
    // The player's records
    fromDock("Log", [&] { driver.PressKey(Key::L); });
    fromDock("Messages", [&] {
        auto message = std::make_shared<PlayerActiveMessage>();
        message->FromText = "Shipyard control";
        message->SubjectText = "Welcome aboard";
        message->MessageText = "The shipyard's crew wish you a safe first flight.";
        message->SetSenderUnitAndPosition(dock);
        player.AddMessage(message, false, false);
        driver.PressKey(Key::M);
        driver.Wait(0.5f);
        driver.Tap("MessageRow");
    });
    fromDock("Factions", [&] { Screens::ShowFactionsScreen(); });
    fromDock("FactionSettings", [&] { Screens::ShowFactionSettingsScreen(player.GetFaction()); });
    fromDock("Transactions", [&] { Screens::ShowTransactionsScreen(player.GetFaction()); });
    fromDock("TopPilots", [&] { Screens::ShowTopPilotsScreen(); });
    fromDock("Property", [&] { driver.PressKey(Key::P); });
    fromDock("Missions", [&] { Screens::ShowMissionsScreen(); });
    fromDock("GodMode", [&] { Screens::ShowGodModeScreen(); });
    fromDock("ChangeSectorAppearance", [&] { Screens::ShowChangeSectorAppearanceScreen(); });
    fromDock("SectorPositionContext", [&] {  // over the sector map, where a position's menu opens
        driver.Tap("SectorMap");
        driver.Wait(0.5f);
        Screens::ShowSectorPositionContextMenuScreen(
            SectorTarget::FromSectorPosition(home, dock->GetSectorPosition() + Vector3{1500, 0, -800}));
    });
    fromDock("UnitClassPicker", [&] { Screens::ShowCreateShipVariantWizard(); });
    fromDock("CreateVariant", [&] {
        Screens::ShowCreateShipVariantWizard();
        driver.Wait(0.5f);
        driver.Tap("UnitClassPickerRow");
        driver.Tap("Select");
    });
    fromDock("CreateVariantComponents", [&] {
        Screens::ShowCreateShipVariantWizard();
        driver.Wait(0.5f);
        driver.Tap("UnitClassPickerRow");
        driver.Tap("Select");
        driver.Wait(0.5f);
        Screens::ShowCreateUnitVariantComponentsScreen(
            navigator.GetCurrentScreen().As<CreateUnitVariantScreen>()->customUnitVariant);
    });
    fromDock("CreateVariantCargo", [&] {  // of a fighter with a missile rack, stocked with its missiles
        Screens::ShowCreateShipVariantWizard();
        driver.Wait(0.5f);
        driver.Tap("Hornet-X");
        driver.Tap("Select");
        driver.Wait(0.5f);
        Screens::ShowCreateUnitVariantCargoScreen(
            navigator.GetCurrentScreen().As<CreateUnitVariantScreen>()->customUnitVariant);
        driver.Wait(0.5f);
        driver.Tap("Stock ammunition");
    });
    fromDock("ManageVariants", [&] {  // with the design just saved
        Screens::ShowCreateShipVariantWizard();
        driver.Wait(0.5f);
        driver.Tap("UnitClassPickerRow");
        driver.Tap("Select");
        driver.Wait(0.5f);
        driver.Tap("Save design");
        driver.Tap("OK");  // on "Custom variant saved OK"
        Screens::ShowManageCustomUnitVariantsScreen();
    });
    // Fleets
    Fleet& fleet = *ship.GetNpcPilot()->GetFleet();
    fromDock("Fleets", [&] { driver.PressKey(Key::O); });
    fromDock("FleetSettings", [&] { Screens::ShowFleetSettingsScreen(fleet); });
    fromDock("FleetOrderSettings", [&] {  // over the fleet's orders, where an order's settings open
        driver.Tap("Orders");
        driver.Wait(0.5f);
        const Ref<MoveToOrder> order = NewSceneObject<MoveToOrder>();
        order->Target = SectorTarget::FromUnit(*dock);
        Screens::ShowFleetOrderSettingsScreen(fleet, *order);
    });
    fromDock("FleetCargo", [&] { Screens::ShowFleetCargoScreen(fleet); });
    // the orders again, with two moves queued while the game stands paused and taken back before it goes on
    Engine().SetIsPaused(true);
    for (const Vector3 offset : {Vector3{2000, 0, 0}, Vector3{0, 0, 3000}}) {
        const Ref<MoveToOrder> order = NewSceneObject<MoveToOrder>();
        order->Target = SectorTarget::FromSectorPosition(home, dock->GetSectorPosition() + offset);
        fleet.EnqueueOrder(order, false);
    }
    fromDock("Orders", [&] { driver.Tap("Orders"); });
    fleet.ClearOrders();
    Engine().SetIsPaused(false);
    ASSERT_TRUE(ship.IsDocked());
    fromDock("NewFleetOrder", [&] { Screens::ShowNewFleetOrderScreen(fleet, {}, true); });
    fromDock("PatrolOrderCreator", [&] {
        Screens::ShowPatrolOrderCreatorScreen([&](PatrolOrderCreatorScreen& editor) { editor.SelectSector(&home); });
    });
    fromDock("FleetPicker", [&] { Screens::ShowFleetPicker({fleet}, {}, true, true, "Join a fleet", true); });
    fromDock("FormationPicker", [&] {
        Screens::ShowFactionSettingsScreen(player.GetFaction());
        driver.Tap("Formation/Choose");
    });
    fromDock("UnitPicker", [&] {
        Screens::ShowUnitPickerScreen(home.GetUnitsByType(UnitType::Station), &home, true, {}, "Pick a station", true);
    });
    fromDock("SectorPicker",
             [&] { Screens::ShowUniverseSectorPicker(true, true, Engine().GetSectors(), {}, "Pick sectors", {}); });
    fromDock("EnterSlider", [&] {  // over a new order, whose cargo orders ask for a share of the hold
        Screens::ShowNewFleetOrderScreen(fleet, {}, true);
        driver.Wait(0.5f);
        Screens::ShowEnterSliderScreen([](EnterSliderIngameScreen& prompt) {
            prompt.GetSliderValueText = [](float value) { return Format("{0:P0} of the hold", value); };
        });
    });
    fromDock("MultiCargoPicker", [&] {
        Screens::ShowMultiCargoPickerScreen([&](MultiCargoPickerScreen& picker) {
            for (const Ref<CargoClass>& good : Engine().GetTradableCargoClasses())
                picker.Items.push_back(std::make_shared<MultiCargoPickerItem>(MultiCargoPickerItem{good, 40}));
        });
    });
    fromDock("MessageBox", [&] {
        UIController::Instance()->ShowMessageBox("A message for the player", MessageBoxButtons::Ok, {},
                                                 MessageBoxIcon::Info);
    });
    Visit("EndGame", [&] {
        Screens::ShowEndGameScreen();
        driver.Wait(3);  // the verdict fades in
    });

    const std::set<std::string, std::less<>> missing = [&] {
        std::set<std::string, std::less<>> types;
        for (const auto& [type, path] : navigator.GetScreenNameMapping())
            if (!seen.contains(type) && type != "StoryUI") types.insert(type);  // no scenario tells a story yet
        return types;
    }();
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_THAT(cutOff, testing::IsEmpty());
    EXPECT_THAT(drawnOver, testing::IsEmpty());
    EXPECT_THAT(tooSmall, testing::IsEmpty());
}

// The victory that closes the story, which only the epilogue shows: its words over a view of the courier's ship.
class EveryScreenInPlayAfterTheStoryTest : public BootedTest {};

TEST_F(EveryScreenInPlayAfterTheStoryTest, TheEpiloguesVictoryShowsItsWholeWords) {
    SetScreenSizeToTakePicturesAt();
    const Ref<SceneObject> list = Content::LoadTemplate("UI/Screens/ScenariosUI");
    const std::vector<Ref<ScenarioInfo>>& scenarios =
        list->GetComponentInChildren<ScenarioItemListUI>(Inactive::Include)->VisibleScenarios;
    const auto epilogue = std::ranges::find_if(
        scenarios, [](const Ref<ScenarioInfo>& info) { return info->TargetSceneName == "Story/Epilogue"; });
    ASSERT_NE(epilogue, scenarios.end());
    const auto request = std::make_shared<ScenarioLoadData>();
    request->scenarioInfo = *epilogue;
    StartScenario(request);
    Driver driver{application};
    driver.Wait(3);  // the words fade in
    const Ref<UIWinScreen> screen = Scenes::FindComponent<UIWinScreen>();
    ASSERT_TRUE(screen && screen->IsCurrentScreen());
    driver.Expect("The Frontier Is Free");
    EXPECT_THAT(TextsCutOffAtTheirSide(), testing::IsEmpty());
    if (const char* folder = std::getenv("VELTRANE_SCREEN_SHOTS"))
        driver.Screenshot(std::filesystem::path(folder) / "Victory.png");
    Screen::SetSize(1280, 720);
}

}  // namespace
