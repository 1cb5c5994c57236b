#include "UI/Screens/StationPlacement/BuildModePlacementScreen.h"

#include <array>

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Application/GameController.h"
#include "Engine/Cameras/MainCamera.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Quaternion.h"
#include "Math/Scalar.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Platform/Rendering/Mesh.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/CreditsAnimation.h"
#include "UI/Controls/RepeatableButton.h"
#include "UI/Screens/StationPlacement/BuildModeHelper.h"
#include "UI/Screens/StationPlacement/PlacementValidator.h"

DESCRIBE(PlacementUnitTransformer) {
    schema.Fields(FIELD(RotateRate), FIELD(TranslationRate), FIELD(RotateLeftButton), FIELD(RotateRightButton),
                  FIELD(TranslateUpButton), FIELD(TranslateDownButton), FIELD(TranslateLeftButton),
                  FIELD(TranslateRightButton));
}
DESCRIBE(BuildModePlacementScreen) {
    schema.Fields(REQUIRED(CreditsLabel), REQUIRED(PlacementValidator), REQUIRED(PlacementUnitTransformer),
                  REQUIRED(BuildAndExitButton), REQUIRED(BuildAndContinueButton), FIELD(CamAngleX),
                  FIELD(DefaultDistanceFromNewStation), FIELD(CameraDistanceRadiusMultiplier),
                  FIELD(InitialPlacementOffsetFromLocalUnit), FIELD(NewStationFadeRateMultiplier),
                  FIELD(NewStationMinAlpha), FIELD(NewStationMaxAlpha), FIELD(PlacementRadiusRendererValidColor),
                  FIELD(PlacementRadiusRendererInvalidColor), FIELD(PlacementRadiusRendererRadiusMultiplier),
                  REQUIRED(RingPrefab), FIELD(PreviewSeeThrough));
}

namespace {

bool Held(const Ref<RepeatableButton>& button, Key key, Key other = Key::None) {
    return (button && button->IsPressed()) || Input::IsKeyHeld(key) || (other != Key::None && Input::IsKeyHeld(other));
}

// The direction on the sector plane, and the yaw in degrees, that the main camera faces.
float CameraYaw() {
    const Ref<MainCamera> camera = EngineKVO::Instance()->GetMainCamera();
    if (!camera) return 0;
    const Vector3 forward = camera->GetObject().GetForward();
    return forward.x == 0 && forward.z == 0 ? 0 : std::atan2(forward.x, forward.z) * RadToDeg;
}

}  // namespace

// Moving the preview

void PlacementUnitTransformer::Rotate(float turn) {
    if (Target) Target->Rotate(Euler({0, RotateRate * turn * Time::RealDelta(), 0}));
}

void PlacementUnitTransformer::OnUpdate() {
    if (!Target) return;
    if (Held(RotateLeftButton, Key::Q)) Rotate(-1);
    if (Held(RotateRightButton, Key::E)) Rotate(1);
    Vector3 move;
    if (Held(TranslateUpButton, Key::UpArrow, Key::W)) move += Vector3{0, 0, 1};
    if (Held(TranslateDownButton, Key::DownArrow, Key::S)) move += Vector3{0, 0, -1};
    if (Held(TranslateLeftButton, Key::LeftArrow, Key::A)) move += Vector3{-1, 0, 0};
    if (Held(TranslateRightButton, Key::RightArrow, Key::D)) move += Vector3{1, 0, 0};
    if (move == Vector3{}) return;
    const Vector3 turned = Euler({0, CameraYaw(), 0}) * move;
    Target->Translate(Vector3{turned.x, 0, turned.z} * (TranslationRate * Time::RealDelta()));
}

// The screen

void BuildModePlacementScreen::awake() {
    EngineScreen::awake();
    BuildAndExitButton->Clicked.Subscribe(*this, [this] { BuildNewStation(true); });
    BuildAndContinueButton->Clicked.Subscribe(*this, [this] { BuildNewStation(false); });
    targetTransform = SceneObject::Create("Station placement");
    PlacementUnitTransformer->Target = targetTransform;
    PlacementRadiusRenderer = Instantiate(*RingPrefab, *targetTransform)->GetComponentInChildren<Renderer>();
}

