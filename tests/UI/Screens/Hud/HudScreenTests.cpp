#include <algorithm>
#include <set>
#include <tuple>

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitComponents.h"
#include "Engine/ActiveUnits/ActiveUnitShip.h"
#include "Engine/Application/GameController.h"
#include "Engine/Application/PlayerOptionConstants.h"
#include "Engine/Cameras/HudCamera.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Naming/UnitNamer.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Projectiles/Missile.h"
#include "Engine/Projectiles/MissileLockController.h"
#include "Engine/Projectiles/Projectile.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Speech/SpeechModel.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/UnitComponents/Turrets/ActiveTurret.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/DamageType.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Geometry.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Scene/Lifecycle.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/Drawing/TextLayout.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/FingerReach.h"
#include "Support/GameTest.h"
#include "UI/Controls/TextControls.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/Controls/Units/UnitConstructionControllerUI.h"
#include "UI/Controls/Units/UnitContextButton.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/ScreenScaler.h"
#include "UI/Screens/CargoTransfer/CargoTransferScreen.h"
#include "UI/Screens/Docked/CurrentUnitUI.h"
#include "UI/Screens/Docked/DockFacilitiesUI.h"
#include "UI/Screens/Docked/DockUIHeader.h"
#include "UI/Screens/Docked/DockedScreen.h"
#include "UI/Screens/Docked/DockedShipItemList.h"
#include "UI/Screens/Hud/Compass/UnitCompass.h"
#include "UI/Screens/Hud/HUDScannerDisplayListController.h"
#include "UI/Screens/Hud/HudAutoPilotController.h"
#include "UI/Screens/Hud/HudAutoScanner.h"
#include "UI/Screens/Hud/HudComponentManager.h"
#include "UI/Screens/Hud/HudNoticeClearance.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Hud/HudTargetController.h"
#include "UI/Screens/Hud/InGameMenuControllerUI.h"
#include "UI/Screens/Hud/InGameMenus.h"
#include "UI/Screens/Hud/MissileLockButtonsController.h"
#include "UI/Screens/Hud/TargetSelection.h"
#include "UI/Screens/Hud/ThrottleControls.h"
#include "UI/Screens/Hud/TurnRingRenderer.h"
#include "UI/Screens/Hud/TurretGridUI.h"
#include "UI/Screens/Hud/TurretUI.h"
#include "UI/Screens/Hud/UnitInfoUI.h"
#include "UI/Screens/Hud/WeaponsReadyIndicator.h"
#include "UI/Screens/Hypersleep/HypersleepHelper.h"
#include "UI/Screens/Hypersleep/HypersleepScreen.h"
#include "UI/Screens/Scratchcard/Scratchcards.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapItem.h"
#include "UI/Screens/SectorMap/SectorMapLabelDrawer.h"
#include "UI/Screens/SectorMap/SectorMapZoomer.h"
#include "UI/Screens/UnitInfo/DockedShipsScreen.h"
#include "UI/Screens/UnitInfo/DockingBayButtonController.h"
#include "UI/Screens/UnitInfo/ToggleWaypointButtonController.h"
#include "UI/Screens/UniverseMap/UniverseMapConnectionItem.h"
#include "UI/Screens/UniverseMap/UniverseMapItemUI.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

class HudTest : public GameTest {
protected:
    HudTest() {
        GameController::Instance()->AutoTargetHostiles = false;
        AddPlayer(ship);
        SkipIntro();
        driver.Wait(0.5f);
    }

    HudScreen& Hud() { return *HudScreen::Instance(); }

    // Where a unit's small bracket is, in the driver's top-left pixels.
    std::optional<Vector2> BracketOf(const Unit& unit) {
        HudTargetController& brackets = *Hud().hudTargetController;
        for (int index = 0; index < brackets.GetActiveTargetsCount(); ++index) {
            const Ref<HudTargetUI> bracket = brackets.GetActiveTarget(index);
            if (bracket->GetUnit() != unit || !bracket->GetObject().IsActive()) continue;
            const Vector2 pixel = WidgetRect::Of(*bracket).GetScreenPosition();
            return Vector2{pixel.x, static_cast<float>(Screen::GetHeight()) - pixel.y};
        }
        return std::nullopt;
    }

    Unit& Seen(Unit& unit) {
        PlayerFaction().Intel->DiscoverUnit(unit);
        return unit;
    }

    Sector& home = AddSector("Home");
    Unit& ship = AddShip("HornetA", home, PlayerFaction());
    Driver driver{application};
};

TEST_F(HudTest, ARightClickNearABracketTargetsThatShipUntilItDies) {
    Faction& strangers = AddFaction();
    Unit& other = Seen(AddShip("HaulerA", home, strangers, {60, 0, 300}));
    ASSERT_TRUE(StepUntil([&] { return BracketOf(other).has_value(); }));
    int changes = 0;
    Hud().CurrentTargetChanged.Subscribe([&](HudScreen&, Ref<Unit>) { ++changes; });

    driver.Tap(*BracketOf(other) + Vector2{20, 10}, MouseButton::Right);
    EXPECT_EQ(Hud().GetCurrentTarget(), other);
    driver.Wait(0.1f);
    const UnitInfoUI& panel = *Hud().TargetInfoUI;
    ASSERT_FALSE(panel.NameLabel->GetText().empty());
    EXPECT_TRUE(Driver::IsVisible(panel.NameLabel->GetText()));
    EXPECT_TRUE(Driver::IsVisible(panel.DistanceLabel->GetText()));
    EXPECT_TRUE(Hud().hudTargetController->CurrentTargetUI->GetObject().IsActive());

    driver.Tap(Vector2{30, static_cast<float>(Screen::GetHeight()) / 2}, MouseButton::Right);  // far from any bracket
    EXPECT_EQ(Hud().GetCurrentTarget(), other);

    other.GetDestructable()->KillAnonymously();
    StepFrames(2);
    EXPECT_FALSE(Hud().GetCurrentTarget());
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(Hud().hudTargetController->CurrentTargetUI->GetObject().IsActive());
}

TEST_F(HudTest, SmallBracketsGoToWhatMattersAndCargoOnlyWhenNear) {
    const HudTargetController& brackets = *Hud().hudTargetController;
    Faction& pirates = AddFaction(FactionType::None, "Pirates");
    pirates.SetAsHostileToTwoWay(PlayerFaction());
    Unit& cargo = *ship.CreateCargoItem(CargoClassNamed("AchillesMissile"), 1, {0, 0, 100})->GetUnit();
    Unit& trade = AddStation("TradeStation", home, AddFaction());
    Unit& satellite = AddStation("SmallSatellite", home, AddFaction());
    Unit& hostile = AddShip("HornetA", home, pirates);

    struct Case {
        Unit& unit;
        float distance;
        bool shown;
    };
    for (const Case& test : {Case{cargo, 150, true}, Case{cargo, 250, false}, Case{trade, 9000, true},
                             Case{satellite, 900, true}, Case{satellite, 1100, false}, Case{hostile, 9000, true}})
        EXPECT_EQ(brackets.ShouldShowSmallTargetBrackets(test.unit, test.distance), test.shown)
            << test.unit.GetClassName() << " at " << test.distance;

    // By kind, less the distance (3000 costs 2), plus 3 for a hostile ship or station.
    EXPECT_NEAR(brackets.GetSmallBracketsPriority(trade, 1500), 5 - 1, 1e-4f);
    EXPECT_NEAR(brackets.GetSmallBracketsPriority(hostile, 1500), 0.5f + 3 - 1, 1e-4f);
    EXPECT_NEAR(brackets.GetSmallBracketsPriority(satellite, 3000), 0.1f - 2, 1e-4f);
}

// A bracket's badges are switched only when what they show changes, and must still follow each change.
TEST_F(HudTest, ABracketsBadgesFollowConstructionAndTheCustomPath) {
    // Near enough for the percentage of its building.
    Unit& station = Seen(AddStation("SmallOutpost", home, AddFaction(), {0, 0, 120}));
    station.GetComponents()->StartConstruction();
    const auto bracket = [&]() -> Ref<HudTargetUI> {
        const HudTargetController& brackets = *Hud().hudTargetController;
        for (int index = 0; index < brackets.GetActiveTargetsCount(); ++index)
            if (brackets.GetActiveTarget(index)->GetUnit() == station) return brackets.GetActiveTarget(index);
        return {};
    };
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(bracket()); }));
    const UnitConstructionControllerUI& percent = *bracket()->UnitConstructionController;
    const SceneObject& customPath = bracket()->CustomPathGraphic->GetObject();
    const auto showing = [&] {
        return std::pair(percent.Text->GetObject().IsActiveSelf() && percent.image->GetObject().IsActiveSelf(),
                         customPath.IsActiveSelf());
    };
    StepFrames(2);
    EXPECT_EQ(showing(), std::pair(true, false));

    GamePlayer& player = *Engine().GetLocalPlayer();
    player.SetCustomWaypointToUnit(station, false, false);
    StepFrames(2);
    EXPECT_EQ(showing(), std::pair(true, true));

    station.GetComponents()->CompleteConstruction();
    StepFrames(2);
    EXPECT_EQ(showing(), std::pair(false, true));

    player.ClearCustomWaypoint();
    station.GetComponents()->StartConstruction();
    StepFrames(2);
    EXPECT_EQ(showing(), std::pair(true, false));
}

TEST_F(HudTest, TheTargetMustBeSeenAndInTheSameSector) {
    Faction& strangers = AddFaction();
    Unit& unseen = AddShip("HaulerA", home, strangers, {0, 0, 300});
    Unit& seen = Seen(AddShip("HaulerA", home, strangers, {0, 0, 400}));
    Sector& away = AddSector("Away");
    Unit& elsewhere = Seen(AddShip("HaulerA", away, strangers));

    EXPECT_FALSE(Hud().IsUnitValidAsCurrentTarget(unseen));
    EXPECT_TRUE(Hud().IsUnitValidAsCurrentTarget(seen));
    EXPECT_FALSE(Hud().IsUnitValidAsCurrentTarget(elsewhere));
    EXPECT_FALSE(Hud().IsUnitValidAsCurrentTarget(ship));

    Hud().SetCurrentTarget(unseen);  // as a script or a list may
    StepFrames(2);
    EXPECT_FALSE(Hud().GetCurrentTarget());
}

TEST_F(HudTest, TheThrottleKeysAndAClickSteerTheShip) {
    driver.HoldKey(Key::W, 1);
    EXPECT_NEAR(ship.GetComponents()->GetEngineThrottle(), 0.5f, 0.05f);
    driver.Wait(2);
    EXPECT_GT(Length(ship.GetActiveUnit()->GetUnitRigidBody()->GetVelocity()), 5);
    driver.HoldKey(Key::S, 2);
    EXPECT_EQ(ship.GetComponents()->GetEngineThrottle(), 0);

    GameController::Instance()->AutoTurnEnabled = true;
    const float before = ship.GetObject().GetEulerAngles().y;
    driver.Tap(Vector2{static_cast<float>(Screen::GetWidth()) - 40, static_cast<float>(Screen::GetHeight()) * 0.6f});
    EXPECT_FALSE(Hud().GetAutoTurnAngularArrived());
    EXPECT_TRUE(Hud().TurnSpriteRoot->IsActive());
    const float wanted = Hud().GetDesiredAngleY();
    // The ring's arc spans the turn that is left, and shrinks as the ship comes round.
    const auto arc = [&] {
        const Ref<SceneObject> shown =
            Hud().ShipTurnSpriteR->IsActiveSelf() ? Hud().ShipTurnSpriteR : Hud().ShipTurnSpriteL;
        return shown->GetComponent<TurnRingRenderer>()->GetArcDegrees();
    };
    StepFrames(1);
    const float firstArc = arc();
    EXPECT_NEAR(firstArc, std::abs(Hud().GetDesiredBearing()), 1);
    driver.Wait(0.3f);
    if (!Hud().GetAutoTurnAngularArrived()) {
        EXPECT_LT(arc(), firstArc);
    }
    ASSERT_TRUE(StepUntil([&] { return Hud().GetAutoTurnAngularArrived(); }, 20));
    EXPECT_NEAR(Geometry::WrapDegreesForBearing(ship.GetObject().GetEulerAngles().y - wanted), 0, 1);
    EXPECT_GT(std::abs(Geometry::WrapDegreesForBearing(ship.GetObject().GetEulerAngles().y - before)), 5);
    EXPECT_EQ(ship.GetActiveUnit()->GetActiveUnitShip()->GetDesiredTurn(), 0);
    EXPECT_FALSE(Hud().TurnSpriteRoot->IsActive());
}

TEST_F(HudTest, AWeaponFiresAtAHostileButNotAtAnAlly) {
    Faction& pirates = AddFaction(FactionType::None, "Pirates");
    pirates.SetAsHostileToTwoWay(PlayerFaction());
    Unit& hostile = Seen(AddShip("HaulerA", home, pirates, {0, 0, 150}));
    Unit& ally = Seen(AddShip("HaulerA", home, PlayerFaction(), {0, 0, 160}));
    const TurretGridUI& weapons = *Hud().TurretGrids.at(0);
    ASSERT_FALSE(weapons.GetActiveItems().empty());
    TurretComponent& gun = *weapons.GetActiveItems().front();

    Hud().SetCurrentTarget(ally);
    driver.Wait(0.2f);
    EXPECT_FALSE(TurretGridUI::CanFireTurret(gun, ally));

    Hud().SetCurrentTarget(hostile);
    driver.Wait(0.2f);
    ASSERT_TRUE(TurretGridUI::CanFireTurret(gun, hostile));
    const float shields = hostile.GetComponents()->shieldComponent->GetShieldPoints(3) +
                          hostile.GetComponents()->shieldComponent->GetShieldPoints(0);
    const float hull = hostile.GetDestructable()->GetCurrentHealth();
    for (const Ref<TurretGridUI::Row>& button : Hud().TurretGrids.at(0)->GetUIItemPool())
        if (button->GetObject().IsActive()) button.As<TurretGridItemUI>()->ToggleTurretActivated();
    driver.Wait(2);
    const float shieldsAfter = hostile.GetComponents()->shieldComponent->GetShieldPoints(3) +
                               hostile.GetComponents()->shieldComponent->GetShieldPoints(0);
    EXPECT_TRUE(shieldsAfter < shields || hostile.GetDestructable()->GetCurrentHealth() < hull);
}

TEST_F(HudTest, AMissileLockedOnTheShipShowsAWarningThatTargetsIt) {
    Faction& pirates = AddFaction(FactionType::None, "Pirates");
    pirates.SetAsHostileToTwoWay(PlayerFaction());
    Unit& raider = Seen(AddShip("CreonA", home, pirates, {0, 0, 1500}));
    raider.GetObject().SetEulerAngles({0, 180, 0});
    const MissileLockButtonsController& warnings = *Hud().missileLockButtonsController;
    ASSERT_TRUE(warnings.MainMissileLockButton);
    EXPECT_FALSE(warnings.MainMissileLockButton->GetObject().IsActive());

    auto& launcher =
        *raider.GetComponents()->GetBayByName("Fore Gun")->GetInstalledComponent().As<ProjectileTurretComponent>();
    const Ref<ProjectileClass> round =
        Content::Require<ProjectileClass>("Prefabs/WorldData/ProjectileClasses/Interceptor");
    launcher.SetCurProjectileClass(round);
    raider.GetCargoBayComponent()->GiveMinCargo(*round->AmmoClass, 2);
    launcher.Fire(ship);
    ASSERT_TRUE(StepUntil([&] { return ship.HasMissileLock(); }, 2));
    StepFrames(2);
    ASSERT_TRUE(warnings.MainMissileLockButton->GetObject().IsActive());
    EXPECT_TRUE(warnings.Buttons.at(0)->GetObject().IsActive());
    EXPECT_FALSE(warnings.Buttons.at(1)->GetObject().IsActive());

    const Ref<Missile> missile = Engine().GetMissileLockController().GetMissileLocks(ship).front();
    driver.Tap("MissileLocks/Main");
    EXPECT_EQ(Hud().GetCurrentTarget(), missile->GetProjectile()->GetUnit());
    ASSERT_TRUE(StepUntil([&] { return !ship.HasMissileLock(); }, 30));
    StepFrames(2);
    EXPECT_FALSE(warnings.MainMissileLockButton->GetObject().IsActive());
    EXPECT_FALSE(warnings.Buttons.at(0)->GetObject().IsActive());
}

