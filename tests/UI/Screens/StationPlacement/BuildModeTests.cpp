#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Application/GameController.h"
#include "Engine/Cameras/MainCamera.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/FactionTransaction.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Mesh.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/Label.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/ScreenScaler.h"
#include "UI/Screens/Docked/DockedScreen.h"
#include "UI/Screens/StationPlacement/BuildModeHelper.h"
#include "UI/Screens/StationPlacement/BuildModePlacementScreen.h"
#include "UI/Screens/StationPlacement/BuildModeScreen.h"
#include "UI/Screens/StationPlacement/PlacementValidator.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

namespace Screens = ScreenNavigatorExtensions;

class BuildModeTest : public GameTest {
protected:
    BuildModeTest() {
        gate = Connect(home, away).GetUnit();
        AddPlayer(ship);
        StepFrames(2);
    }

    static UnitClass& ClassNamed(const std::string& name) {
        return *Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Stations/" + name);
    }
    BuildModePlacementScreen& Place(UnitClass& unitClass) {
        BuildModeHelper::AttemptToBuildStation(unitClass);
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<BuildModePlacementScreen>();
    }
    void MoveAnchorTo(BuildModePlacementScreen& screen, Vector3 sectorPosition) {
        screen.GetTargetTransform()->SetPosition(home.ToWorldPosition(sectorPosition));
        driver.Wait(0.1f);
    }

    Sector& home = AddSector("Home");
    Sector& away = AddSector("Away");
    Unit& ship = AddShip("HornetA", home, PlayerFaction());
    Ref<Unit> gate;
    UnitClass& farm = ClassNamed("Farm");
    Driver driver{application};
};

TEST_F(BuildModeTest, TheListHoldsBuildableStationsCheapestFirst) {
    const std::vector<Ref<UnitClass>> classes = BuildModeScreen::GetBuildableUnitClasses();
    ASSERT_FALSE(classes.empty());
    for (size_t i = 0; i + 1 < classes.size(); ++i) EXPECT_LE(classes[i]->SaleCost, classes[i + 1]->SaleCost);
    for (const Ref<UnitClass>& unitClass : classes) {
        EXPECT_TRUE(unitClass->AllowBuildByPlayer) << unitClass->className;
        EXPECT_TRUE(unitClass->unitType == UnitType::Station || unitClass->shipType == ShipType::Container)
            << unitClass->className;
    }
    EXPECT_EQ(BuildModeListItem::GetStationKind(farm), "Factory");
    EXPECT_EQ(BuildModeListItem::GetStationKind(ClassNamed("Refinery")), "");
}

TEST_F(BuildModeTest, ARowWithoutAKindLeavesNoGapUnderItsName) {
    Screens::ShowBuildModeScreen();
    driver.Wait(0.5f);
    const Ref<ScreenBase> screen = UI::GetNavigator().GetCurrentScreen();
    ASSERT_TRUE(screen && screen.As<BuildModeScreen>());
    bool sawKind = false, sawNone = false;
    for (const Ref<BuildModeListItem>& row : screen->GetComponentsInChildren<BuildModeListItem>()) {
        if (!row->Item || row->NameLabel->GetText().empty()) continue;  // rows out of sight are filled later
        const bool kind = !BuildModeListItem::GetStationKind(*row->Item).empty();
        (kind ? sawKind : sawNone) = true;
        EXPECT_EQ(row->ClassLabel->GetObject().IsActive(), kind) << row->Item->className;
    }
    EXPECT_TRUE(sawKind);
    EXPECT_TRUE(sawNone);
}

TEST_F(BuildModeTest, ASectorRuleOrAnEmptyPurseStopsBeforePlacement) {
    BuildModeHelper::AttemptToBuildStation(ClassNamed("TradeStation"));
    driver.Expect("Trade station can only be built in a Planet sector");
    EXPECT_FALSE(UI::GetNavigator().GetCurrentScreen().Is<BuildModePlacementScreen>());
    driver.Tap("OK");

    PlayerFaction().SetCredits(farm.SaleCost - 1);
    BuildModeHelper::AttemptToBuildStation(farm);
    driver.Expect("Insufficient Credits");
    EXPECT_FALSE(UI::GetNavigator().GetCurrentScreen().Is<BuildModePlacementScreen>());
}