void BuildModePlacementScreen::onDestroy() {
    DestroyPreview();
    if (targetTransform) Destroy(*targetTransform);
    EngineScreen::onDestroy();
}

float BuildModePlacementScreen::GetClassRadius() const { return unitClass ? unitClass->GetShieldRingRadius() : 0; }

void BuildModePlacementScreen::DestroyPreview() {
    if (activeUnitPreview) Destroy(activeUnitPreview->GetObject());
    activeUnitPreview = nullptr;
}

void BuildModePlacementScreen::refresh() {
    EngineScreen::refresh();
    DestroyPreview();
    EngineKVO& engine = *GetEng();
    const Ref<Unit> ship = engine.GetPlayerUnit();
    if (!unitClass || !ship) return;
    activeUnitPreview = EngineKVO::InstantiateActiveUnit(*unitClass);
    if (activeUnitPreview) {
        SceneObject& preview = activeUnitPreview->GetObject();
        preview.SetParent(targetTransform, Keep::LocalPose);
        preview.SetLocalScale({1, 1, 1});
        preview.SetLocalPosition({});
        preview.SetLocalRotation({});
        activeUnitPreview->SetActiveUnitRenderMode(ActiveUnitRenderMode::Fade);
        activeUnitPreview->SetFadeAlpha(0.5f);
        // never lost behind a hull that stands before the spot, as at a yard
        for (const Ref<MeshRenderer>& renderer : preview.GetComponentsInChildren<MeshRenderer>())
            renderer->SeeThrough = PreviewSeeThrough;
    }
    const float shipRadius = ship->GetUnitClass() ? ship->GetUnitClass()->GetShieldRingRadius() : 0;
    const Vector3 forward = ship->GetObject().GetForward();
    targetTransform->SetPosition(ship->GetObject().GetPosition() +
                                 forward * (shipRadius + GetClassRadius() + InitialPlacementOffsetFromLocalUnit));
    distanceFromNewStation = DefaultDistanceFromNewStation + GetClassRadius() * CameraDistanceRadiusMultiplier;
    const Vector3 fromPreview = ship->GetObject().GetPosition() - targetTransform->GetPosition();
    CamAngleY = Unit::GetYBearing(Vector3{fromPreview.x, 0, fromPreview.z});
    cameraInitialDirectionFromNewStation = {0, 0, 1};
    targetTransform->SetLocalRotation(LookRotation(Vector3{forward.x, 0, forward.z}));
    PlacementValidator->unitClass = unitClass;
    PlacementValidator->TargetSector = engine.GetLocalPlayerSector();
    PlacementValidator->TargetTransform = targetTransform;
    engine.TrySetCameraSpectatorEnabled(false);
    RefreshCredits();
}

void BuildModePlacementScreen::update() {
    EngineScreen::update();
    if (activeUnitPreview && unitClass) {
        const bool valid = PlacementValidator->IsValid();
        BuildAndExitButton->SetInteractable(valid);
        BuildAndContinueButton->SetInteractable(valid && BuildModeHelper::CanBuildMultiple(*unitClass) &&
                                                BuildModeHelper::CanAffordToBuildMultiple(*unitClass));
        UpdatePlacementWidget();
    } else {
        BuildAndExitButton->SetInteractable(false);
        BuildAndContinueButton->SetInteractable(false);
    }
    RefreshCredits();
}

void BuildModePlacementScreen::RefreshCredits() {
    const Ref<GamePlayer> player = GetEng() ? GetEng()->GetLocalPlayer() : nullptr;
    const int credits = player ? player->GetCredits() : 0;
    if (credits == oldCredits) return;
    oldCredits = credits;
    CreditsLabel->SetText(TextFormattingHelper::FormatCredits(credits, true));
}

void BuildModePlacementScreen::lateUpdate() {
    EngineScreen::lateUpdate();
    if (!activeUnitPreview) return;
    const Vector3 centre = targetTransform->GetPosition();
    if (const Ref<MainCamera> camera = GetEng()->GetMainCamera()) {
        const Vector3 offset = GetCameraOffset(centre);
        camera->SetWorldPosition(centre + offset);
        camera->GetObject().SetRotation(LookRotation(-offset));
    }
    time += Time::RealDelta() * NewStationFadeRateMultiplier;
    activeUnitPreview->SetFadeAlpha(NewStationMinAlpha +
                                    (NewStationMaxAlpha - NewStationMinAlpha) * Clamp01((std::sin(time) + 1) * 0.5f));
}