// The missile-lock buttons keep their places as a second missile locks on, and so as it goes again: the row stands at
// the screen's right-hand edge and grew to the left by a button, taking the main button from under the finger.
TEST_F(HudTest, TheMissileLockButtonsKeepTheirPlacesAsLocksComeAndGo) {
    Faction& pirates = AddFaction(FactionType::None, "Pirates");
    pirates.SetAsHostileToTwoWay(PlayerFaction());
    Unit& raider = Seen(AddShip("CreonA", home, pirates, {0, 0, 1500}));
    raider.GetObject().SetEulerAngles({0, 180, 0});
    auto& launcher =
        *raider.GetComponents()->GetBayByName("Fore Gun")->GetInstalledComponent().As<ProjectileTurretComponent>();
    const Ref<ProjectileClass> round =
        Content::Require<ProjectileClass>("Prefabs/WorldData/ProjectileClasses/Interceptor");
    launcher.SetCurProjectileClass(round);
    raider.GetCargoBayComponent()->RemoveCargoType(*round->AmmoClass);
    raider.GetCargoBayComponent()->GiveMinCargo(*round->AmmoClass, 1);
    const MissileLockController& locks = Engine().GetMissileLockController();
    const auto fireUntil = [&](size_t count) {
        return StepUntil(
            [&] {
                if (locks.GetMissileLocks(ship).size() < count) launcher.Fire(ship);
                return locks.GetMissileLocks(ship).size() >= count;
            },
            10);
    };
    const MissileLockButtonsController& warnings = *Hud().missileLockButtonsController;
    const auto places = [&] {
        StepFrames(2);
        return std::pair(WidgetRect::Of(warnings.MainMissileLockButton->GetObject()).GetScreenRect().x,
                         WidgetRect::Of(warnings.Buttons.at(0)->GetObject()).GetScreenRect().x);
    };
    ASSERT_TRUE(fireUntil(1));
    const auto one = places();
    ASSERT_FALSE(warnings.Buttons.at(1)->GetObject().IsActive());
    raider.GetCargoBayComponent()->GiveMinCargo(*round->AmmoClass, 1);
    ASSERT_TRUE(fireUntil(2));
    const auto two = places();
    ASSERT_TRUE(warnings.Buttons.at(1)->GetObject().IsActive());
    EXPECT_EQ(two, one);
    // the third lock's empty place is the view's
    ASSERT_FALSE(warnings.Buttons.at(2)->GetObject().IsActive());
    const Vector2 empty = WidgetRect::Of(*warnings.Buttons.at(2)->GetObject().GetParent()).GetScreenRect().GetCentre();
    EXPECT_EQ(EventSystem::Raycast(empty), Hud().TouchTargetButton);
}

// The first missile is shot down while a finger is on its button, and the next lock takes the button: the release
// must not target a missile that the player did not choose. The next tap targets what the button shows.
TEST_F(HudTest, AMissileLockButtonWhoseMissileDiesUnderTheFingerTargetsNothing) {
    Faction& pirates = AddFaction(FactionType::None, "Pirates");
    pirates.SetAsHostileToTwoWay(PlayerFaction());
    Unit& raider = Seen(AddShip("CreonA", home, pirates, {0, 0, 1500}));
    raider.GetObject().SetEulerAngles({0, 180, 0});
    auto& launcher =
        *raider.GetComponents()->GetBayByName("Fore Gun")->GetInstalledComponent().As<ProjectileTurretComponent>();
    const Ref<ProjectileClass> round =
        Content::Require<ProjectileClass>("Prefabs/WorldData/ProjectileClasses/Interceptor");
    launcher.SetCurProjectileClass(round);
    raider.GetCargoBayComponent()->GiveMinCargo(*round->AmmoClass, 3);
    const MissileLockController& locks = Engine().GetMissileLockController();
    ASSERT_TRUE(StepUntil(
        [&] {
            if (locks.GetMissileLocks(ship).size() < 2) launcher.Fire(ship);
            return locks.GetMissileLocks(ship).size() >= 2;
        },
        10));
    StepFrames(2);
    const MissileLockButton& main = *Hud().missileLockButtonsController->MainMissileLockButton;
    const Vector2 button = WidgetRect::Of(main.GetObject()).GetScreenRect().GetCentre();
    const auto finger = [&](PointerPhase phase) {
        Input::Post(PointerInput{phase, {true, 0, button}});
        StepFrames(6);
    };
    const Ref<Missile> first = locks.GetMissileLocks(ship).at(0);
    const size_t count = locks.GetMissileLocks(ship).size();

    finger(PointerPhase::Down);
    first->GetProjectile()->FinalizeProjectile(false, {}, first->GetObject().GetPosition());
    finger(PointerPhase::Move);
    ASSERT_EQ(locks.GetMissileLocks(ship).size(), count - 1);
    const Ref<Missile> next = locks.GetMissileLocks(ship).at(0);
    ASSERT_EQ(main.GetMissile(), next) << "the next lock took the button";
    finger(PointerPhase::Up);
    EXPECT_FALSE(Hud().GetCurrentTarget()) << "the release targeted a missile the finger did not press on";

    finger(PointerPhase::Down);
    finger(PointerPhase::Up);
    EXPECT_EQ(Hud().GetCurrentTarget(), next->GetProjectile()->GetUnit());
}

TEST_F(HudTest, TheTurretPanelCyclesTheTurretsAndFiresTheSelectedOne) {
    const TurretUI& panel = *Hud().GetComponentInChildren<TurretUI>();
    ASSERT_TRUE(panel.GetCurrentTurret());
    const std::size_t count = ship.GetActiveUnit()->GetComponent<ActiveUnitComponents>()->ActiveTurrets.size();
    ASSERT_GT(count, 1u);
    const Ref<ActiveTurret> first = panel.GetCurrentTurret();
    std::set<Ref<ActiveTurret>> seen{first};
    for (std::size_t press = 1; press < count; ++press) {
        driver.Tap("Turret/Row/Next");
        seen.insert(panel.GetCurrentTurret());
    }
    EXPECT_EQ(seen.size(), count);
    driver.Tap("Turret/Row/Next");
    EXPECT_EQ(panel.GetCurrentTurret(), first);  // round again
    EXPECT_FALSE(panel.TurretLabel->GetText().empty());

    Faction& pirates = AddFaction(FactionType::None, "Pirates");
    pirates.SetAsHostileToTwoWay(PlayerFaction());
    Unit& hostile = Seen(AddShip("HaulerA", home, pirates, {0, 0, 150}));
    Hud().SetCurrentTarget(hostile);
    driver.Wait(0.5f);
    const float before = hostile.GetDestructable()->GetTotalDamageReceived();
    driver.Tap("Turret/Row/Fire");
    driver.Wait(2);
    EXPECT_GT(hostile.GetDestructable()->GetTotalDamageReceived(), before);
}

// T takes what lies most nearly ahead, friend or foe: a hostile ship gets no preference over a wingman.
TEST_F(HudTest, TTakesTheShipMostNearlyAheadWhateverItsSide) {
    Faction& pirates = AddFaction(FactionType::None, "Pirates");
    pirates.SetAsHostileToTwoWay(PlayerFaction());
    const Vector3 forward = ship.GetObject().GetForward();
    const Vector3 right = ship.GetObject().GetRight();
    Unit& wingman = Seen(AddShip("HornetA", home, PlayerFaction(), forward * 400.f));
    Unit& hostile = Seen(AddShip("HaulerA", home, pirates, forward * 2400.f + right * 1800.f));
    driver.Wait(0.5f);
    driver.PressKey(Key::T);
    EXPECT_EQ(Hud().GetCurrentTarget(), wingman);

    wingman.GetObject().SetPosition(forward * 300.f + right * 900.f);
    hostile.GetObject().SetPosition(forward * 2400.f);
    driver.Wait(0.5f);
    driver.PressKey(Key::T);
    EXPECT_EQ(Hud().GetCurrentTarget(), hostile);
}

TEST_F(HudTest, TheSectorMapShowsWhatIsKnownFitsTheSectorAndSendsTheShip) {
    Faction& strangers = AddFaction();
    Unit& known = Seen(AddShip("HaulerA", home, strangers, {1500, 0, 1200}));
    Unit& unknown = AddShip("HaulerA", home, strangers, {-1500, 0, 1200});
    Unit& satellite = AddStation("SmallSatellite", home, PlayerFaction(), {-2500, 0, -3000});
    driver.Tap("SectorMap");
    driver.Wait(1);
    SectorMap& map = *UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMap>();
    const auto shown = [&](const Unit& unit) {
        return std::ranges::any_of(map.GetUnitItems(), [&](const Ref<SectorMapUnitItem>& item) {
            return item->unit == unit && item->ShowSprite && item->GetObject().IsActive();
        });
    };
    EXPECT_TRUE(shown(known));
    EXPECT_FALSE(shown(unknown));

    const auto pixelOf = [&](const Unit& unit) {
        for (const Ref<SectorMapUnitItem>& item : map.GetUnitItems())
            if (item->unit == unit) {
                const Vector2 pixel = WidgetRect::Of(*item).GetScreenPosition();
                return Vector2{pixel.x, static_cast<float>(Screen::GetHeight()) - pixel.y};
            }
        return Vector2{};
    };
    driver.Tap(pixelOf(known));
    EXPECT_EQ(Hud().GetCurrentTarget(), known);

    // At the least zoom the whole sector fits the view.
    SectorMapZoomer& zoomer = *UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMapZoomer>();
    zoomer.SetMinZoom();
    driver.Wait(0.2f);
    const Vector2 view = WidgetRect::Of(*map.MapScrollRect).GetSize();
    EXPECT_LE(2 * map.GetMapWorldRadius() * map.WorldToScreenConversion, std::min(view.x, view.y) + 1);
    EXPECT_TRUE(shown(satellite));  // our own satellite, as its scanner circle is

    // Out of a finger's reach of every unit a tap picks the position, whose menu sends the ship there under its
    // autopilot.
    const Vector2 centre = WidgetRect::Of(*map.MapScrollRect).GetScreenRect().GetCentre();
    driver.Tap(Vector2{centre.x + 120, static_cast<float>(Screen::GetHeight()) - centre.y + 120});
    driver.Tap("PositionButton");
    driver.Tap("Move here");
    for (int screens = 0; screens < 3 && !UI::GetNavigator().IsCurrentScreenA<HudScreen>(); ++screens)
        driver.PressKey(Key::Escape);
    ASSERT_TRUE(UI::GetNavigator().IsCurrentScreenA<HudScreen>());
    driver.Wait(1);
    driver.Expect("Ship pilotted by");
}

TEST_F(HudTest, TheUniverseMapShowsAnUnusedGateAsAStubUntilThePlayerJumps) {
    Sector& away = AddSector("Away");
    Wormhole& gate = Connect(home, away);
    Seen(*gate.GetUnit());  // as the scanner finds it
    const auto map = [] { return UI::GetNavigator().GetCurrentScreen().As<UniverseMapScreen>(); };
    const auto line = [&]() -> Ref<UniverseMapConnectionItem> {
        for (const Ref<UniverseMapConnectionItem>& item : map()->GetComponentsInChildren<UniverseMapConnectionItem>())
            if (item->sector == home && item->GetConnectingGate() == gate) return item;
        return {};
    };
    const auto sectorShown = [&](const Sector& sector) {
        return std::ranges::any_of(map()->GetComponentsInChildren<UniverseMapItemUI>(),
                                   [&](const Ref<UniverseMapItemUI>& item) { return item->sector == sector; });
    };
    driver.Tap("UniverseMap");
    driver.Wait(1);
    ASSERT_TRUE(map());
    ASSERT_TRUE(line());
    EXPECT_TRUE(line()->IsStub());
    EXPECT_EQ(line()->image->GetSprite(), map()->ConnectionStubSprite);
    EXPECT_FALSE(sectorShown(away));
    driver.PressKey(Key::Escape);
    ASSERT_TRUE(StepUntil([] { return UI::GetNavigator().IsCurrentScreenA<HudScreen>(); }));

    const Vector3 mouth = gate.GetUnit()->GetSectorPosition();
    ship.GetObject().SetLocalPosition(mouth - Normalized(mouth) * 150.0f);
    ship.GetObject().SetLocalRotation(LookRotation(mouth));
    ship.GetComponents()->SetEngineThrottle(1);
    ASSERT_TRUE(StepUntil([&] { return ship.GetSector() == away && !Engine().IsShowingJumpGateAnimation(); }, 30));
    driver.Wait(1);
    driver.Tap("UniverseMap");
    driver.Wait(1);
    ASSERT_TRUE(map());
    EXPECT_TRUE(sectorShown(away));
    ASSERT_TRUE(line());
    EXPECT_FALSE(line()->IsStub());
    EXPECT_EQ(line()->image->GetSprite(), map()->ConnectionSprite);
}

TEST_F(HudTest, AWeaponButtonSpendsAmmunitionAndAnEmptyLauncherTakesUpAnotherRound) {
    Unit& gunship = AddShip("CreonA", home, PlayerFaction(), {0, 0, 50});
    Engine().ChangePlayerUnit(gunship);
    Faction& pirates = AddFaction(FactionType::None, "Pirates");
    pirates.SetAsHostileToTwoWay(PlayerFaction());
    Unit& hostile = Seen(AddShip("HaulerA", home, pirates, {0, 0, 600}));
    auto& launcher =
        *gunship.GetComponents()->GetBayByName("Fore Gun")->GetInstalledComponent().As<ProjectileTurretComponent>();
    const Ref<ProjectileClass> round = launcher.GetCurProjectileClass();
    ASSERT_TRUE(round && round->AmmoClass);
    gunship.GetCargoBayComponent()->GiveMinCargo(*round->AmmoClass, 3);
    Hud().SetCurrentTarget(hostile);
    driver.Wait(0.5f);

    const int before = launcher.GetAvailableAmmoCount();
    bool pressed = false;
    for (const Ref<TurretGridUI::Row>& button : Hud().TurretGrids.at(0)->GetUIItemPool())
        if (const Ref<TurretGridItemUI> item = button.As<TurretGridItemUI>();
            item->GetObject().IsActive() && item->Item == launcher) {
            item->ToggleTurretActivated();
            pressed = true;
        }
    ASSERT_TRUE(pressed);
    driver.Wait(1);
    EXPECT_EQ(launcher.GetAvailableAmmoCount(), before - 1);

    // With the hold out of this round and holding only one other that fits, the launcher takes that one up.
    Ref<ProjectileClass> other;
    for (const Ref<ProjectileClass>& candidate : launcher.GetProjectileTurretClass()->CompatibleProjectiles) {
        if (!candidate->AmmoClass) continue;
        gunship.GetCargoBayComponent()->RemoveCargoType(*candidate->AmmoClass);
        if (candidate->AmmoClass != round->AmmoClass) other = candidate;
    }
    ASSERT_TRUE(other);
    gunship.GetCargoBayComponent()->GiveMinCargo(*other->AmmoClass, 2);
    driver.Wait(0.5f);
    EXPECT_EQ(launcher.GetCurProjectileClass(), other);
}