TEST_F(BuildModeTest, ARingTurnsRedNearAGateAndBuildingChargesAndStartsConstruction) {
    PlayerFaction().SetCredits(farm.SaleCost);
    BuildModePlacementScreen& screen = Place(farm);
    ASSERT_TRUE(screen.GetPreview());

    ASSERT_TRUE(gate);
    MoveAnchorTo(screen, gate->GetSectorPosition() + Vector3{50, 0, 0});
    EXPECT_FALSE(screen.PlacementValidator->IsValid());
    EXPECT_FALSE(screen.BuildAndExitButton->IsInteractable());
    EXPECT_EQ(screen.PlacementRadiusRenderer->Tint, screen.PlacementRadiusRendererInvalidColor);
    EXPECT_TRUE(screen.PlacementValidator->ErrorMessageText->GetObject().IsActive());

    const Vector3 clear = ship.GetSectorPosition() + Vector3{0, 40, 900};
    MoveAnchorTo(screen, clear);
    ASSERT_TRUE(screen.PlacementValidator->IsValid()) << screen.PlacementValidator->Validate();
    EXPECT_EQ(screen.PlacementRadiusRenderer->Tint, screen.PlacementRadiusRendererValidColor);
    EXPECT_TRUE(screen.BuildAndExitButton->IsInteractable());
    EXPECT_FALSE(screen.BuildAndContinueButton->IsInteractable());  // one price only

    const Ref<Unit> station = screen.BuildNewStation(true);
    ASSERT_TRUE(station);
    EXPECT_EQ(PlayerFaction().GetCredits(), 0);
    EXPECT_EQ(PlayerFaction().GetRecentTransactions().front().TransactionType, FactionTransactionType::StationBuild);
    EXPECT_EQ(station->GetFaction(), Ref(&PlayerFaction()));
    EXPECT_TRUE(station->IsUnderConstruction());
    EXPECT_EQ(station->GetSectorPosition().y, 0);
    EXPECT_NEAR(station->GetSectorPosition().z, clear.z, 1);
    EXPECT_FALSE(screen.GetPreview());
}

// On a phone, docked in a station of the player's own, Build closes the placement onto the docked view, which has
// a button under its place: a double tap on Build builds one station and presses nothing of the view beneath.
TEST_F(BuildModeTest, ADoubleTapOnBuildBuildsOnceAndPressesNothingOfTheViewBeneath) {
    struct Phone {
        Vector2 before = ::Screen::GetSize();
        Phone() { Set(844, 390, 0); }  // the largest interface
        ~Phone() { Set(static_cast<int>(before.x), static_cast<int>(before.y), GameController::DefaultCanvasHeight01); }
        static void Set(int width, int height, float interface) {
            ::Screen::SetSize(width, height);
            GameController::Instance()->CanvasHeight01 = interface;
            UIController::Instance()->screenScaler->ScaleScreens();
        }
    } phone;
    Unit& yard = AddStation("AdvancedShipyard", home, PlayerFaction(), ship.GetSectorPosition() + Vector3{0, 0, 60});
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(yard));
    driver.Wait(0.5f);
    driver.UseTouch(true);
    UnitClass& satellite = ClassNamed("SmallSatellite");
    PlayerFaction().SetCredits(satellite.SaleCost);
    BuildModePlacementScreen& screen = Place(satellite);
    MoveAnchorTo(screen, ship.GetSectorPosition() + Vector3{0, 0, 900});
    ASSERT_TRUE(screen.BuildAndExitButton->IsInteractable()) << screen.PlacementValidator->Validate();
    const Vector2 build = driver.Locate("Build");
    driver.Tap(build);
    ASSERT_TRUE(UI::GetNavigator().GetCurrentScreen().Is<DockedScreen>());
    const Ref<SceneObject> under = EventSystem::Raycast({build.x, static_cast<float>(::Screen::GetHeight()) - build.y});
    const Ref<Button> beneath = under ? under->GetComponentInParent<Button>() : nullptr;
    ASSERT_TRUE(beneath) << "the docked view has a button under Build";
    const std::string name = under->GetName();
    int pressed = 0;
    beneath->Clicked.Subscribe([&] { ++pressed; });
    driver.Tap(build);
    driver.Wait(0.5f);
    EXPECT_EQ(pressed, 0) << name;
    EXPECT_TRUE(UI::GetNavigator().GetCurrentScreen().Is<DockedScreen>());
    EXPECT_EQ(PlayerFaction().GetCredits(), 0);
}