namespace {

// The models of the hulls about a place, which hide what lies behind their girders and slips where a hull's collider,
// a plain sphere, says nothing of them. Their triangles are taken into the world once and kept in small runs, each
// with a sphere round it, so that a line is tested only against the runs that it passes near.
class HullModels {
public:
    HullModels(const PhysicsSpace& space, Vector3 centre, float reach, LayerMask mask, const SceneObject* skip) {
        std::vector<Ref<MeshRenderer>> seen;
        for (const Ref<Collider>& collider : space.OverlapSphere(centre, reach, mask, Triggers::Ignore))
            for (const Ref<MeshRenderer>& renderer : collider->GetObject().GetComponentsInChildren<MeshRenderer>()) {
                if (!renderer->mesh || (skip && renderer->GetObject().IsWithin(*skip)) ||
                    std::ranges::find(seen, renderer) != seen.end())
                    continue;
                seen.push_back(renderer);
                const MeshData& data = renderer->mesh->GetData();
                const SceneObject& object = renderer->GetObject();
                const auto take = [&](std::size_t first, std::size_t count) {
                    for (std::size_t i = first; i + 3 <= first + count && i + 2 < data.Indices.size(); i += 3)
                        Add({object.TransformPoint(data.Vertices[data.Indices[i]].Position),
                             object.TransformPoint(data.Vertices[data.Indices[i + 1]].Position),
                             object.TransformPoint(data.Vertices[data.Indices[i + 2]].Position)});
                };
                if (renderer->Node.empty() || data.Parts.empty())
                    take(0, data.Indices.size());
                else
                    for (const MeshData::Part& part : data.Parts)
                        if (part.Node == renderer->Node) take(part.FirstIndex, part.IndexCount);
            }
        Close();
    }

    // Whether the line from the eye to a point passes through a triangle short of the point.
    bool Hides(Vector3 eye, Vector3 point) const {
        const float length = Distance(eye, point);
        if (length <= 0) return false;
        const Vector3 along = (point - eye) / length;
        // a point on a hull's skin is not hidden by it
        const float end = 1 - std::min(0.5f, 2 / length);
        for (const Run& run : runs) {
            const float t = Clamp(Dot(run.Centre - eye, along), 0.f, length);
            if (LengthSquared(eye + along * t - run.Centre) > run.Radius * run.Radius) continue;
            for (std::size_t i = run.First; i < run.Last; ++i)
                if (Crosses(eye, point, end, triangles[i])) return true;
        }
        return false;
    }

    // Whether a hull's skin comes within `clearance` of the point, where a camera would stand in a girder or see
    // nothing but the plate before it.
    bool Near(Vector3 point, float clearance) const {
        for (const Run& run : runs) {
            const float reach = run.Radius + clearance;
            if (LengthSquared(point - run.Centre) > reach * reach) continue;
            for (std::size_t i = run.First; i < run.Last; ++i)
                if (LengthSquared(point - ClosestPoint(point, triangles[i])) < clearance * clearance) return true;
        }
        return false;
    }

private:
    using Triangle = std::array<Vector3, 3>;
    struct Run {
        std::size_t First, Last;
        Vector3 Centre;
        float Radius;
    };
    static constexpr std::size_t RunLength = 32;

    void Add(const Triangle& triangle) {
        triangles.push_back(triangle);
        if (triangles.size() - opened == RunLength) Close();
    }

    void Close() {
        if (triangles.size() == opened) return;
        Vector3 low = triangles[opened][0], high = low;
        for (std::size_t i = opened; i < triangles.size(); ++i)
            for (const Vector3 corner : triangles[i]) low = glm::min(low, corner), high = glm::max(high, corner);
        runs.push_back({opened, triangles.size(), (low + high) / 2.f, Distance(low, high) / 2});
        opened = triangles.size();
    }