TEST_F(HudTest, TheHeadersLocationGivesWayToTheTargetPanelOnANarrowScreen) {
    ship.GetComponents()->SetShipName("Errant Magpie of the Long Dawn");
    Unit& other = Seen(AddShip("HaulerA", home, AddFaction(), {0, 0, 300}));
    Hud().SetCurrentTarget(other);
    const Label& location = *UIController::Instance()->dockUIHeader->LocationText;
    const auto clear = [&] {
        return !location.GetObject().IsActive() ||
               !WidgetRect::Of(location).GetScreenRect().Overlaps(WidgetRect::Of(*Hud().TargetRoot).GetScreenRect());
    };
    const Vector2 before = Screen::GetSize();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        driver.Wait(3);
        EXPECT_TRUE(Hud().TargetRoot->IsActive());
        EXPECT_TRUE(clear()) << size.x;
    }
    Screen::SetSize(static_cast<int>(before.x), static_cast<int>(before.y));
}

// The location keeps a clear gap from the target panel, whether written whole or cut short.
TEST_F(HudTest, TheHeadersLocationKeepsAGapFromTheTargetPanel) {
    Unit& other = Seen(AddShip("HaulerA", home, AddFaction(), {0, 0, 300}));
    Hud().SetCurrentTarget(other);
    const Label& location = *UIController::Instance()->dockUIHeader->LocationText;
    const Vector2 before = Screen::GetSize();
    for (const char* name : {"Proud Sabre", "Errant Magpie of the Long Dawn"}) {
        ship.GetComponents()->SetShipName(name);
        for (const Vector2 size : {Vector2{800, 600}, Vector2{1024, 768}}) {
            Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
            driver.Wait(3);
            ASSERT_TRUE(location.GetObject().IsActive()) << name << " " << size.x;
            const Rect text = WidgetRect::Of(location).GetScreenRect();
            const Rect panel = WidgetRect::Of(*Hud().TargetRoot).GetScreenRect();
            const float pixelsPerUnit = text.width / WidgetRect::Of(location).GetWidth();
            const float gap = std::max(text.x - panel.GetMax().x, text.y - panel.GetMax().y) / pixelsPerUnit;
            EXPECT_GE(gap, 8) << name << " at " << size.x << ": " << location.GetPlainText();
        }
    }
    Screen::SetSize(static_cast<int>(before.x), static_cast<int>(before.y));
}

// At a large interface size the location is cut short beside the target panel rather than gone.
// In flight with no target the target panel is empty and takes no room, so on a 4:3 screen at the largest interface
// the location does not give way to it: the player's ship and sector stay in sight.
TEST_F(HudTest, WithNoTargetTheLocationStaysBesideTheEmptyTargetPanel) {
    ship.GetComponents()->SetShipName("Valiant Arbalest");
    const Vector2 size = Screen::GetSize();
    Screen::SetSize(800, 600);
    const float before = Game().CanvasHeight01;
    Game().CanvasHeight01 = 0;  // the largest interface
    UIController::Instance()->screenScaler->ScaleScreens();
    Hud().SetCurrentTarget(nullptr);
    driver.Wait(3);
    const Label& location = *UIController::Instance()->dockUIHeader->LocationText;
    const bool shown = location.GetObject().IsActive();
    const Rect rect = WidgetRect::Of(location).GetScreenRect();
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Game().CanvasHeight01 = before;
    UIController::Instance()->screenScaler->ScaleScreens();
    EXPECT_TRUE(shown) << location.GetPlainText();
    EXPECT_GE(rect.x, 8);
}

TEST_F(HudTest, AtALargeInterfaceSizeTheHeadersLocationIsCutShortRatherThanGone) {
    ship.GetComponents()->SetShipName("Errant Magpie of the Long Dawn");
    Unit& other = Seen(AddShip("HaulerA", home, AddFaction(), {0, 0, 300}));
    Hud().SetCurrentTarget(other);
    const Label& location = *UIController::Instance()->dockUIHeader->LocationText;
    const float before = Game().CanvasHeight01;
    for (const float size : {0.3f, 0.f}) {  // the canvas's height: the less, the larger the interface
        Game().CanvasHeight01 = size;
        UIController::Instance()->screenScaler->ScaleScreens();
        driver.Wait(3);
        ASSERT_TRUE(Hud().TargetRoot->IsActive());
        EXPECT_TRUE(location.GetObject().IsActive()) << size;
        EXPECT_FALSE(
            WidgetRect::Of(location).GetScreenRect().Overlaps(WidgetRect::Of(*Hud().TargetRoot).GetScreenRect()))
            << size;
    }
    Game().CanvasHeight01 = before;
    UIController::Instance()->screenScaler->ScaleScreens();
}

TEST_F(HudTest, DockShowsOnlyInRangeAndDockingSwapsTheHudForTheDockedView) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    Unit& station = Seen(AddStation("Bar", home, traders, {0, 0, 900}));
    Hud().SetCurrentTarget(station);
    driver.Wait(1.5f);
    EXPECT_FALSE(Hud().DockButtonRoot->IsActiveSelf());

    ship.GetObject().SetPosition(
        station.GetObject().GetPosition() -
        Vector3{0, 0, station.GetUnitClass()->GetShieldRingRadius() + ship.GetUnitClass()->GetShieldRingRadius() + 20});
    driver.Wait(1.5f);
    ASSERT_TRUE(Hud().DockButtonRoot->IsActiveSelf());
    driver.Tap("Dock");
    ASSERT_TRUE(StepUntil([&] { return UI::GetNavigator().IsCurrentScreenA<DockedScreen>(); }));
    driver.Expect(", docked in " + UnitExtensions::GetFriendlyName(station, true));

    driver.Tap("Undock");
    ASSERT_TRUE(StepUntil([&] { return UI::GetNavigator().IsCurrentScreenA<HudScreen>(); }));
    EXPECT_FALSE(ship.IsDocked());
}

// A finger is on Dock, shown for one station, when another becomes the target (as a second finger's tap or the
// scanner's list makes it) before the finger lifts: the lift must not dock the ship at the station it did not choose.
TEST_F(HudTest, AFingerOnDockAsTheTargetChangesDocksNowhere) {
    Faction& traders = AddFaction(FactionType::None, "Traders");
    Unit& chosen = Seen(AddStation("Bar", home, traders, {0, 0, 900}));
    const float reach = chosen.GetUnitClass()->GetShieldRingRadius() + ship.GetUnitClass()->GetShieldRingRadius() + 20;
    Unit& other = Seen(AddStation("Bar", home, traders, {0, 0, 900 - 2 * reach}));
    ship.GetObject().SetPosition({0, 0, 900 - reach});
    Hud().SetCurrentTarget(chosen);
    driver.UseTouch(true);
    driver.Wait(1.5f);
    ASSERT_TRUE(Hud().DockButtonRoot->IsActiveSelf());
    const Vector2 dock = WidgetRect::Of(*Hud().DockButtonRoot).GetScreenRect().GetCentre();
    const auto finger = [&](PointerPhase phase) {
        Input::Post(PointerInput{phase, {true, 0, dock}});
        driver.Wait(0.1f);
    };

    finger(PointerPhase::Down);
    Hud().SetCurrentTarget(other);
    finger(PointerPhase::Up);
    driver.Wait(0.5f);
    EXPECT_FALSE(ship.IsDocked()) << "docked at the station the finger did not choose";

    ASSERT_TRUE(Hud().DockButtonRoot->IsActiveSelf());
    driver.Tap("Dock");
    ASSERT_TRUE(StepUntil([&] { return UI::GetNavigator().IsCurrentScreenA<DockedScreen>(); }));
    EXPECT_EQ(ship.GetRootUnit(), other);
}

TEST_F(HudTest, QuickMessagesWaitTheirTurnAndTheSurplusIsDropped) {
    HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
    messages.ClearMessages();
    for (int index = 0; index < messages.MaxQueuedMessages + 2; ++index)
        messages.AddMessage("Notice " + std::to_string(index));
    EXPECT_EQ(messages.GetQueuedMessageCount(), messages.MaxQueuedMessages);
    messages.AddMessage("Later", 0.5f);
    StepFrames(1);
    EXPECT_EQ(messages.GetShownMessageCount(), 1);  // one row starts a frame
    driver.Expect("Notice 0");
    ASSERT_TRUE(StepUntil([&] { return Driver::IsVisible("Later"); }, 30));
    EXPECT_FALSE(Driver::IsVisible("Notice 6"));

    messages.ClearMessages();
    messages.AddChangeInCreditsMessage(-1);
    messages.AddChangeInCreditsMessage(1500);
    messages.AddChangeInCreditsMessage(0);
    EXPECT_EQ(messages.GetQueuedMessageCount(), 2);
    driver.Expect("1 Credit Removed");
    driver.Expect("1,500 Credits Added");
}

// Notices read top to bottom in the order they came, even when the row an older one freed takes a newer one.
TEST_F(HudTest, QuickMessagesStandInTheOrderTheyCame) {
    HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
    messages.ClearMessages();
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const Ref<SceneObject>& row : messages.GetObject().GetChildren())
            if (row->IsActive()) texts.push_back(row->GetComponent<QuickMsgUI>()->GetMessage().Text);
        return texts;
    };
    const std::string lasting = "New Objective \"Close in on the asteroid and cut a chunk of iron ore from it\"";
    messages.AddMessage("Objective Complete");
    StepFrames(1);
    messages.AddMessage(lasting);
    StepFrames(1);
    ASSERT_TRUE(StepUntil([&] { return shown() == std::vector<std::string>{lasting}; }, 10));
    for (const char* text : {"Third", "Fourth", "Fifth"}) messages.AddMessage(text);
    StepFrames(4);
    EXPECT_EQ(shown(), (std::vector<std::string>{lasting, "Third", "Fourth", "Fifth"}));
}

// The box's edge fades with its fill and text: no empty frame shows while a notice comes and goes.
TEST_F(HudTest, AQuickMessageFadesInAndOutWithItsFrame) {
    HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
    messages.ClearMessages();
    messages.AddMessage("Fading");
    StepFrames(1);
    Ref<QuickMsgUI> row;
    for (const Ref<QuickMsgUI>& item : messages.MessageItems)
        if (item && item->GetObject().IsActive()) row = item;
    ASSERT_TRUE(row && row->Background);
    const Image& frame = *row->Background;
    EXPECT_LT(frame.OutlineColour.a, 0.1f);
    EXPECT_LT(frame.GetAlpha(), 0.1f);
    driver.Wait(0.5f);
    const float shownFill = frame.GetAlpha(), shownOutline = frame.OutlineColour.a;
    EXPECT_GT(shownOutline, 0.2f);
    // Halfway out, the edge has gone as far as the fill.
    ASSERT_TRUE(StepUntil([&] { return frame.GetAlpha() < shownFill * 0.5f; }, 10));
    EXPECT_LT(frame.OutlineColour.a, shownOutline * 0.55f);
    ASSERT_TRUE(StepUntil([&] { return !row->GetObject().IsActive(); }, 10));
}

TEST_F(HudTest, ByTouchADragOrbitsTheCameraATapTargetsAndTheTurnButtonsSteer) {
    EXPECT_TRUE(Driver::IsVisible("W / S"));
    driver.UseTouch(true);
    driver.Wait(0.1f);
    EXPECT_FALSE(Driver::IsVisible("W / S"));  // there are no keys to name
    Unit& other = Seen(AddShip("HaulerA", home, AddFaction(), {-60, 0, 300}));
    ASSERT_TRUE(StepUntil([&] { return BracketOf(other).has_value(); }));
    driver.Tap(*BracketOf(other));
    EXPECT_EQ(Hud().GetCurrentTarget(), other);

    const float yaw = Engine().hudCamera->GetDesiredRotation().y;
    const Vector2 middle{static_cast<float>(Screen::GetWidth()) / 2, static_cast<float>(Screen::GetHeight()) / 3};
    driver.Drag(middle, middle + Vector2{300, 0});
    EXPECT_EQ(Hud().CameraMode, HudCameraMode::Free);
    EXPECT_GT(std::abs(Geometry::WrapDegreesForBearing(Engine().hudCamera->GetDesiredRotation().y - yaw)), 5);

    ASSERT_TRUE(Hud().TurnButtonsRoot->IsActive());
    const float heading = ship.GetObject().GetEulerAngles().y;
    driver.Hold(driver.Locate("Turn/Right"), 1);
    EXPECT_GT(Geometry::WrapDegreesForBearing(ship.GetObject().GetEulerAngles().y - heading), 2);
}

// A tap chooses a bracket within the selector's threshold in pixels and none farther, whatever the screen's density;
// a tap that reaches none clears the target only where deselecting is allowed.
TEST_F(HudTest, ATapReachesOnlyAsFarAsTheThresholdOnAnyScreen) {
    driver.UseTouch(true);  // a phone: a tap targets
    Unit& near = Seen(AddShip("HaulerA", home, AddFaction(), {-60, 0, 300}));
    Unit& far = Seen(AddShip("HaulerA", home, AddFaction(), {60, 0, 300}));
    ASSERT_TRUE(StepUntil([&] { return BracketOf(near) && BracketOf(far); }));
    driver.Tap(*BracketOf(near) + Vector2{4, 4});
    EXPECT_EQ(Hud().GetCurrentTarget(), near);

    TargetInScreenSelector& selector = *Hud().targetInScreenSelector;
    ASSERT_EQ(selector.SelectedPixelThreshold, 90);
    const Vector2 below = *BracketOf(far) + Vector2{0, 110};  // 110 pixels below its bracket, farther from the other
    const float dpi = Screen::GetDpi();
    struct Case {
        float screenDpi;
        bool mayDeselect;
        float threshold;
        Ref<Unit> then;
    };
    for (const Case& tap : {Case{dpi, false, 90, &near}, Case{400, false, 90, &near}, Case{400, true, 90, {}},
                            Case{dpi, false, 120, &far}}) {
        Screen::SetDpi(tap.screenDpi);
        Hud().AllowDeselectTargetWithMouse = tap.mayDeselect;
        selector.SelectedPixelThreshold = tap.threshold;
        Hud().SetCurrentTarget(near);
        driver.Tap(below);
        EXPECT_EQ(Hud().GetCurrentTarget(), tap.then)
            << tap.screenDpi << " dpi, threshold " << tap.threshold << (tap.mayDeselect ? ", deselecting" : "");
    }
    Screen::SetDpi(dpi);
}

// A finger comes down on a bracket, and before it lifts the brackets slide (as they do by 60-75 pixels in a tenth of a
// second while the ship turns) so that another ship's lies under it: the tap chooses the ship that the finger came
// down on, and one whose bracket was far from it is never chosen.
TEST_F(HudTest, ATapIsJudgedAgainstTheBracketsWhereTheyStoodAsTheFingerCameDown) {
    driver.UseTouch(true);
    Unit& aimed = Seen(AddShip("HaulerA", home, AddFaction(), {-60, 0, 300}));
    Unit& other = Seen(AddShip("HaulerA", home, AddFaction(), {200, 0, 300}));
    ASSERT_TRUE(StepUntil([&] { return BracketOf(aimed) && BracketOf(other); }));
    const Vector2 at = *BracketOf(aimed);
    ASSERT_GT(Distance(at, *BracketOf(other)), Hud().targetInScreenSelector->SelectedPixelThreshold);
    const auto finger = [&](PointerPhase phase) {
        Input::Post(PointerInput{phase, {true, 0, {at.x, static_cast<float>(Screen::GetHeight()) - at.y}}});
        StepFrames(3);
    };

    finger(PointerPhase::Down);
    aimed.GetObject().SetPosition({200, 0, 300});
    other.GetObject().SetPosition({-60, 0, 300});
    StepFrames(3);
    ASSERT_LT(Distance(*BracketOf(other), at), 10.f) << "the other ship's bracket lies under the finger";
    finger(PointerPhase::Up);
    EXPECT_EQ(Hud().GetCurrentTarget(), aimed);

    driver.Tap(at);  // a new tap, where the other bracket now stands
    EXPECT_EQ(Hud().GetCurrentTarget(), other);
}