TEST_F(BuildModeTest, OnlyTwoPricesAndAClassThatMayBeBuiltAgainAllowBuildingOn) {
    PlayerFaction().SetCredits(farm.SaleCost * 2);
    BuildModePlacementScreen& screen = Place(farm);
    MoveAnchorTo(screen, ship.GetSectorPosition() + Vector3{0, 0, 900});
    ASSERT_TRUE(screen.PlacementValidator->IsValid()) << screen.PlacementValidator->Validate();
    EXPECT_TRUE(screen.BuildAndContinueButton->IsInteractable());
    screen.BuildAndContinueButton->Click();
    EXPECT_TRUE(screen.GetPreview());  // it stays for the next one
    driver.Wait(0.1f);
    EXPECT_EQ(screen.CreditsLabel->GetText(), "260,000 Cr");
    EXPECT_FALSE(BuildModeHelper::CanBuildMultiple(ClassNamed("SectorHQ")));
}

// Whether a model of the unit lies across the line from the eye to a point, short of the point by a little.
bool ModelHides(const Unit& unit, Vector3 eye, Vector3 point) {
    for (const Ref<MeshRenderer>& renderer : unit.GetObject().GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const SceneObject& object = renderer->GetObject();
        const Vector3 a = object.InverseTransformPoint(eye), b = object.InverseTransformPoint(point);
        const MeshData& data = renderer->mesh->GetData();
        for (std::size_t i = 0; i + 2 < data.Indices.size(); i += 3) {
            if (!renderer->Node.empty() && !data.Parts.empty() &&
                std::ranges::none_of(data.Parts, [&](const MeshData::Part& part) {
                    return part.Node == renderer->Node && i >= part.FirstIndex && i < part.FirstIndex + part.IndexCount;
                }))
                continue;
            const Vector3 p = data.Vertices[data.Indices[i]].Position, q = data.Vertices[data.Indices[i + 1]].Position,
                          r = data.Vertices[data.Indices[i + 2]].Position;
            // where the line meets the triangle's plane, and whether that lies inside it
            const Vector3 normal = Cross(q - p, r - p);
            const float across = Dot(normal, b - a);
            if (std::abs(across) < 1e-9f) continue;
            const float t = Dot(normal, p - a) / across;
            if (t <= 0 || t >= 1 - 2 / Distance(eye, point)) continue;
            const Vector3 at = a + (b - a) * t;
            if (Dot(Cross(q - p, at - p), normal) >= 0 && Dot(Cross(r - q, at - q), normal) >= 0 &&
                Dot(Cross(p - r, at - r), normal) >= 0)
                return true;
        }
    }
    return false;
}