    // Whether the segment from a to b, up to the share `end` of it, passes through the triangle (either face).
    static bool Crosses(Vector3 a, Vector3 b, float end, const Triangle& triangle) {
        const auto& [p, q, r] = triangle;
        const Vector3 direction = b - a, edge1 = q - p, edge2 = r - p;
        const Vector3 h = Cross(direction, edge2);
        const float det = Dot(edge1, h);
        if (std::abs(det) < 1e-9f) return false;
        const float inverse = 1 / det;
        const Vector3 s = a - p;
        const float u = Dot(s, h) * inverse;
        if (u < 0 || u > 1) return false;
        const Vector3 k = Cross(s, edge1);
        const float v = Dot(direction, k) * inverse;
        if (v < 0 || u + v > 1) return false;
        const float t = Dot(edge2, k) * inverse;
        return t > 0 && t < end;
    }

    // The point of the triangle nearest to p: a corner, a point of an edge or one inside.
    static Vector3 ClosestPoint(Vector3 p, const Triangle& triangle) {
        const auto& [a, b, c] = triangle;
        const Vector3 ab = b - a, ac = c - a, ap = p - a;
        const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
        if (d1 <= 0 && d2 <= 0) return a;
        const Vector3 bp = p - b;
        const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
        if (d3 >= 0 && d4 <= d3) return b;
        const float vc = d1 * d4 - d3 * d2;
        if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
        const Vector3 cp = p - c;
        const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
        if (d6 >= 0 && d5 <= d6) return c;
        const float vb = d5 * d2 - d1 * d6;
        if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
        const float va = d3 * d6 - d5 * d4;
        if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
        const float sum = va + vb + vc;
        if (std::abs(sum) < 1e-12f) return a;  // a triangle with no area
        return a + ab * (vb / sum) + ac * (vc / sum);
    }

    std::vector<Triangle> triangles;
    std::vector<Run> runs;
    std::size_t opened = 0;
};

}  // namespace

// The camera looks down on the preview from the side of the player's ship, at the distance that frames the station and
// its ring. Beside a hull, as at the yard the player is docked at, it keeps that framing where it can and turns higher
// and round the preview to the view in which the hull's girders and slips hide least of the spot and the ring, drawing
// back a little only where that shows much more: what a hull still hides is drawn through it, so framing comes before
// seeing every point. It never stands in a hull's skin. The view is worked out again only when the spot moves.
Vector3 BuildModePlacementScreen::GetCameraOffset(Vector3 centre) const {
    const auto direction = [&](float yaw, float pitch) {
        return Euler({0, CamAngleY + yaw, 0}) * (Euler({-pitch, 0, 0}) * cameraInitialDirectionFromNewStation);
    };
    const Ref<Sector> sector = GetEng()->GetLocalPlayerSector();
    const Ref<GameController> game = GameController::Instance();
    if (!sector || !game) return direction(0, CamAngleX) * distanceFromNewStation;
    const float ringRadius = GetClassRadius() * PlacementRadiusRendererRadiusMultiplier;
    if (cameraView && Distance(cameraView->Spot, centre) < 0.5f && cameraView->Distance == distanceFromNewStation &&
        cameraView->RingRadius == ringRadius && cameraView->Yaw == CamAngleY)
        return cameraView->Offset;
    const PhysicsSpace& space = sector->GetPhysicsSpace();
    // The spot and points round the ring, which lies flat on the sector's plane under the preview.
    std::vector<Vector3> sights{centre};
    const Vector3 ringCentre = PlacementRadiusRenderer ? PlacementRadiusRenderer->GetObject().GetPosition() : centre;
    constexpr int RingPoints = 16;
    for (int i = 0; i < RingPoints; ++i) {
        const float angle = static_cast<float>(i) * 2 * Pi / RingPoints;
        sights.push_back(ringCentre + Vector3(std::cos(angle), 0, std::sin(angle)) * ringRadius);
    }
    // Each step back costs as much as this many more sights hidden.
    constexpr float Reaches[] = {1, 1.25f, 1.5f, 2};
    constexpr int SightsPerStepBack = 3;
    // The camera stands off a hull's skin by a little, so that its near plane does not cut into it.
    constexpr float Clearance = 5;
    const HullModels hulls(space, centre, distanceFromNewStation * Reaches[std::size(Reaches) - 1] + Clearance,
                           game->SelectableMask, activeUnitPreview ? &activeUnitPreview->GetObject() : nullptr);
    // How many of the sights a hull's model hides, counted no further than `enough`.
    const auto hidden = [&](Vector3 camera, int enough) {
        int count = 0;
        for (const Vector3 sight : sights)
            if (hulls.Hides(camera, sight) && ++count >= enough) break;
        return count;
    };
    // higher first, then lower, then from under the sector's plane
    const float pitches[] = {CamAngleX, std::max(CamAngleX, 60.f), std::max(CamAngleX, 75.f), 89, 30, 15, -30, -60};
    constexpr float Yaws[] = {0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180};
    Vector3 best = direction(0, CamAngleX) * distanceFromNewStation;
    // more than any view can cost, so the first view clear of the hulls is taken
    int least = static_cast<int>(sights.size()) + SightsPerStepBack * static_cast<int>(std::size(Reaches)) + 1;
    [&] {
        for (const float pitch : pitches)
            for (const float yaw : Yaws) {
                const Vector3 towards = direction(yaw, pitch);
                for (int step = 0; step < static_cast<int>(std::size(Reaches)); ++step) {
                    const int back = SightsPerStepBack * step;
                    if (back >= least) break;
                    const Vector3 offset = towards * (distanceFromNewStation * Reaches[step]);
                    if (hulls.Near(centre + offset, Clearance)) continue;
                    const int cost = back + hidden(centre + offset, least - back);
                    if (cost < least) least = cost, best = offset;
                    if (least == 0) return;
                }
            }
    }();
    cameraView = CameraView{centre, distanceFromNewStation, ringRadius, CamAngleY, best};
    return best;
}