// Where a right click targets (a desktop, not forced to the left button), neither a left click nor a finger's tap on
// a touch screen changes the target; forced to the left button, both do.
TEST_F(HudTest, WithRightClickTargetingOnlyTheRightButtonTargets) {
    Unit& other = Seen(AddShip("HaulerA", home, AddFaction(), {-60, 0, 300}));
    ASSERT_TRUE(StepUntil([&] { return BracketOf(other).has_value(); }));
    const Vector2 at = *BracketOf(other) + Vector2{4, 4};
    for (const bool touch : {false, true}) {
        driver.UseTouch(touch);
        Input::SetMobileDevice(false);
        ASSERT_TRUE(GameController::Instance()->RightClickTargetting());
        driver.Tap(at);
        EXPECT_FALSE(Hud().GetCurrentTarget()) << (touch ? "finger" : "left click");
    }
    driver.UseTouch(false);
    driver.Tap(at, MouseButton::Right);
    EXPECT_EQ(Hud().GetCurrentTarget(), other);

    Hud().SetCurrentTarget({});
    GameController::Instance()->ForceLeftClickTargetting = true;
    for (const bool touch : {false, true}) {
        driver.UseTouch(touch);
        Input::SetMobileDevice(false);
        Hud().SetCurrentTarget({});
        driver.Tap(at);
        EXPECT_EQ(Hud().GetCurrentTarget(), other) << (touch ? "finger" : "left click");
    }
    GameController::Instance()->ForceLeftClickTargetting = false;
}

// A target out of sight is marked by the compass round the ship and by nothing of the brackets' own: its bracket
// goes, and no marker of the brackets' layer stands in for it, until turning brings it ahead.
TEST_F(HudTest, ATargetOffScreenIsMarkedOnlyByTheCompass) {
    driver.UseTouch(true);
    const Vector3 forward = ship.GetObject().GetForward();
    const Vector3 right = ship.GetObject().GetRight();
    Unit& target = Seen(AddShip("HaulerA", home, AddFaction(), right * 400.f + forward * -100.f));
    Hud().SetCurrentTarget(target);
    driver.Wait(0.5f);
    HudTargetController& brackets = *Hud().hudTargetController;
    const auto shownBesideTheSmallBrackets = [&] {
        std::string shown;
        for (const Ref<SceneObject>& child : brackets.GetObject().GetChildren())
            if (child->IsActive() && child != brackets.HudTargetTransform) shown += child->GetName() + " ";
        return shown;
    };
    EXPECT_EQ(shownBesideTheSmallBrackets(), "");
    const UnitCompass& compass = *Hud().unitCompass;
    ASSERT_EQ(compass.TargetUnit, ship);
    EXPECT_TRUE(compass.ShouldShowCompassPointForUnit(target, 400).has_value());

    const Vector2 turn = driver.Locate("Turn/Right");
    float held = 0;
    for (; held < 6 && !brackets.CurrentTargetUI->GetObject().IsActive(); held += 0.5f) driver.Hold(turn, 0.5f);
    EXPECT_LT(held, 3) << "seconds of turning before the target came into view";
    EXPECT_EQ(shownBesideTheSmallBrackets(), "Current ");
}

// The target's bracket stands where the target is, also up and to the right under the pilot chatter: the chatter
// fades while the bracket is under it and comes back once the target is ahead. Other units' brackets leave it be.
TEST_F(HudTest, ThePilotChatterGivesWayToTheTargetsBracket) {
    SpeechModel& speech = *Hud().speechModel;
    const SpeechModel::RequestPtr line =
        speech.AddRequest({}, "Press T to target the drone, then turn towards it and close in.");
    line->Expires = false;
    line->PlayWhenSourceNull = true;
    speech.ForceUpdate();
    ASSERT_TRUE(StepUntil([&] { return speech.IsShowingSpeech(); }, 5));
    SceneObject& panel = *speech.DialogRoot;
    const HudCurrentTargetUI& bracket = *Hud().hudTargetController->CurrentTargetUI;
    const auto drawnAlpha = [&] {
        float alpha = 1;
        for (Ref<SceneObject> object = panel; object; object = object->GetParent())
            if (const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>()) alpha *= group->GetAlpha();
        return alpha;
    };
    const auto worldAt = [&](Vector2 screenPoint) {
        const Ray ray = GameController::Instance()->GetMainCamera()->ScreenPointToRay(screenPoint);
        return ray.Origin + ray.Direction * 400.f;
    };
    Unit& drone = Seen(AddShip("HaulerA", home, AddFaction(), ship.GetObject().GetForward() * 400.f));
    Unit& ahead = Seen(AddShip("HaulerA", home, AddFaction(), ship.GetObject().GetForward() * 500.f));
    const Vector2 before = Screen::GetSize();
    for (const Vector2 size : std::vector<Vector2>{{2560, 1080}, {1920, 1080}, {1280, 720}, {800, 600}}) {
        const std::string where = Format("{0}x{1}", size.x, size.y);
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        UIController::Instance()->screenScaler->ScaleScreens();
        driver.Wait(0.3f);
        const Rect chatter = WidgetRect::Of(panel).GetScreenRect();
        drone.GetObject().SetPosition(worldAt(chatter.GetCentre()));
        Hud().SetCurrentTarget(drone);
        driver.Wait(0.6f);
        ASSERT_TRUE(bracket.GetObject().IsActive()) << where;
        const Rect marked = WidgetRect::Of(bracket).GetScreenRect();
        EXPECT_TRUE(marked.Contains(chatter.GetCentre())) << where;  // where the drone is, under the chatter
        EXPECT_LT(drawnAlpha(), 0.3f) << where;
        EXPECT_TRUE(panel.IsActive()) << where;  // the line is still there to be read once the drone is ahead

        Hud().SetCurrentTarget(ahead);  // the drone keeps a small bracket under the chatter
        driver.Wait(0.6f);
        EXPECT_FALSE(WidgetRect::Of(bracket).GetScreenRect().Overlaps(chatter)) << where;
        EXPECT_FLOAT_EQ(drawnAlpha(), 1) << where;
    }
    Screen::SetSize(static_cast<int>(before.x), static_cast<int>(before.y));
    UIController::Instance()->screenScaler->ScaleScreens();
}

TEST_F(HudTest, AWingmansFleetNameAndOrderEachHaveALineOfTheirOwnUnderItsBracket) {
    Unit& wingman = Seen(AddShip("HornetA", home, PlayerFaction(), {40, 0, 300}));
    Fleet& fleet = AddFleet({wingman, Seen(AddShip("HornetA", home, PlayerFaction(), {-40, 0, 300}))});
    fleet.Name = "Wardens of the Outer Beacon Chain";
    Unit& beacon = AddShip("HaulerA", home, PlayerFaction(), {0, 0, 8000});
    beacon.GetComponents()->SetShipName("Errant Magpie of the Long Dawn");
    for (int index = 0; index < 3; ++index) {
        const Ref<MoveToOrder> order = NewSceneObject<MoveToOrder>();
        order->Target = SectorTarget::FromUnit(beacon);
        fleet.EnqueueOrder(order, false);
    }
    fleet.AssignNextOrder();
    Hud().SetCurrentTarget(wingman);
    driver.Wait(1.5f);

    const HudCurrentTargetUI& bracket = *Hud().hudTargetController->CurrentTargetUI;
    const Label& name = *bracket.CurrentFleetText;
    const Label& order = *bracket.CurrentFleetOrderText;
    ASSERT_TRUE(name.GetObject().IsActive());
    ASSERT_TRUE(order.GetObject().IsActive());
    EXPECT_FALSE(bracket.IdleImage->GetObject().IsActive());
    EXPECT_EQ(name.GetText(), "Wardens of the Outer Beacon Chain");
    EXPECT_GT(order.GetText().size(), 40u) << order.GetText();  // the long ship name and the queued orders
    const Rect nameRect = WidgetRect::Of(name).GetScreenRect();
    const Rect orderRect = WidgetRect::Of(order).GetScreenRect();
    EXPECT_FALSE(nameRect.Overlaps(orderRect));
    EXPECT_LT(orderRect.GetMax().y, nameRect.y + 1);  // the order under the name; y is up
    EXPECT_LT(nameRect.GetMax().y, WidgetRect::Of(bracket).GetScreenRect().y + 1);

    // Idle, the sign takes the order's line; a stranger's bracket shows none of the three.
    fleet.ClearOrders();
    ASSERT_TRUE(StepUntil([&] { return bracket.IdleImage->GetObject().IsActive(); }, 5));
    EXPECT_FALSE(order.GetObject().IsActive());
    EXPECT_FALSE(WidgetRect::Of(*bracket.IdleImage).GetScreenRect().Overlaps(WidgetRect::Of(name).GetScreenRect()));
    Hud().SetCurrentTarget(Seen(AddShip("HaulerA", home, AddFaction(), {0, 0, 300})));
    driver.Wait(0.5f);
    for (const SceneObject* part : {&name.GetObject(), &order.GetObject(), &bracket.IdleImage->GetObject()})
        EXPECT_FALSE(part->IsActive());
}

// The tutorials' lines speak of what lies ahead: the chatter box keeps to the right of the middle of the screen, out
// of the target panel, the top bar and the map buttons, below the quick messages and above the touch turn buttons, on
// a wide, a square and a low window, at both ends of the interface size. The quick messages keep clear of the target
// panel and the map buttons too.
TEST_F(HudTest, PilotChatterStandsClearOfTheViewAheadAndOfTheOtherPanels) {
    Hud().SetCurrentTarget(Seen(AddShip("HaulerA", home, AddFaction(), {0, 0, 300})));
    SpeechModel& speech = *Hud().speechModel;
    const SpeechModel::RequestPtr line =
        speech.AddRequest({},
                          "Instructor's orders: throttle up gently, turn until the gate is straight ahead, target "
                          "it with T and fly into it. The sector beyond has a beacon to reach before time runs out, "
                          "and a patrol that will ask who you are: answer it on the comms, keep your weapons cold "
                          "and follow its lead to the beacon, whatever the chatter on the open channel says.");
    line->Expires = false;  // as a tutorial's line, shown until dismissed
    line->PlayWhenSourceNull = true;
    speech.ForceUpdate();
    ASSERT_TRUE(StepUntil([&] { return speech.IsShowingSpeech(); }, 5));
    HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
    SceneObject& box = *speech.DialogRoot;
    const auto rectOf = [](auto& thing) { return WidgetRect::Of(thing).GetScreenRect(); };
    const auto clearOf = [&](const Rect& other) { return !rectOf(box).Overlaps(other); };
    SceneObject& maps = *Hud().ComponentManager->CameraControlsCanvasGroup->GetObject().GetParent();
    AddFleet({ship});  // a pilot flies the ship, so the autopilot notice shows until the touch screen's turn
    SceneObject& autopilot = Hud().ComponentManager->AutoPilotCanvasGroup->GetObject();
    const Vector2 before = Screen::GetSize();
    for (const bool touch : {false, true}) {
        if (touch) {            // the touch turn buttons are for flying oneself
            driver.Wait(0.5f);  // for the notice to settle once the quick messages above it have gone
            driver.Tap("Take Controls");
            ASSERT_FALSE(OrdersHelper::IsPilottedByNpc(ship));
        }
        driver.UseTouch(touch);
        for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}, Vector2{2400, 1080}, Vector2{844, 390}}) {
            for (const float interface : {0.f, 1.f}) {
                const std::string where = Format("{0}x{1}, size {2}, touch {3}", size.x, size.y, interface, touch);
                Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
                GameController::Instance()->CanvasHeight01 = interface;
                UIController::Instance()->screenScaler->ScaleScreens();
                for (const char* notice : {"Objective Complete \"Fly to the range station at the edge of the field\"",
                                           "New Objective \"Target the practice drone off the range's flank\""})
                    messages.AddMessage(notice);
                // Not even for a frame, as the notices come in.
                int framesOver = 0;
                for (int frame = 0; frame < 40; ++frame) {
                    StepFrames();
                    for (const Ref<QuickMsgUI>& row : messages.MessageItems)
                        if (row->GetObject().IsActive() && !clearOf(rectOf(*row))) ++framesOver;
                }
                EXPECT_EQ(framesOver, 0) << where;
                driver.Wait(0.5f);
                ASSERT_TRUE(box.IsActive()) << where;
                ASSERT_EQ(messages.GetShownMessageCount(), 2) << where;
                EXPECT_GT(rectOf(box).x, size.x / 2 + 20) << where;
                EXPECT_TRUE(clearOf(rectOf(*Hud().TargetRoot))) << where;
                EXPECT_TRUE(clearOf(rectOf(*UIController::Instance()->dockUIHeader))) << where;
                EXPECT_TRUE(clearOf(rectOf(*Hud().ComponentManager->CameraControlsCanvasGroup))) << where;
                std::vector<Rect> notices;
                if (!touch) {
                    ASSERT_TRUE(autopilot.IsActive()) << where;
                    notices.push_back(rectOf(autopilot));
                }
                for (const Ref<QuickMsgUI>& row : messages.MessageItems)
                    if (row->GetObject().IsActive()) notices.push_back(rectOf(*row));
                for (const Rect& notice : notices) {
                    EXPECT_TRUE(clearOf(notice)) << where;
                    EXPECT_FALSE(notice.Overlaps(rectOf(*Hud().TargetRoot))) << where;
                    EXPECT_FALSE(notice.Overlaps(rectOf(maps))) << where;
                    EXPECT_GT(notice.x, 0) << where;
                    EXPECT_LT(notice.GetMax().x, size.x) << where;
                }
                if (touch) {
                    ASSERT_TRUE(Hud().TurnButtonsRoot->IsActive());
                    for (const Ref<SceneObject>& button : Hud().TurnButtonsRoot->GetChildren())
                        EXPECT_TRUE(clearOf(rectOf(*button))) << where;
                }
                messages.ClearMessages();
            }
        }
    }
    Screen::SetSize(static_cast<int>(before.x), static_cast<int>(before.y));

    // Pilot chatter can be hidden from the view options, and comes back with its line.
    driver.Tap("MenuButton");
    driver.Tap("View Options");
    driver.Tap("Pilot chatter");
    EXPECT_FALSE(box.IsActive());
    driver.Tap("Pilot chatter");
    EXPECT_TRUE(box.IsActive());
}