// Docked in a yard, the first spot lies among its slips (a small satellite's inside its hull, a farm's just outside),
// and the camera's own place, above the spot on the ship's side, inside the hull. The camera keeps its distance, so
// that the ring fills a good share of the view rather than the yard, stands clear of the yard's skin, and turns to the
// side from which the girders hide least of the spot and its ring; what they still hide is drawn through them. Moved
// out into the open, the camera takes the usual view again.
TEST_F(BuildModeTest, DockedInAYardTheCameraFramesTheSpotAndShowsItsRingThroughTheHull) {
    Unit& yard = AddStation("AdvancedShipyard", home, PlayerFaction(), ship.GetSectorPosition() + Vector3{0, 0, 60});
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(yard));
    StepFrames(2);
    const PhysicsSpace& space = home.GetPhysicsSpace();
    const LayerMask mask = GameController::Instance()->SelectableMask;
    const auto camera = []() -> SceneObject& { return EngineKVO::Instance()->GetMainCamera()->GetObject(); };
    for (const auto& [name, spotInHull] : {std::pair("SmallSatellite", true), std::pair("Farm", false)}) {
        SCOPED_TRACE(name);
        UnitClass& placed = ClassNamed(name);
        PlayerFaction().SetCredits(placed.SaleCost);
        BuildModePlacementScreen& screen = Place(placed);
        ASSERT_TRUE(screen.GetPreview());
        driver.Wait(0.2f);
        const Vector3 spot = screen.GetTargetTransform()->GetPosition(), eye = camera().GetPosition();
        ASSERT_EQ(space.CheckSphere(spot, 1, mask, Triggers::Ignore), spotInHull) << "the fixture's spot has moved";
        // nothing of the yard within a few metres of the camera, in any of 26 directions
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y)
                for (int z = -1; z <= 1; ++z)
                    if (x != 0 || y != 0 || z != 0) {
                        EXPECT_FALSE(ModelHides(yard, eye, eye + Normalized(Vector3(x, y, z)) * 8.f))
                            << "the camera stands in the yard's skin, towards " << x << " " << y << " " << z;
                    }
        // the ring spans a good share of the view's height, however much of the yard stands about it
        const float viewHeight =
            2 * Distance(eye, spot) * std::tan(camera().GetComponent<Camera>()->FieldOfView / 2 * DegToRad);
        EXPECT_GT(2 * placed.GetShieldRingRadius() * screen.PlacementRadiusRendererRadiusMultiplier / viewHeight, 0.3f)
            << "the camera stands " << Distance(eye, spot) << " from the spot";
        // what the girders hide of the ring and the preview is drawn through them
        EXPECT_GT(screen.PlacementRadiusRenderer->SeeThrough, 0);
        for (const Ref<MeshRenderer>& part : screen.GetPreview()->GetObject().GetComponentsInChildren<MeshRenderer>())
            EXPECT_GT(part->SeeThrough, 0) << part->GetObject().GetName();
        if (!spotInHull) {
            EXPECT_FALSE(space.Raycast(Ray(eye, spot - eye), Distance(eye, spot), mask, Triggers::Ignore))
                << "a hull stands between the camera and the spot";
        }
        // nothing of the yard's girders stands before the spot or the ring round it
        const Vector3 ring = screen.PlacementRadiusRenderer->GetObject().GetPosition();
        const float radius = placed.GetShieldRingRadius() * screen.PlacementRadiusRendererRadiusMultiplier;
        std::vector<int> hidden;
        for (int i = 0; i <= 16; ++i) {
            const float angle = static_cast<float>(i) * 2 * Pi / 16;
            const Vector3 sight = i == 16 ? spot : ring + Vector3(std::cos(angle), 0, std::sin(angle)) * radius;
            if (ModelHides(yard, eye, sight)) hidden.push_back(i);
        }
        // A spot among the slips cannot be seen whole from every side; before, nine of the seventeen were hidden.
        if (spotInHull) {
            EXPECT_LT(hidden.size() * 3, 17u) << hidden.size() << " of the ring's 16 points and the spot hidden";
        } else {
            EXPECT_TRUE(hidden.empty()) << hidden.size() << " of the ring's 16 points and the spot (16) hidden";
        }
        EXPECT_GT(Dot(camera().GetForward(), Normalized(spot - eye)), 0.99f) << "the camera looks away from the spot";
        if (!spotInHull) {
            EXPECT_GT(eye.y, spot.y + 10) << "the camera does not look down on the spot";
        }

        // In open space, the view of the spot from above the ship's side, at its usual distance.
        MoveAnchorTo(screen, ship.GetSectorPosition() + Vector3{0, 0, 1500});
        const Vector3 open = screen.GetTargetTransform()->GetPosition(), seen = camera().GetPosition();
        EXPECT_NEAR(
            Distance(seen, open),
            screen.DefaultDistanceFromNewStation + placed.GetShieldRingRadius() * screen.CameraDistanceRadiusMultiplier,
            0.5f);
        EXPECT_NEAR(seen.y - open.y, Distance(seen, open) * std::sin(screen.CamAngleX * DegToRad), 0.5f);
        EXPECT_LT(seen.z, open.z) << "the camera is not on the ship's side";
        driver.PressKey(Key::Escape);
        driver.Wait(0.3f);
    }
}

}  // namespace