// The ring lies flat under the preview: its quad is turned onto the sector plane in the template, so it scales in x and
// y.
void BuildModePlacementScreen::UpdatePlacementWidget() {
    if (!PlacementRadiusRenderer) return;
    PlacementRadiusRenderer->Tint =
        PlacementValidator->IsValid() ? PlacementRadiusRendererValidColor : PlacementRadiusRendererInvalidColor;
    const float radius = GetClassRadius() * PlacementRadiusRendererRadiusMultiplier;
    SceneObject& ring = PlacementRadiusRenderer->GetObject();
    ring.SetLocalScale({radius, radius, 1});
    ring.SetLocalPosition({0, -std::max(0.5f * GetClassRadius(), 3.f), 0});
}

Ref<Unit> BuildModePlacementScreen::BuildNewStation(bool preferExit) {
    EngineKVO& engine = *GetEng();
    const Ref<Sector> sector = engine.GetLocalPlayerSector();
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    const Ref<Faction> faction = player ? player->GetFaction() : nullptr;
    if (!unitClass || !unitClass->UnitPrefab || !sector || !faction || !activeUnitPreview) return nullptr;
    const Ref<Sector> active = engine.GetActiveSector() ? engine.GetActiveSector() : sector;
    Vector3 spot = active->ToLocalPosition(activeUnitPreview->GetObject().GetPosition());
    spot.y = 0;
    const bool underConstruction = unitClass->unitType != UnitType::Ship;
    const Ref<Unit> station =
        WorldHelper::SpawnUnitAndInstallComponents(*unitClass->UnitPrefab, *sector, spot, false, underConstruction);
    if (!station) return nullptr;
    const Vector3 facing = activeUnitPreview->GetObject().GetForward();
    station->GetObject().SetLocalRotation(LookRotation(Vector3{facing.x, 0, facing.z}));
    station->SetFaction(faction);
    faction->ApplyTransaction(-unitClass->SaleCost, FactionTransactionType::StationBuild, {}, {}, {}, unitClass);
    engine.PlayerCreditsDeal(engine);
    engine.NotifyNewStationConstructionStarted(*station, false);
    if (preferExit) DestroyPreview();
    OnBuilt(preferExit);
    return station;
}

bool BuildModePlacementScreen::TryBuildNewStation(bool preferExit) {
    if (unitClass && RequestBuild.HasSubscribers()) {
        bool allowed = true;
        RequestBuild(*unitClass, allowed);
        if (!allowed) return false;
    }
    return static_cast<bool>(BuildNewStation(preferExit));
}

bool BuildModePlacementScreen::onNavigatingBack() {
    DestroyPreview();
    return EngineScreen::onNavigatingBack();
}