// On a low touch screen the scanner and the quick menu reach across the turn buttons: opened, they are drawn over
// them and take the taps there.
TEST_F(HudTest, TheScannerAndTheQuickMenuStandOverTheTurnButtons) {
    const Vector2 before = Screen::GetSize();
    driver.UseTouch(true);
    Screen::SetSize(844, 390);
    GameController::Instance()->CanvasHeight01 = 0;
    UIController::Instance()->screenScaler->ScaleScreens();
    driver.Tap("MenuButton");
    driver.Tap("Scanner");  // the menu stays open
    driver.Wait(0.5f);
    ASSERT_TRUE(Hud().TurnButtonsRoot->IsActive());
    SceneObject& menu = *Hud().InGameMenuController->GetObject().GetChildren().front();  // its first panel
    int crossed = 0;
    for (SceneObject* panel : {Hud().ScannerDisplayListController->Panel.Get(), &menu}) {
        ASSERT_TRUE(panel && panel->IsActive());
        const Rect area = WidgetRect::Of(*panel).GetScreenRect();
        for (const Ref<SceneObject>& button : Hud().TurnButtonsRoot->GetChildren()) {
            const Rect turn = WidgetRect::Of(*button).GetScreenRect().Intersection(area);
            if (turn.IsEmpty()) continue;
            ++crossed;
            Ref<SceneObject> hit = EventSystem::Raycast({turn.x + turn.width / 2, turn.y + turn.height / 2});
            while (hit && hit.Get() != panel) hit = hit->GetParent();
            EXPECT_TRUE(hit) << panel->GetName() << " under " << button->GetName();
        }
    }
    EXPECT_EQ(crossed, 2);  // the scanner crosses the left button, the menu the right
    Screen::SetSize(static_cast<int>(before.x), static_cast<int>(before.y));
}

// While a pilot flies the ship, the autopilot notice at the top keeps between the target panel and the map buttons, and
// the quick messages find room around the panels: the scanner keeps its own place, and neither the notice nor a quick
// message ever stands over it, on a 4:3 screen as on a wide one.
TEST_F(HudTest, TheScannerKeepsItsPlaceAndNoNoticeStandsOverIt) {
    const Vector2 before = Screen::GetSize();
    const float interface = GameController::Instance()->CanvasHeight01;
    Hud().SetCurrentTarget(Seen(AddStation("TradeStation", home, AddFaction(), {0, 0, 900})));
    AddFleet({ship});
    driver.Tap("MenuButton");
    driver.Tap("Scanner");
    SceneObject& scanner = *Hud().ScannerDisplayListController->Panel;
    SceneObject& autopilot = Hud().ComponentManager->AutoPilotCanvasGroup->GetObject();
    HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
    const auto rectOf = [](SceneObject& object) { return WidgetRect::Of(object).GetScreenRect(); };
    struct Case {
        Vector2 Size;
        float Interface;
    };
    for (const Case& test : {Case{{800, 600}, 0}, Case{{800, 600}, 0.5f}, Case{{1024, 768}, 0}, Case{{1280, 720}, 0.5f},
                             Case{{1920, 1080}, 0.2f}}) {
        const std::string where = Format("{0}x{1}, size {2}", test.Size.x, test.Size.y, test.Interface);
        Screen::SetSize(static_cast<int>(test.Size.x), static_cast<int>(test.Size.y));
        GameController::Instance()->CanvasHeight01 = test.Interface;
        UIController::Instance()->screenScaler->ScaleScreens();
        StepFrames(2);
        const Rect own = rectOf(scanner);
        for (const char* notice : {"Objective Complete \"Fly to the range station at the edge of the field\"",
                                   "7,500 Credits Removed", "Paused"})
            messages.AddMessage(notice);
        int framesOver = 0, framesMoved = 0;
        for (int frame = 0; frame < 60; ++frame) {
            StepFrames();
            ASSERT_TRUE(scanner.IsActive() && autopilot.IsActive()) << where;
            if (rectOf(scanner) != own) ++framesMoved;
            std::vector<Rect> notices{rectOf(autopilot)};
            for (const Ref<QuickMsgUI>& row : messages.MessageItems)
                if (row->GetObject().IsActive()) notices.push_back(rectOf(row->GetObject()));
            for (const Rect& notice : notices)
                if (notice.Overlaps(rectOf(scanner))) ++framesOver;
        }
        EXPECT_EQ(framesOver, 0) << where;
        EXPECT_EQ(framesMoved, 0) << where;
        messages.ClearMessages();
    }
    GameController::Instance()->CanvasHeight01 = interface;
    Screen::SetSize(static_cast<int>(before.x), static_cast<int>(before.y));
    UIController::Instance()->screenScaler->ScaleScreens();
}

// A panel steps down below a notice that shares its columns, and stays put for one beside it or above its own place.
TEST(HudNoticeClearanceTest, StepsDownBelowTheLowestNoticeAcrossIt) {
    // A panel 100 pixels high whose top stands 50 pixels under the line it hangs from, at twice the canvas scale.
    const HudNoticeClearance::Placement placement{{600, 350, 400, 100}, 25, 25, 2};
    struct Case {
        const char* what;
        std::vector<Rect> notices;
        float margin;
    };
    const std::vector<Case> cases{
        {"nothing near", {}, 25},
        {"a notice across it", {{500, 380, 200, 60}}, 64},
        {"a notice beside it", {{300, 380, 290, 60}}, 25},
        {"a notice above its place", {{500, 455, 200, 40}}, 25},
        {"the lowest of two", {{500, 380, 200, 60}, {700, 300, 100, 40}}, 104},
        {"an empty row", {{500, 300, 0, 0}}, 25},
    };
    for (const Case& test : cases)
        EXPECT_NEAR(HudNoticeClearance::ClearTopMargin(placement, test.notices, 4), test.margin, 0.01f) << test.what;
}

// The autopilot's buttons stay where the finger reaches for them: however many quick messages come and go, "Paused"
// among them, neither button moves by a pixel, and no message stands over the notice or any other panel of the HUD,
// on a 4:3, a 16:9 and a large screen, whatever the target's name.
TEST_F(HudTest, TheAutopilotsButtonsStayPutAndNoQuickMessageCoversAControl) {
    const Vector2 before = Screen::GetSize();
    const float interface = GameController::Instance()->CanvasHeight01;
    ship.GetComponents()->SetShipName("Errant Magpie of the Long Dawn");
    Unit& target = Seen(AddShip("HaulerA", home, AddFaction(FactionType::None, "Outer Reach Mining"), {0, 0, 300}));
    target.GetComponents()->SetShipName("Errant Magpie of the Long Dusk");
    Hud().SetCurrentTarget(target);
    SpeechModel& speech = *Hud().speechModel;
    const SpeechModel::RequestPtr line = speech.AddRequest({}, "Copy that, Commander. Taking us in.");
    line->Expires = false;
    line->PlayWhenSourceNull = true;
    speech.ForceUpdate();
    ASSERT_TRUE(StepUntil([&] { return speech.IsShowingSpeech(); }, 5));
    AddFleet({ship});
    ASSERT_TRUE(OrdersHelper::IsPilottedByNpc(ship));
    HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
    const auto rectOf = [](SceneObject& object) { return WidgetRect::Of(object).GetScreenRect(); };
    const HudAutoPilotController& panel = *Hud().GetObject().GetComponent<HudAutoPilotController>();
    SceneObject& takeControls = panel.CancelAutoPilotButton->GetObject();
    SceneObject& newOrder = panel.SetOrderButton->GetObject();
    for (const Vector2 size : {Vector2{800, 600}, Vector2{1280, 720}, Vector2{1920, 1080}}) {
        for (const float canvas : {0.f, 1.f}) {
            const std::string where = Format("{0}x{1}, size {2}", size.x, size.y, canvas);
            Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
            GameController::Instance()->CanvasHeight01 = canvas;
            UIController::Instance()->screenScaler->ScaleScreens();
            driver.Wait(2.5f);
            ASSERT_TRUE(takeControls.IsActive()) << where;
            const Rect take = rectOf(takeControls), order = rectOf(newOrder);
            const std::vector<SceneObject*> controls{
                &takeControls, &newOrder, Hud().TargetRoot.Get(), speech.DialogRoot.Get(),
                Hud().ComponentManager->CameraControlsCanvasGroup->GetObject().GetParent().Get()};
            // One notice, then the rows fill up one by one and empty again; and the pause's own.
            messages.AddMessage("Objective Complete \"Fly to the range station at the edge of the field\"");
            for (int index = 1; index < messages.GetMaxShownMessages(); ++index)
                messages.AddMessage(Format("{0} Credits Added", 1500 * index), 0.5f * static_cast<float>(index));
            int framesMoved = 0, framesOver = 0, shown = 0;
            const auto watch = [&] {
                StepFrames();
                if (rectOf(takeControls) != take || rectOf(newOrder) != order) ++framesMoved;
                for (const Ref<QuickMsgUI>& row : messages.MessageItems) {
                    if (!row->GetObject().IsActive()) continue;
                    for (SceneObject* control : controls)
                        if (control && control->IsActive() && rectOf(row->GetObject()).Overlaps(rectOf(*control)))
                            ++framesOver;
                }
                shown = std::max(shown, messages.GetShownMessageCount());
            };
            while (messages.GetShownMessageCount() > 0 || messages.GetQueuedMessageCount() > 0 || shown == 0) watch();
            driver.Tap("Pause");
            ASSERT_TRUE(StepUntil([&] { return messages.GetShownMessageCount() > 0; }, 1)) << where;
            for (int frame = 0; frame < 30; ++frame) watch();
            driver.Tap("Pause");
            EXPECT_EQ(shown, messages.GetMaxShownMessages()) << where;
            EXPECT_EQ(framesMoved, 0) << where;
            EXPECT_EQ(framesOver, 0) << where;
            messages.ClearMessages();
        }
    }
    GameController::Instance()->CanvasHeight01 = interface;
    Screen::SetSize(static_cast<int>(before.x), static_cast<int>(before.y));
    UIController::Instance()->screenScaler->ScaleScreens();
}

// On a 4:3 screen the autopilot notice cannot pass between the target panel and the map buttons, and the panels on
// the right stand below it: they stand there before a pilot takes over and after the player takes the controls
// back, so that the quick menu and the pilot's chatter do not move under the finger as the notice comes and goes.
TEST_F(HudTest, TheQuickMenuAndTheChatterKeepTheirPlacesAsThePilotTakesOverAndHandsBack) {
    const Vector2 before = Screen::GetSize();
    const float interface = GameController::Instance()->CanvasHeight01;
    Hud().InGameMenuController->AutoCloseMenu = false;
    SpeechModel& speech = *Hud().speechModel;
    const SpeechModel::RequestPtr line = speech.AddRequest({}, "Copy that, Commander. Taking us in.");
    line->Expires = false;
    line->PlayWhenSourceNull = true;
    speech.ForceUpdate();
    ASSERT_TRUE(StepUntil([&] { return speech.IsShowingSpeech(); }, 5));
    driver.Tap("MenuButton");
    const HudAutoPilotController& notice = *Hud().GetObject().GetComponent<HudAutoPilotController>();
    const std::vector<SceneObject*> panels{Hud().InGameMenuController->InitialMenu->GetObject().GetParent().Get(),
                                           speech.DialogRoot.Get()};
    const auto rects = [&] {
        std::vector<Rect> placed;
        for (SceneObject* panel : panels) placed.push_back(WidgetRect::Of(*panel).GetScreenRect());
        return placed;
    };
    for (const Vector2 size : {Vector2{800, 600}, Vector2{1024, 768}, Vector2{1280, 720}}) {
        for (const float canvas : {0.f, 1.f}) {
            const std::string where = Format("{0}x{1}, size {2}", size.x, size.y, canvas);
            Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
            GameController::Instance()->CanvasHeight01 = canvas;
            UIController::Instance()->screenScaler->ScaleScreens();
            driver.Wait(1);
            for (SceneObject* panel : panels) ASSERT_TRUE(panel && panel->IsActive()) << where;
            const std::vector<Rect> alone = rects();
            AddFleet({ship});
            ASSERT_TRUE(OrdersHelper::IsPilottedByNpc(ship)) << where;
            driver.Wait(1);
            ASSERT_TRUE(notice.CancelAutoPilotButton->GetObject().IsActive()) << where;
            const Rect shown =
                WidgetRect::Of(Hud().ComponentManager->AutoPilotCanvasGroup->GetObject()).GetScreenRect();
            const std::vector<Rect> flown = rects();
            driver.Tap("Take Controls");
            ASSERT_FALSE(OrdersHelper::IsPilottedByNpc(ship)) << where;
            driver.Wait(1);
            const std::vector<Rect> handedBack = rects();
            for (std::size_t index = 0; index < panels.size(); ++index) {
                const std::string panel = where + ": " + panels[index]->GetName();
                EXPECT_EQ(flown[index], alone[index]) << panel << " stood at " << alone[index].GetMax().y
                                                      << " and under the notice at " << flown[index].GetMax().y;
                EXPECT_EQ(handedBack[index], alone[index]) << panel;
                EXPECT_FALSE(flown[index].Overlaps(shown)) << panel;
            }
        }
    }
    GameController::Instance()->CanvasHeight01 = interface;
    Screen::SetSize(static_cast<int>(before.x), static_cast<int>(before.y));
    UIController::Instance()->screenScaler->ScaleScreens();
}

// On a 4:3 screen at the largest interface the header's credits and buttons reach further left than the target panel's
// right-hand end: the panel, whatever the length of its target's name, stands clear of everything in the header.
TEST_F(HudTest, TheTargetPanelStandsClearOfTheHeaderWhateverTheName) {
    const Vector2 before = Screen::GetSize();
    const float interface = GameController::Instance()->CanvasHeight01;
    Screen::SetSize(800, 600);
    GameController::Instance()->CanvasHeight01 = 0;
    UIController::Instance()->screenScaler->ScaleScreens();
    PlayerFaction().SetCredits(1'999'999'999);
    Faction& owner = AddFaction(FactionType::None, "Consolidated Extraterrestrial Mining Concern of the Outer Reach");
    Unit& target = Seen(AddShip("HaulerA", home, owner, {0, 0, 300}));
    const DockUIHeader& header = *UIController::Instance()->dockUIHeader;
    for (const char* name : {"Kite", "Errant Magpie of the Long Dawn"}) {
        target.GetComponents()->SetShipName(name);
        Hud().SetCurrentTarget(nullptr);
        StepFrames();
        Hud().SetCurrentTarget(target);
        driver.Wait(3);
        ASSERT_TRUE(header.GetObject().IsActive());
        const Rect panel = WidgetRect::Of(*Hud().TargetRoot).GetScreenRect();
        ASSERT_GT(panel.height, 0) << name;
        for (const Ref<SceneObject>& part : header.GetObject().GetChildren()) {
            if (!part->IsActive()) continue;
            EXPECT_FALSE(panel.Overlaps(WidgetRect::Of(*part).GetScreenRect())) << name << ": " << part->GetName();
        }
    }
    GameController::Instance()->CanvasHeight01 = interface;
    Screen::SetSize(static_cast<int>(before.x), static_cast<int>(before.y));
    UIController::Instance()->screenScaler->ScaleScreens();
}

// The quick messages find room beside the panels that reach into their rows, and below those that leave them too
// little.
TEST(HudQuickMsgTest, TheNoticesFindRoomAroundThePanels) {
    // A screen 1000 pixels wide and 700 high; the column hangs from 640 at its middle, 400 wide, one row of 40 pixels
    // for each 400 pixels of width or part of them, three rows in all.
    const auto heightAt = [](float width) { return 40 * std::ceil(1200 / std::max(width, 1.f)); };
    const Rect targetPanel{20, 480, 300, 160}, maps{840, 600, 140, 40}, chatter{600, 380, 380, 200};
    struct Case {
        const char* what;
        std::vector<Rect> panels;
        float top, centre, width;
    };
    const std::vector<Case> cases{
        {"nothing near", {}, 640, 500, 400},
        {"beside the target panel and the map buttons", {targetPanel, maps}, 640, 530, 400},
        {"narrowed by the chatter below", {targetPanel, chatter}, 640, 460, 260},
        {"below a panel across the middle", {{300, 560, 400, 80}}, 550, 500, 400},
        {"below the target panel, beside the chatter", {targetPanel, {520, 380, 460, 260}}, 470, 310, 400},
        {"a panel above the column", {{300, 660, 400, 40}}, 640, 500, 400},
    };
    for (const Case& test : cases) {
        const HudQuickMsg::Room room = HudQuickMsg::FindRoom(500, 640, 400, heightAt, test.panels, 10, 990, 10, 240);
        EXPECT_NEAR(room.Top, test.top, 0.01f) << test.what;
        EXPECT_NEAR(room.Place.Centre, test.centre, 0.01f) << test.what;
        EXPECT_NEAR(room.Place.Width, test.width, 0.01f) << test.what;
    }
}

// The quick messages stay centred where the side panels leave room, and otherwise move across and narrow to fit.
TEST(HudQuickMsgTest, TheNoticesKeepBetweenTheSidePanels) {
    const Rect left{0, 500, 300, 200}, right{800, 600, 200, 60};
    struct Case {
        const char* what;
        std::vector<Rect> panels;
        float centre, width;
    };
    const std::vector<Case> cases{
        {"nothing beside", {}, 500, 400},
        {"room for them centred", {{0, 500, 250, 200}, right}, 500, 400},
        {"moved across from a wide panel", {left, right}, 510, 400},
        {"narrowed between two", {left, {650, 600, 200, 60}}, 475, 330},
        {"a hidden panel", {{0, 500, 0, 0}}, 500, 400},
    };
    for (const Case& test : cases) {
        const HudQuickMsg::Columns columns = HudQuickMsg::ClearColumns(500, 400, test.panels, 10);
        EXPECT_NEAR(columns.Centre, test.centre, 0.01f) << test.what;
        EXPECT_NEAR(columns.Width, test.width, 0.01f) << test.what;
    }
}

TEST_F(HudTest, HidingTheFlightControlsHidesThemTogetherAndRemembersIt) {
    driver.Tap("MenuButton");
    driver.Tap("View Options");
    driver.Tap("Flight controls");
    EXPECT_FALSE(Hud().ThrottleRoot->IsActive());
    EXPECT_FALSE(Hud().DockButtonRoot->GetParent()->IsActive());
    EXPECT_TRUE(Hud().TargetRoot->IsActive());
    EXPECT_EQ(Preferences::GetInt(PlayerOptionConstants::UI_ShowHudControlsKey, 1), 0);

    Engine().ApplyHudPlayerPrefs();  // as after the options screen
    EXPECT_FALSE(Hud().ThrottleRoot->IsActive());
    driver.Tap("Flight controls");
    EXPECT_TRUE(Hud().ThrottleRoot->IsActive());
    EXPECT_EQ(Preferences::GetInt(PlayerOptionConstants::UI_ShowHudControlsKey, 0), 1);
}

TEST_F(HudTest, WhileAPilotFliesTheShipThePanelSaysWhoAndTheControlsCanBeTakenBack) {
    EXPECT_FALSE(Driver::IsVisible("Ship pilotted by"));
    AddFleet({ship});
    ASSERT_TRUE(OrdersHelper::IsPilottedByNpc(ship));
    driver.Wait(2.5f);
    driver.Expect("Ship pilotted by " + ship.GetComponents()->GetPilotPerson()->GetShortNameWithFullRank());

    driver.Tap("Take Controls");
    EXPECT_FALSE(OrdersHelper::IsPilottedByNpc(ship));
    driver.ExpectGone("Ship pilotted by");
}

TEST_F(HudTest, TheScannerListsWhatIsNearFirstFiltersByKindAndTargetsARow) {
    Faction& pirates = AddFaction(FactionType::None, "Pirates");
    pirates.SetAsHostileToTwoWay(PlayerFaction());
    Unit& far = Seen(AddShip("HaulerA", home, AddFaction(), {0, 0, 600}));
    Unit& near = Seen(AddShip("HaulerA", home, pirates, {0, 0, 300}));
    driver.Wait(2.5f);
    driver.Tap("MenuButton");
    driver.Tap("Scanner");
    const HUDScannerDisplayList& list = *Hud().ScannerDisplayListController->ScannerDisplayList;
    ASSERT_EQ(list.GetActiveItems().size(), 2u);
    EXPECT_EQ(list.GetActiveItems()[0]->unit, near);
    EXPECT_EQ(list.GetActiveItems()[1]->unit, far);

    driver.Tap("Hostiles");
    ASSERT_EQ(list.GetActiveItems().size(), 1u);
    EXPECT_EQ(list.GetActiveItems()[0]->unit, near);
    driver.Tap("Hostiles");
    driver.Tap(UnitNamer::GetNameWithFactionAndFleet(PlayerFaction(), far, false, true, true).Text);
    EXPECT_EQ(Hud().GetCurrentTarget(), far);
    Hud().ClearTarget();
    EXPECT_FALSE(list.GetFirstSelectedItem());
}

// The list refreshes once a second while a finger is on a row that still shows the same ship: the lift targets it.
// Each refresh made a new record of every unit, so the row was taken to show another item and let go of the press:
// a tap that straddled a refresh did nothing, one in five to ten at a tap's length.
TEST_F(HudTest, AScannerRowThatKeepsItsUnitThroughARefreshKeepsTheFingersTap) {
    Unit& near = Seen(AddShip("HaulerA", home, AddFaction(), {0, 0, 300}));
    Seen(AddShip("HaulerA", home, AddFaction(), {0, 0, 600}));
    driver.Wait(2.5f);
    driver.Tap("MenuButton");
    driver.Tap("Scanner");
    driver.UseTouch(true);
    const Vector2 row =
        driver.Locate(UnitNamer::GetNameWithFactionAndFleet(PlayerFaction(), near, false, true, true).Text);
    const HUDScannerDisplayListController& scanner = *Hud().ScannerDisplayListController;
    const auto finger = [&](PointerPhase phase, float seconds) {
        Input::Post(PointerInput{phase, {true, 0, {row.x, static_cast<float>(Screen::GetHeight()) - row.y}}});
        driver.Wait(seconds);
    };
    finger(PointerPhase::Down, scanner.ListRefreshFrequency + 0.2f);
    finger(PointerPhase::Up, 0.1f);
    EXPECT_EQ(Hud().GetCurrentTarget(), near);
}

TEST_F(HudTest, TheQuickMenuGoesBackAPanelAtATimeAndClosesItselfEvenWhilePaused) {
    InGameMenuControllerUI& menu = *Hud().InGameMenuController;
    menu.AutoCloseMenu = true;
    driver.Tap("MenuButton");
    driver.Tap("Camera");
    driver.Expect("Reset Camera");
    driver.Tap("MenuButton");
    driver.Expect("Hypersleep");
    driver.ExpectGone("Reset Camera");
    driver.Tap("MenuButton");
    EXPECT_FALSE(menu.GetCurrentGameMenu());

    driver.Tap("MenuButton");
    Engine().SetIsPaused(true);
    driver.Wait(Hud().InGameMenuTimeout - 1);
    EXPECT_TRUE(menu.GetCurrentGameMenu());
    driver.Wait(1.5f);
    EXPECT_FALSE(menu.GetCurrentGameMenu());
}

// A finger that is on one of the menu's buttons when its time runs out keeps it open until it lets go, and the tap
// does what it says; only then does the time start again. The open button, held then, closes it as a tap would.
TEST_F(HudTest, TheQuickMenuWaitsForAFingerOnItsButtonsBeforeItClosesItself) {
    InGameMenuControllerUI& menu = *Hud().InGameMenuController;
    menu.AutoCloseMenu = true;
    driver.UseTouch(true);
    driver.Tap("MenuButton");
    driver.Wait(Hud().InGameMenuTimeout - 0.5f);
    driver.Hold(driver.Locate("Scanner"), 1);
    ASSERT_TRUE(menu.GetCurrentGameMenu());
    EXPECT_NO_THROW(driver.Locate("Hostiles")) << "the scanner is shown";
    driver.Wait(Hud().InGameMenuTimeout - 1);
    driver.Expect("Hypersleep");
    driver.Wait(1.5f);
    EXPECT_FALSE(menu.GetCurrentGameMenu());

    driver.Tap("MenuButton");
    driver.Wait(Hud().InGameMenuTimeout - 0.5f);
    driver.Hold(driver.Locate("MenuButton"), 1);
    EXPECT_FALSE(menu.GetCurrentGameMenu());
}

// The target panel closes as soon as it finds no target, so the main panel offers it only while there is one.
// The quick menu's ship and target panels name their unit whole, on a second line where one is too short for a class
// and a ship's name together, rather than cut short.
TEST_F(HudTest, TheQuickMenusShipAndTargetPanelsNameTheirUnitWhole) {
    ship.GetComponents()->SetShipName("Azure Isthmus");
    Unit& other = Seen(AddShip("HaulerA", home, PlayerFaction(), {60, 0, 300}));
    other.GetComponents()->SetShipName("Errant Magpie");
    Hud().SetCurrentTarget(other);
    driver.Wait(0.1f);
    const auto expectWhole = [](const UnitContextButton& button, const std::string& name) {
        const Ref<Label> label = button.GetObject().GetComponent<Label>();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetPlainText(), name);
        EXPECT_FALSE(label->IsCutShort(WidgetRect::Of(*label).GetWidth())) << name;
    };
    driver.Tap("MenuButton");
    driver.Tap("My Ship");
    driver.Wait(0.1f);
    const Ref<ShipMenuController> shipPanel =
        Hud().GetObject().GetComponentInChildren<ShipMenuController>(Inactive::Include);
    ASSERT_TRUE(shipPanel && shipPanel->UnitContextMenuButton);
    expectWhole(*shipPanel->UnitContextMenuButton, "Hornet-A \"Azure Isthmus\"");
    driver.Tap("MenuButton");
    driver.Tap("Target");
    driver.Wait(0.1f);
    const Ref<TargetInGameMenu> targetPanel =
        Hud().GetObject().GetComponentInChildren<TargetInGameMenu>(Inactive::Include);
    ASSERT_TRUE(targetPanel && targetPanel->UnitContextMenuButton);
    expectWhole(*targetPanel->UnitContextMenuButton, "Hauler-A \"Errant Magpie\"");
}

TEST_F(HudTest, TheQuickMenuOffersItsTargetPanelOnlyWithATarget) {
    Unit& other = Seen(AddShip("HaulerA", home, AddFaction(), {60, 0, 300}));
    driver.Tap("MenuButton");
    driver.Expect("Hypersleep");
    const Ref<MainMenuController> main =
        Hud().GetObject().GetComponentInChildren<MainMenuController>(Inactive::Include);
    ASSERT_TRUE(main && main->TargetButton);
    EXPECT_FALSE(main->TargetButton->IsInteractable());
    Hud().SetCurrentTarget(other);
    driver.Wait(0.1f);
    ASSERT_TRUE(main->TargetButton->IsInteractable());
    driver.Tap("Target");
    driver.Expect("Clear Target");
}

// The target panel opens in the main panel's place, with its target's own button where "Target" stood: a double tap
// on "Target" opens the panel and leaves the target's screen shut.
TEST_F(HudTest, ADoubleTapOnAQuickMenuEntryPressesNothingOfThePanelItOpens) {
    Unit& station = Seen(AddStation("TradeStation", home, AddFaction(), {0, 0, 900}));
    Hud().SetCurrentTarget(station);
    driver.UseTouch(true);
    driver.Tap("MenuButton");
    const Vector2 entry = driver.Locate("Target");
    driver.Tap(entry);
    const Ref<TargetInGameMenu> panel = Hud().GetObject().GetComponentInChildren<TargetInGameMenu>(Inactive::Include);
    ASSERT_TRUE(panel && panel->UnitContextMenuButton);
    const Rect unit = WidgetRect::Of(panel->UnitContextMenuButton->GetObject()).GetScreenRect();
    ASSERT_TRUE(unit.Contains({entry.x, static_cast<float>(Screen::GetHeight()) - entry.y}))
        << "the target's button stands where the entry did";
    driver.Tap(entry);
    driver.Wait(0.5f);
    EXPECT_TRUE(UI::GetNavigator().GetCurrentScreen().Is<HudScreen>());
    EXPECT_EQ(Hud().InGameMenuController->GetCurrentGameMenu(), panel->GetObject().GetComponent<InGameMenuBase>());
}

// The target panel's waypoint button sets the player's waypoint on the target and takes it off again, lit between;
// a waypoint that is not the player's own cannot be toggled.
TEST_F(HudTest, TheTargetPanelTogglesTheWaypointOnItsTarget) {
    Unit& station = Seen(AddStation("TradeStation", home, AddFaction(), {0, 0, 900}));
    GamePlayer& player = *Engine().GetLocalPlayer();
    Hud().SetCurrentTarget(station);
    driver.Tap("MenuButton");
    driver.Tap("Target");
    const Ref<TargetInGameMenu> menu = Hud().GetObject().GetComponentInChildren<TargetInGameMenu>(Inactive::Include);
    ASSERT_TRUE(menu && menu->ToggleWaypointButtonController && menu->ToggleWaypointButtonController->ToggleOnObject);
    const ToggleWaypointButtonController& toggle = *menu->ToggleWaypointButtonController;
    EXPECT_EQ(toggle.CurrentTarget, station);
    ASSERT_TRUE(toggle.Button->IsInteractable());
    EXPECT_FALSE(toggle.ToggleOnObject->IsActive());

    driver.Tap("Waypoint");
    driver.Wait(0.1f);
    EXPECT_TRUE(UnitExtensions::IsPlayerCustomPathTarget(station));
    EXPECT_TRUE(toggle.ToggleOnObject->IsActive());
    driver.Tap("Waypoint");
    driver.Wait(0.1f);
    EXPECT_FALSE(player.HasCustomWaypoint());
    EXPECT_FALSE(toggle.ToggleOnObject->IsActive());

    // the target changes while the panel is open: the button follows it
    Unit& other = Seen(AddShip("HaulerA", home, AddFaction(), {60, 0, 300}));
    Hud().SetCurrentTarget(other);
    driver.Wait(0.1f);
    EXPECT_EQ(toggle.CurrentTarget, other);
    EXPECT_TRUE(toggle.Button->IsInteractable());
    other.GetDestructable()->KillAnonymously();
    driver.Wait(0.1f);
    EXPECT_FALSE(menu->GetObject().IsActive());  // no target: the menu closed
}

// The target panel's cargo transfer is offered for a ship of the player's own within reach, and opens the transfer
// with the player's ship on the left and the target on the right.
TEST_F(HudTest, TheTargetPanelTransfersCargoWithTheTargetOnlyWithinReachOfAShipOfThePlayers) {
    Unit& mine = Seen(AddShip("HaulerA", home, PlayerFaction(), {0, 0, 60}));
    Unit& stranger = Seen(AddShip("HaulerA", home, AddFaction(), {0, 0, -60}));
    Unit& far = Seen(AddShip("HaulerA", home, PlayerFaction(), {0, 0, 900}));
    driver.Wait(0.1f);
    const Ref<TargetInGameMenu> menu = Hud().GetObject().GetComponentInChildren<TargetInGameMenu>(Inactive::Include);
    ASSERT_TRUE(menu && menu->CargoTransferButton);
    for (const auto& [target, offered] : {std::pair<Unit*, bool>{&stranger, false}, {&far, false}, {&mine, true}}) {
        Hud().SetCurrentTarget(*target);
        if (!menu->GetObject().IsActive()) {
            driver.Tap("MenuButton");
            driver.Tap("Target");
        }
        driver.Wait(0.1f);
        EXPECT_EQ(menu->CargoTransferButton->IsInteractable(), offered) << target->GetSectorPosition().z;
    }
    driver.Tap("Transfer Cargo");
    driver.Wait(0.3f);
    const Ref<CargoTransferScreen> screen = UI::GetNavigator().GetCurrentScreen().As<CargoTransferScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->LeftTransferController->GetUnit(), ship);
    EXPECT_EQ(screen->RightTransferController->GetUnit(), mine);
}

// The ship panel's hangar button counts the ships docked in the player's ship and opens their list; a ship with no
// hangar, or a scenario that keeps the docked ships' list shut, leaves it greyed out.
TEST_F(HudTest, TheShipPanelsHangarButtonOpensTheShipsDockedInThePlayersShip) {
    const Ref<ShipMenuController> menu =
        Hud().GetObject().GetComponentInChildren<ShipMenuController>(Inactive::Include);
    ASSERT_TRUE(menu && menu->DockingBayButtonController);
    const DockingBayButtonController& hangar = *menu->DockingBayButtonController;
    const auto open = [&] {
        if (const Ref<InGameMenuControllerUI> host = Hud().InGameMenuController) host->CloseMenu();
        driver.Tap("MenuButton");
        driver.Tap("My Ship");
        driver.Wait(0.1f);
    };
    open();
    EXPECT_EQ(hangar.unit, ship);
    EXPECT_FALSE(hangar.Button->IsInteractable());  // a fighter has no hangar
    EXPECT_EQ(hangar.DockedShipsLabel->GetText(), "Hangar");

    Unit& carrier = AddShip("OrionA", home, PlayerFaction(), {0, 0, 400});
    Unit& fighter = AddShip("HornetA", home, PlayerFaction(), {0, 0, 300});
    ASSERT_TRUE(fighter.GetComponents()->TryDockInUnit(carrier));
    Engine().ChangePlayerUnit(carrier);
    driver.Wait(0.5f);
    open();
    EXPECT_EQ(hangar.unit, carrier);
    EXPECT_TRUE(hangar.Button->IsInteractable());
    EXPECT_EQ(hangar.DockedShipsLabel->GetText(), "Hangar (1)");

    Engine().GetWorld()->GetOwnPermissions().AllowDockUIDockedShips = false;
    driver.Wait(0.1f);
    EXPECT_FALSE(hangar.Button->IsInteractable());
    Engine().GetWorld()->GetOwnPermissions().AllowDockUIDockedShips = true;
    driver.Wait(0.1f);

    driver.Tap("Hangar (1)");
    driver.Wait(0.3f);
    const Ref<DockedShipsScreen> screen = UI::GetNavigator().GetCurrentScreen().As<DockedShipsScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->GetHangar(), UnitExtensions::GetHangar(carrier));
    EXPECT_EQ(screen->ItemList->GetTotalItemCount(), 1);
}

TEST_F(HudTest, TheTractorButtonOffersLooseCargoAndOnePressBringsItAboard) {
    Unit& pioneer = AddShip("PioneerA", home, PlayerFaction(), {0, 0, 50});
    Engine().ChangePlayerUnit(pioneer);
    driver.Wait(0.5f);
    EXPECT_FALSE(Driver::IsVisible("Collect"));
    CargoClass& missiles = CargoClassNamed("AchillesMissile");
    pioneer.CreateCargoItem(missiles, 5, pioneer.GetSectorPosition() + Vector3{60, 0, 40});
    ASSERT_TRUE(StepUntil([] { return Driver::IsVisible("Collect"); }, 5));
    driver.Tap("Collect");
    ASSERT_TRUE(StepUntil([&] { return pioneer.GetComponents()->GetCargoCountOf(missiles) == 5; }, 10));
    driver.Wait(2.5f);
    EXPECT_FALSE(Driver::IsVisible("Collect"));
}

// The target's offers each keep their place as the others come and go: the collect button, which comes with loose
// cargo in reach and goes with it, moved the dock button beside it half its width aside under the finger.
TEST_F(HudTest, TheTargetsOffersKeepTheirPlacesAsTheOthersComeAndGo) {
    Unit& pioneer = AddShip("PioneerA", home, PlayerFaction(), {0, 0, 50});
    Engine().ChangePlayerUnit(pioneer);
    Unit& station = Seen(AddStation("TradeStation", home, AddFaction(FactionType::None, "Traders"), {0, 0, 900}));
    Hud().SetCurrentTarget(station);
    pioneer.GetObject().SetPosition(
        station.GetObject().GetPosition() -
        Vector3{0, 0,
                station.GetUnitClass()->GetShieldRingRadius() + pioneer.GetUnitClass()->GetShieldRingRadius() + 20});
    SceneObject& tractor =
        Hud().GetObject().GetComponentInChildren<QuickTractorController>()->TractorButton->GetObject();
    const auto starts = [&] {
        const auto of = [](SceneObject& object) {  // where it starts along the row
            return object.IsActive() ? WidgetRect::Of(object).GetScreenRect().x : -1.f;
        };
        return std::pair(of(*Hud().DockButtonRoot), of(tractor));
    };
    driver.Wait(1.5f);
    ASSERT_TRUE(Hud().DockButtonRoot->IsActive());
    const float dock = starts().first;
    EXPECT_FALSE(tractor.IsActive());

    pioneer.CreateCargoItem(CargoClassNamed("AchillesMissile"), 5, pioneer.GetSectorPosition() + Vector3{60, 0, 40});
    ASSERT_TRUE(StepUntil([] { return Driver::IsVisible("Collect"); }, 5));
    const auto [dockWithCargo, collect] = starts();
    EXPECT_EQ(dockWithCargo, dock);

    Hud().ClearTarget();
    driver.Wait(1.5f);
    ASSERT_FALSE(Hud().DockButtonRoot->IsActive());
    ASSERT_TRUE(tractor.IsActive());
    EXPECT_EQ(starts().second, collect);
    // the dock button's empty place is the view's: a tap there targets and a drag orbits
    const Vector2 empty = WidgetRect::Of(*Hud().DockButtonRoot->GetParent()).GetScreenRect().GetCentre();
    EXPECT_EQ(EventSystem::Raycast(empty), Hud().TouchTargetButton);
}

// On a wide, low window with the largest interface both panels of the docked view still fit, down to the ship's Undock
// button and the last of the many buttons of the player's own shipyard.
TEST_F(HudTest, TheDockedViewFitsAWideLowWindow) {
    Unit& yard = AddStation("Shipyard", home, PlayerFaction(), {0, 0, 400});
    const Vector2 size = Screen::GetSize();
    Screen::SetSize(800, 360);
    GameController::Instance()->CanvasHeight01 = 0;
    UIController::Instance()->screenScaler->ScaleScreens();
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(yard));
    driver.Wait(0.5f);
    const Ref<DockedScreen> docked = UI::GetNavigator().GetCurrentScreen().As<DockedScreen>();
    ASSERT_TRUE(docked && docked->ShipUI && docked->dockFacilitiesUI);
    const Rect undock = WidgetRect::Of(*docked->ShipUI->UndockButton).GetScreenRect();
    // The station's column scrolls when it is taller than the room beside the ship's panel.
    WidgetRect& hypersleep = WidgetRect::Of(*docked->dockFacilitiesUI->HypersleepButton);
    hypersleep.GetComponentInParent<ScrollView>()->ScrollIntoView(hypersleep);
    const Rect sleep = hypersleep.GetScreenRect();
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    for (const Rect& button : {undock, sleep}) {  // y counts up from the foot of the window
        EXPECT_GT(button.height, 0);
        EXPECT_GE(button.y, 0);
        EXPECT_LE(button.GetMax().y, 360);
    }
}

// Docked, with no title beside it, a location too long for a narrow screen is cut short inside the screen's edge.
TEST_F(HudTest, DockedTheLocationStaysWithinTheScreensEdge) {
    ship.GetComponents()->SetShipName("Errant Magpie of the Long Dawn");
    Unit& yard = AddStation("Shipyard", home, PlayerFaction(), {0, 0, 400});
    const Vector2 size = Screen::GetSize();
    Screen::SetSize(1024, 768);
    const float before = Game().CanvasHeight01;
    Game().CanvasHeight01 = 0;  // the largest interface: the canvas is as narrow as it gets
    UIController::Instance()->screenScaler->ScaleScreens();
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(yard));
    driver.Wait(3);
    const Label& location = *UIController::Instance()->dockUIHeader->LocationText;
    ASSERT_TRUE(location.GetObject().IsActive());
    const Rect rect = WidgetRect::Of(location).GetScreenRect();
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Game().CanvasHeight01 = before;
    UIController::Instance()->screenScaler->ScaleScreens();
    EXPECT_GE(rect.x, 8);
}

// Where the screen has room to spare, as docked on a wide screen, the location is written whole.
TEST_F(HudTest, DockedOnAWideScreenTheLocationIsWrittenWhole) {
    ship.GetComponents()->SetShipName("Errant Magpie of the Long Dawn");
    Unit& yard = AddStation("Shipyard", home, PlayerFaction(), {0, 0, 400});
    const Vector2 size = Screen::GetSize();
    Screen::SetSize(1920, 1080);
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(yard));
    driver.Wait(3);
    const Label& location = *UIController::Instance()->dockUIHeader->LocationText;
    ASSERT_TRUE(location.GetObject().IsActive());
    const float width = WidgetRect::Of(location).GetWidth();
    const float whole = location.MeasureText(location.GetPlainText());
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    EXPECT_GE(width, whole) << location.GetPlainText();
}

// Docked on a small screen, where no title stands beside it, a location too long for one line takes a second one
// and is written whole within the screen; where it fits it stays on one line.
TEST_F(HudTest, DockedOnASmallScreenTheLocationTakesASecondLineRatherThanBeingCut) {
    ship.GetComponents()->SetShipName("Valiant Arbalest");
    Unit& yard = AddStation("Shipyard", home, PlayerFaction(), {0, 0, 400});
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(yard));
    const Vector2 size = Screen::GetSize();
    const float before = Game().CanvasHeight01;
    // the largest interface on a small screen, the default one on a wide screen
    for (const auto& [width, height, interface, lines] :
         {std::tuple{800, 600, 0.f, 2}, std::tuple{2560, 1080, before, 1}}) {
        Screen::SetSize(width, height);
        Game().CanvasHeight01 = interface;
        UIController::Instance()->screenScaler->ScaleScreens();
        driver.Wait(3);
        const Label& location = *UIController::Instance()->dockUIHeader->LocationText;
        ASSERT_TRUE(location.GetObject().IsActive()) << width;
        const Rect rect = WidgetRect::Of(location).GetScreenRect();
        const std::string shown = location.GetPlainText();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n') + 1, lines) << width << ": " << shown;
        EXPECT_GE(WidgetRect::Of(location).GetWidth() + 0.5f, location.MeasureWidth()) << width << ": " << shown;
        EXPECT_GE(rect.x, 8) << width;
        EXPECT_LE(rect.GetMax().y, height) << width;
        const std::string whole = UIController::Instance()->dockUIHeader->GetLocationText();
        std::string joined = shown;
        std::replace(joined.begin(), joined.end(), '\n', ' ');
        EXPECT_EQ(joined, whole) << width;
    }
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Game().CanvasHeight01 = before;
    UIController::Instance()->screenScaler->ScaleScreens();
}

// Where the second of the two lines would still be too long, as where a long sector's name ends the location, the
// break comes between words instead, and the whole is written.
TEST_F(HudTest, DockedOnASmallScreenALocationEndingInALongNameBreaksBetweenWords) {
    home.Name = "Covelle's Rest";
    ship.GetComponents()->SetShipName("Consuelo's Hope");
    Unit& refinery = AddStation("Refinery", home, AddFaction(FactionType::None, "Deepline"), {0, 0, 400});
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(refinery));
    const Vector2 size = Screen::GetSize();
    const float before = Game().CanvasHeight01;
    Screen::SetSize(800, 600);
    Game().CanvasHeight01 = 0.2f;
    UIController::Instance()->screenScaler->ScaleScreens();
    driver.Wait(3);
    const Label& location = *UIController::Instance()->dockUIHeader->LocationText;
    const bool active = location.GetObject().IsActive();
    const std::string shown = location.GetPlainText(),
                      whole = UIController::Instance()->dockUIHeader->GetLocationText();
    const float width = WidgetRect::Of(location).GetWidth(), needed = location.MeasureWidth();
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Game().CanvasHeight01 = before;
    UIController::Instance()->screenScaler->ScaleScreens();
    ASSERT_TRUE(active);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 1) << shown;
    EXPECT_GE(width + 1, needed) << shown;  // a pixel of rounding aside
    std::string joined = shown;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    EXPECT_EQ(joined, whole);
}

// Beside a screen's title on a small screen the location is cut short only after the ship's whole name: a stub of it,
// such as "Hornet-A "Vali...", tells nothing, so there it gives way instead. (Without a title, as in flight, the
// location is still cut short rather than gone.)
TEST_F(HudTest, BesideATitleTheLocationShowsTheShipsWholeNameOrNothing) {
    ship.GetComponents()->SetShipName("Valiant Arbalest");
    Unit& yard = AddStation("Shipyard", home, PlayerFaction(), {0, 0, 400});
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(yard));
    const Vector2 size = Screen::GetSize();
    Screen::SetSize(800, 600);
    const float before = Game().CanvasHeight01;
    const Label& location = *UIController::Instance()->dockUIHeader->LocationText;
    const std::function<void()> screens[] = {[] { ScreenNavigatorExtensions::ShowGodModeScreen(); },
                                             [this] { ScreenNavigatorExtensions::ShowOrdersScreen(ship); },
                                             [] { ScreenNavigatorExtensions::ShowRepairScreen(); },
                                             [] { ScreenNavigatorExtensions::ShowLogScreen(); }};
    int shown = 0, hidden = 0;
    for (const float canvas : {0.f, 1.f}) {  // the largest interface and the smallest
        Game().CanvasHeight01 = canvas;
        UIController::Instance()->screenScaler->ScaleScreens();
        for (const std::function<void()>& open : screens) {
            open();
            driver.Wait(3);
            if (!location.GetObject().IsActive()) {
                ++hidden;
                continue;
            }
            ++shown;
            EXPECT_GE(WidgetRect::Of(location).GetWidth(), location.MeasureText(DockUIHeader::GetUnitName(ship, true)))
                << UI::GetNavigator().GetCurrentScreen()->GetObject().GetName() << " at " << canvas;
        }
    }
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Game().CanvasHeight01 = before;
    UIController::Instance()->screenScaler->ScaleScreens();
    EXPECT_GT(shown, 0);
    EXPECT_GT(hidden, 0);
}

// Beside a long title on a 16:9 screen a location too long for one line takes a second rather than losing its end, so
// that the sector is read, and it stays clear of the title.
TEST_F(HudTest, BesideALongTitleTheLocationTakesASecondLineRatherThanLosingTheSector) {
    ship.GetComponents()->SetShipName("Valiant Arbalest of the Long Dawn");
    home.Name = "Indigo Reach of the Tarsavoss Verge";
    Unit& yard = AddStation("Shipyard", home, AddFaction(FactionType::None, "Joranth Union"), {0, 0, 400});
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(yard));
    const Vector2 size = Screen::GetSize();
    Screen::SetSize(1280, 720);
    const Label& location = *UIController::Instance()->dockUIHeader->LocationText;
    const std::function<void()> screens[] = {
        [] { ScreenNavigatorExtensions::ShowSellShipScreen(); },
        [] { ScreenNavigatorExtensions::ShowChangeSectorAppearanceScreen(); },
        [this] { ScreenNavigatorExtensions::ShowCargoTransferScreen(&ship, &ship); },
        [] { ScreenNavigatorExtensions::ShowRepairScreen(); }};
    int broken = 0;
    for (const std::function<void()>& open : screens) {
        open();
        driver.Wait(3);
        const Ref<ScreenBase> screen = UI::GetNavigator().GetCurrentScreen();
        SCOPED_TRACE(screen->GetObject().GetName());
        const Ref<ScreenTitle> title = ScreenTitle::FindIn(screen->GetObject());
        ASSERT_TRUE(title);
        ASSERT_TRUE(location.GetObject().IsActive());
        std::string shown = location.GetPlainText();
        broken += std::ranges::count(shown, '\n');
        std::ranges::replace(shown, '\n', ' ');
        EXPECT_EQ(shown, UIController::Instance()->dockUIHeader->GetLocationText());
        // written whole, at most a little smaller than its own size
        EXPECT_GE(WidgetRect::Of(location).GetWidth() + 0.5f, location.MeasureWidth() * TextLayout::StrongestShrink)
            << shown;
        EXPECT_FALSE(WidgetRect::Of(location).GetScreenRect().Overlaps(WidgetRect::Of(*title).GetScreenRect()));
        UI::GetNavigator().NavigateBackTo(*UI::GetNavigator().GetRootScreen());
        driver.Wait(0.3f);
    }
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    EXPECT_GT(broken, 0);
}

TEST_F(HudTest, TheDockedShipsListPutsThePlayersOwnFirst) {
    Unit& station = AddStation("TradeStation", home, PlayerFaction(), {0, 0, 400});
    Unit& beta = AddShip("HornetA", home, PlayerFaction());
    Unit& alpha = AddShip("HornetA", home, PlayerFaction());
    Unit& stranger = AddShip("HornetA", home, AddFaction());
    beta.GetComponents()->SetShipName("Beta");
    alpha.GetComponents()->SetShipName("Alpha");
    stranger.GetComponents()->SetShipName("Aardvark");
    ship.GetComponents()->SetShipName("Zephyr");
    for (Unit* unit : {&stranger, &beta, &ship, &alpha}) ASSERT_TRUE(unit->GetComponents()->TryDockInUnit(station));

    const auto ordered = DockedShipItemList::GetOrderedShips(*station.GetComponents()->GetHangarComponent());
    ASSERT_EQ(ordered.size(), 4u);
    EXPECT_EQ(ordered[0], ship.GetComponents());
    EXPECT_EQ(ordered[1], alpha.GetComponents());
    EXPECT_EQ(ordered[2], beta.GetComponents());
    EXPECT_EQ(ordered[3], stranger.GetComponents());
}

TEST_F(HudTest, HypersleepRampsTimeWithNoActiveSectorAndAnAttackEndsIt) {
    GameController::Instance()->HypersleepTimeMultiplier = 4;
    HypersleepHelper::TryEnterHypersleep();
    driver.Wait(0.5f);
    ASSERT_TRUE(HypersleepHelper::IsHypersleepActive());
    EXPECT_FALSE(Engine().GetActiveSector());
    driver.Expect("4.00x");
    ASSERT_TRUE(StepUntil([] { return Time::GetScale() == 4; }, 10));

    Faction& pirates = AddFaction(FactionType::None, "Pirates");
    Unit& raider = AddShip("HornetA", home, pirates, {0, 0, 200});
    ship.GetDestructable()->ApplyDamage(raider.GetObject().GetPosition(), pirates, raider, DamageDirectType::Direct,
                                        DamageType{.Damage = 5});
    ASSERT_TRUE(StepUntil([] { return !HypersleepHelper::IsHypersleepActive(); }, 5));
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_EQ(Engine().GetActiveSector(), home);
    driver.Expect("Exiting hypersleep: Cannot enter hypersleep when current ship is under attack");
}

// Turning the hypersleep's map on draws it once and leaves its timer as it was, so that what arrives later is drawn
// when the screen is refreshed, which arms the timer while the map is shown.
TEST_F(HudTest, TurningTheHypersleepMapOnDrawsItOnceAndLeavesItsTimer) {
    HypersleepHelper::TryEnterHypersleep();
    driver.Wait(0.5f);
    ASSERT_TRUE(HypersleepHelper::IsHypersleepActive());
    HypersleepScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<HypersleepScreen>();
    ASSERT_FALSE(screen.IsSectorMapEnabled());
    const float timer = screen.GetNextSectorMapAutoRebuildTime();
    const auto isDrawn = [&](const Unit& unit) {
        return std::ranges::any_of(screen.sectorMap->GetUnitItems(),
                                   [&](const Ref<SectorMapUnitItem>& item) { return item->unit == unit; });
    };
    screen.ToggleMapButtonClick();
    ASSERT_TRUE(screen.IsSectorMapEnabled());
    EXPECT_TRUE(isDrawn(ship));
    EXPECT_EQ(screen.GetNextSectorMapAutoRebuildTime(), timer);

    Faction& traders = AddFaction(FactionType::None, "Traders");
    const Unit& station = Seen(AddStation("TradeStation", home, traders, {0, 0, 2000}));
    driver.Wait(3);
    EXPECT_FALSE(isDrawn(station));
    EXPECT_EQ(screen.GetNextSectorMapAutoRebuildTime(), timer);
    screen.Refresh();
    EXPECT_TRUE(isDrawn(station));
    EXPECT_LE(screen.GetNextSectorMapAutoRebuildTime(), Time::Real() + screen.TimeBetweenSectorMapRebuild);
}

// With no order under way, the player's line in hypersleep stands level with the ship's icon and the credits beside it.
// On a screen wider than 16:9 the hypersleep's clock and the player's line keep to the middle, so that the credits
// stand near the ship they belong to rather than at the far end of the screen.
TEST_F(HudTest, InHypersleepOnAWideScreenTheCreditsStandNearTheShip) {
    const Vector2 size = Screen::GetSize();
    Screen::SetSize(2560, 1080);
    HypersleepHelper::TryEnterHypersleep();
    driver.Wait(0.5f);
    ASSERT_TRUE(HypersleepHelper::IsHypersleepActive());
    const HypersleepScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<HypersleepScreen>();
    const Rect ship = WidgetRect::Of(screen.UnitConditionController->GetObject()).GetScreenRect();
    const Rect credits = WidgetRect::Of(*screen.CreditsLabel).GetScreenRect();
    const Rect clock = WidgetRect::Of(*screen.CurrentTimeLabel).GetScreenRect();
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    EXPECT_LE(credits.GetMax().x - ship.x, 0.8f * 2560);
    EXPECT_NEAR((ship.x + credits.GetMax().x) / 2, clock.GetCentre().x, 20);  // the line under the clock's middle
}

TEST_F(HudTest, InHypersleepWithNoOrderThePlayersLineStandsLevelWithItsIcon) {
    HypersleepHelper::TryEnterHypersleep();
    driver.Wait(0.5f);
    ASSERT_TRUE(HypersleepHelper::IsHypersleepActive());
    const HypersleepScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<HypersleepScreen>();
    const Rect location = WidgetRect::Of(*screen.CurrentLocationLabel).GetScreenRect();
    const Rect credits = WidgetRect::Of(*screen.CreditsLabel).GetScreenRect();
    EXPECT_FALSE(screen.CurrentOrderLabel->GetObject().IsActive());
    EXPECT_NEAR(location.GetCentre().y, credits.GetCentre().y, 2);
}

}  // namespace

// A mission that the player may hand in wherever they are, so that the docked view offers to complete it.
class HandInAnywhereMission : public Mission {
    COMPONENT(HandInAnywhereMission, Mission)

public:
    bool ManualCompletionEnabled() const override { return true; }
    bool CanPlayerManualComplete() const override { return true; }
};
DESCRIBE(HandInAnywhereMission) {}

namespace {

// At the largest interface, on a phone, a 4:3 screen and two 16:9 screens, the player's own shipyard that also
// sells scratch cards, with a mission to hand in, shows as many station buttons as a station can. Each of them lies
// wholly on the screen, at once or after the column is dragged by a finger.
TEST_F(HudTest, AtTheLargestInterfaceAFingerBringsEachButtonOfAFullStationColumnWhollyOntoTheScreen) {
    Unit& yard = AddStation("Shipyard", home, PlayerFaction(), {0, 0, 400});
    Unit& prefab = *yard.GetUnitClass()->UnitPrefab;
    const bool soldCards = static_cast<bool>(prefab.GetComponent<ScratchcardSeller>());
    if (!soldCards) prefab.GetObject().AddComponent<ScratchcardSeller>();
    const Ref<HandInAnywhereMission> mission = NewSceneObject<HandInAnywhereMission>();
    mission->Objectives.push_back(NewSceneObject<MissionObjective>(mission->GetObject()));
    mission->SetEngine(EngineKVO::Instance());
    Engine().GetLocalPlayer()->SetActiveMission(mission);
    const Vector2 size = Screen::GetSize();
    GameController::Instance()->CanvasHeight01 = 0;
    UIController::Instance()->screenScaler->ScaleScreens();
    Input::SetMobileDevice(true);
    driver.UseTouch(true);
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(yard));
    driver.Wait(1.5f);
    const Ref<DockedScreen> docked = UI::GetNavigator().GetCurrentScreen().As<DockedScreen>();
    ASSERT_TRUE(docked);
    const DockFacilitiesUI& facilities = *docked->dockFacilitiesUI;
    for (const Ref<Button>& button : {facilities.CompleteMissionButton, facilities.ScratchcardButton,
                                      facilities.BuildButton, facilities.HypersleepButton})
        EXPECT_TRUE(button->GetObject().IsActive()) << button->GetObject().GetName();

    for (const Vector2 screen : {Vector2{844, 390}, Vector2{800, 600}, Vector2{1280, 720}, Vector2{1920, 1080}}) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        driver.Wait(0.2f);
        std::vector<Ref<Selectable>> buttons;
        for (const Ref<Selectable>& button : facilities.ButtonsLayoutRect->GetComponentsInChildren<Selectable>())
            if (button->GetObject().IsActive()) buttons.push_back(button);
        ASSERT_GE(buttons.size(), 13u);
        const Rect column = WidgetRect::Of(*facilities.ButtonsLayoutRect).GetScreenRect();
        const float x = column.GetCentre().x;
        std::set<std::string> whole;
        const auto look = [&] {
            for (const Ref<Selectable>& button : buttons) {
                Rect seen{0, 0, screen.x, screen.y};
                if (const Ref<ScrollView> view = button->GetComponentInParent<ScrollView>())
                    seen = seen.Intersection(WidgetRect::Of(*view->Content->GetObject().GetParent()).GetScreenRect());
                const Rect area = WidgetRect::Of(*button).GetScreenRect();
                if (seen.Contains(area.GetMin() + Vector2(0.5f)) && seen.Contains(area.GetMax() - Vector2(0.5f)))
                    whole.insert(button->GetObject().GetName());
            }
        };
        // From the top of the column to its end, by a finger that pushes it up.
        for (int drag = 0; drag < 3; ++drag) driver.Drag({x, screen.y * 0.3f}, {x, screen.y * 0.9f}, 0.4f);
        driver.Wait(1);
        look();
        for (int drag = 0; drag < 3; ++drag) driver.Drag({x, screen.y * 0.9f}, {x, screen.y * 0.3f}, 0.4f);
        driver.Wait(1);
        look();
        ASSERT_EQ(UI::GetNavigator().GetCurrentScreen(), docked) << "a drag pressed a button";
        for (const Ref<Selectable>& button : buttons)
            EXPECT_TRUE(whole.contains(button->GetObject().GetName()))
                << button->GetObject().GetName() << " never wholly on the " << screen.x << "x" << screen.y << " screen";
    }
    driver.UseTouch(false);
    Input::SetMobileDevice(false);
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    if (!soldCards) Lifecycle::DestroyNow(*prefab.GetComponent<ScratchcardSeller>());
}

// On a phone at the largest interface size each of the docked view's buttons, the player's own shipyard's many station
// buttons as well, is a fingertip high, and answers a finger that lands anywhere on it: nothing beside it takes the tap
// instead.
TEST_F(HudTest, OnAPhoneEachOfTheDockedViewsButtonsIsAFingertipHighAndAnswersAFingerAnywhereOnIt) {
    Unit& yard = AddStation("Shipyard", home, PlayerFaction(), {0, 0, 400});
    const Vector2 size = Screen::GetSize();
    Screen::SetSize(844, 390);
    GameController::Instance()->CanvasHeight01 = 0;
    UIController::Instance()->screenScaler->ScaleScreens();
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(yard));
    driver.Wait(0.5f);
    const Ref<DockedScreen> docked = UI::GetNavigator().GetCurrentScreen().As<DockedScreen>();
    ASSERT_TRUE(docked);
    std::vector<Ref<Selectable>> controls = docked->GetObject().GetComponentsInChildren<Selectable>();
    for (const Ref<Selectable>& control :
         UIController::Instance()->dockUIHeader->GetObject().GetComponentsInChildren<Selectable>())
        controls.push_back(control);
    Input::SetMobileDevice(true);
    for (const Ref<Selectable>& control : controls) {
        if (!control->GetObject().IsActive() || !control->IsInteractable()) continue;
        // A button of a column that scrolls is pressed once the column has brought it into sight.
        if (const Ref<ScrollView> view = control->GetComponentInParent<ScrollView>())
            view->ScrollIntoView(WidgetRect::Of(*control));
        const Rect area = WidgetRect::Of(*control).GetScreenRect();
        EXPECT_GE(std::min(area.width, area.height) / WidgetRect::Of(*control).GetRootCanvas()->GetScaleFactor(),
                  FingertipUnits - 0.01f)
            << control->GetObject().GetName();
        const Vector2 half = area.GetSize() / 2.f - Vector2(1);
        for (const Vector2 offset :
             {Vector2{0, 0}, Vector2{half.x, 0}, Vector2{-half.x, 0}, Vector2{0, half.y}, Vector2{0, -half.y}}) {
            const Ref<SceneObject> hit = EventSystem::Raycast(area.GetCentre() + offset);
            EXPECT_TRUE(hit && hit->IsWithin(control->GetObject()))
                << control->GetObject().GetName() << " at " << offset.x << ", " << offset.y << " gave "
                << (hit ? hit->GetName() : "nothing");
        }
    }
    Input::SetMobileDevice(false);
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

// A throttle drag that a shortcut covers lets go of the throttle: the pointer that goes on moving over the screen on
// top does not move a control that the player cannot see, since the covered HUD's controls are inactive.
TEST_F(HudTest, AThrottleDragCoveredByAnotherScreenLetsGoOfTheThrottle) {
    const Slider& thumb = *Hud().ThrottleControllerUI->ThumbSlider;
    const Rect handle = WidgetRect::Of(*thumb.Handle).GetScreenRect();
    const Rect track = WidgetRect::Of(*thumb.Handle->GetObject().GetParent()).GetScreenRect();
    const Vector2 start = handle.GetCentre();
    const auto move = [&](float fraction) {
        Input::Post(
            PointerInput{PointerPhase::Move, {false, 0, {track.GetMin().x + track.GetSize().x * fraction, start.y}}});
        driver.Wait(0.1f);
    };
    Input::Post(PointerInput{PointerPhase::Down, {false, 0, start}});
    driver.Wait(0.1f);
    move(0.3f);
    const float dragged = ship.GetComponents()->GetEngineThrottle();
    ASSERT_GT(dragged, 0.2f);  // the drag has the throttle

    driver.PressKey(Key::P);
    ASSERT_FALSE(UI::GetNavigator().IsCurrentScreenA<HudScreen>());
    move(0.9f);
    EXPECT_NEAR(ship.GetComponents()->GetEngineThrottle(), dragged, 0.02f);
    Input::Post(PointerInput{PointerPhase::Up, {false, 0, {track.GetMin().x + track.GetSize().x * 0.9f, start.y}}});
    driver.Wait(0.1f);
    EXPECT_NEAR(ship.GetComponents()->GetEngineThrottle(), dragged, 0.02f);
}

}  // namespace
