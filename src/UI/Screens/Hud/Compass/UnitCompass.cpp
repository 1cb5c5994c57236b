/*
 * Rebuilds the ring of compass markers in the late update from waypoints, scanned units and locked
 * missiles. Waypoints in the ship's sector go straight into the list of points, while units pass
 * through a priority queue that fills whatever places are left. The finished list is then matched
 * by index with a pool of marker objects, which are placed, shown or deactivated. Points and queue
 * are cleared at the start of a rebuild, so only the pool carries over. The canvas must be moved
 * to the ship before markers are placed, because their directions are measured from it.
 */
#include "UI/Screens/Hud/Compass/UnitCompass.h"

#include "Common/Units/UnitType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Cameras/MainCamera.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Projectiles/Missile.h"
#include "Engine/Projectiles/MissileLockController.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Sectors/WorldNavpoint.h"
#include "Engine/Speech/SpeechModel.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Engine/Waypoints/PlayerWaypointPath.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Sprite.h"
#include "UI/Screens/Hud/HudAutoScanner.h"
#include "UI/Screens/Hud/HudScreen.h"

namespace {

namespace CompassPriority {
// The missile, target, speaker and wormhole values are used as they stand. Hostile and OwnUnit are
// upper bounds that shrink with distance, so a speaker ranks above a hostile at any distance
// greater than 0.
constexpr float LockedMissile = 1000;
constexpr float SelectedTarget = 100;
constexpr float Speaker = 50;
constexpr float Hostile = 50;
constexpr float OwnUnit = 25;
constexpr float NewWormhole = 10;
}  // namespace CompassPriority

constexpr float CompassRange = 10000;
constexpr double WormholeIsNewSeconds = 10;

bool IsHudTarget(const SectorObject& object) {
    const Ref<HudScreen> hud = HudScreen::Instance();
    return hud && hud->GetCurrentTarget() == object;
}

// Needs both a wormhole component and a recorded discovery by the local faction. Found at scenario
// time 100, a wormhole is new at 109 but no longer at 110.
bool IsNewlyFoundWormhole(const Unit& unit) {
    const EngineKVO& engine = *EngineKVO::Instance();
    if (!unit.GetWormholeComponent() || !engine.GetLocalFaction()) return false;
    const std::optional<double> found = engine.GetLocalFaction()->Intel->GetScenarioTimeOfDiscovery(unit);
    return found && engine.ScenarioElapsedTime - *found < WormholeIsNewSeconds;
}

}  // namespace

DESCRIBE(UnitCompass) {
    schema.Fields(REQUIRED(Canvas), REQUIRED(CompassItemPrefab), FIELD(DefaultArrowSprite), FIELD(MaxPoints),
                  FIELD(OffsetFromUnit), FIELD(ManualOffsetFromUnit), FIELD(UnitShieldRingRadiusMultiplier),
                  FIELD(DefaultUnitRadius), FIELD(CompassPointScalingMultiplier), FIELD(CompassPointScale),
                  FIELD(CurrentTargetScaleMultiplier));
}

void UnitCompass::OnLateUpdate() {
    if (!MainCamera::FindPosition()) return;
    compassPoints.clear();
    compassPointQueue.Clear();
    if (!TargetUnit || !TargetUnit->GetSector()) return;
    // Without a HUD the list stays empty, and RefreshImages then deactivates the whole pool.
    if (const Ref<HudScreen> hud = HudScreen::Instance()) GatherPoints(*hud);
    RefreshImages();
}

void UnitCompass::GatherPoints(const HudScreen& hud) {
    Canvas->SetPosition(TargetUnit->GetObject().TransformPoint(OffsetFromUnit));

    PlayerWaypointController& waypoints = *EngineKVO::Instance()->WaypointController;
    // The objects behind the paths are kept so that AddScannedTargets can skip them; otherwise a
    // unit could get one marker as a waypoint and another as a scanned unit.
    const Ref<SectorObject> customPathObject = AddPointForWaypoint(waypoints.GetCustomPath(), false);
    Ref<SectorObject> missionPathObject;
    for (const Ref<PlayerWaypointPath>& path : waypoints.GetMissionPaths())
        missionPathObject = AddPointForWaypoint(*path, true);

    AddScannedTargets(hud, missionPathObject, customPathObject);
    AddLockedMissiles();
    // Waypoints are already in the list and use up places: with MaxPoints at 8 and three
    // waypoints, at most five queued units follow. If waypoints alone reach the limit, the queue
    // is left unread.
    while (CompassPointsBelowMax() && !compassPointQueue.IsEmpty())
        ShowCompassPointForUnit(*compassPointQueue.Dequeue().Value);
}

Ref<SectorObject> UnitCompass::AddPointForWaypoint(PlayerWaypointPath& path, bool isMissionPath) {
    const std::optional<WorldNavpoint> navpoint = path.GetFirstWaypoint();
    if (!navpoint) return {};
    const Ref<SectorObject> object = navpoint->TargetSectorObject;
    // A waypoint in another sector gets no marker, but its object is still handed back to the
    // caller.
    if (navpoint->GetTargetSector() != TargetUnit->GetSector()) return object;

    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Unit> unit = object.As<Unit>();
    // The height is dropped from the target's position. A waypoint on a unit takes that unit's
    // hostility colour, and any other takes the neutral one. The scale is the enlarged one whether
    // or not the waypoint is the selected target.
    compassPoints.push_back(
        {.WorldPosition = WithY(navpoint->GetTargetWorldPosition(), 0),
         .Color = unit ? engine.GetFactionHostilityColor(unit->GetFaction(), TargetUnit->GetFaction())
                       : engine.GetAttitudeNeutralColor(),
         .Scale = GetPointScale(true),
         .RelatedPath = path,
         .IsMissionWaypoint = isMissionPath,
         .IsCustomWaypoint = !isMissionPath,
         .IsSelectedTarget = object && IsHudTarget(*object)});
    return object;
}

void UnitCompass::AddScannedTargets(const HudScreen& hud, Ref<SectorObject> missionPathObject,
                                    Ref<SectorObject> customPathObject) {
    for (const HudScannerUnit& scanned : hud.AutoScanner->GetScannedUnitCache()) {
        if (!scanned.unit || scanned.unit == missionPathObject || scanned.unit == customPathObject) continue;
        // An empty result means no marker. The distance passed on ignores height, in keeping with
        // the flattened positions of the points.
        if (const auto priority = ShouldShowCompassPointForUnit(*scanned.unit, scanned.DistanceFromLocalUnitIgnoringY))
            compassPointQueue.Enqueue(scanned.unit, *priority);
    }
}

void UnitCompass::AddLockedMissiles() {
    const EngineKVO& engine = *EngineKVO::Instance();
    if (!engine.GetLocalUnit()) return;
    for (const Ref<Missile>& missile : engine.GetMissileLockController().GetMissileLocks(*engine.GetLocalUnit())) {
        const Ref<Unit> unit = missile ? missile->GetComponent<Unit>() : Ref<Unit>();
        // Locked missiles skip ShouldShowCompassPointForUnit and its tests of sector,
        // targetability and screen position. Being valid is enough to join the queue at the top
        // priority.
        if (unit && unit->IsValid()) compassPointQueue.Enqueue(unit, CompassPriority::LockedMissile);
    }
}

// The tests run from the strongest claim to the weakest and the first match decides, so a unit
// gets one priority even if several reasons apply. The ship itself, units its faction cannot
// target and units in other sectors are ruled out first.
std::optional<float> UnitCompass::ShouldShowCompassPointForUnit(const Unit& unit, float distance) const {
    const Ref<Faction> viewer = TargetUnit->GetFaction();
    if (TargetUnit == unit || !unit.IsTargettable(viewer) || unit.GetSector() != TargetUnit->GetSector())
        return std::nullopt;
    // The selected target is settled here in either case: visible on screen it gets no marker,
    // even if it is hostile or speaking.
    if (IsHudTarget(unit)) return IsInScreen(unit) ? std::nullopt : std::optional(CompassPriority::SelectedTarget);
    if (UnitIsSpeaking(unit)) return CompassPriority::Speaker;

    if (distance < CompassRange) {
        // Runs from 0 at the edge of the range to 1 at the ship. At a distance of 2500 it is 0.75,
        // which gives a hostile 37.5 and an own unit 18.75.
        const float nearness = InverseLerp(CompassRange, 0, distance);
        // Hostiles qualify on screen as well as off it, unlike the player's own ships and stations
        // below. An unarmed hostile that is not a major station falls through to the later tests.
        if (unit.IsHostileTo(viewer) && (unit.IsArmed() || UnitExtensions::IsMajorStation(unit)))
            return CompassPriority::Hostile * nearness;
        const bool isVessel = HasAny(unit.GetUnitType(), UnitType::Ship | UnitType::Station);
        if (isVessel && unit.IsOwnedByPlayer() && !IsInScreen(unit)) return CompassPriority::OwnUnit * nearness;
    }
    // Reached at any distance, so a new wormhole beyond the compass range still gets its marker.
    return IsNewlyFoundWormhole(unit) ? std::optional(CompassPriority::NewWormhole) : std::nullopt;
}

// Called for units taken from the queue. It sets the unit class, which waypoint points leave
// unset, and enlarges only the selected target.
void UnitCompass::ShowCompassPointForUnit(const Unit& unit) {
    compassPoints.push_back(
        {.WorldPosition = WithY(unit.GetObject().GetPosition(), 0),
         .Color = EngineKVO::Instance()->GetFactionHostilityColor(unit.GetFaction(), TargetUnit->GetFaction()),
         .Scale = GetPointScale(IsHudTarget(unit)),
         .unitClass = unit.GetUnitClass(),
         .IsSpeaking = UnitIsSpeaking(unit),
         .IsSelectedTarget = IsHudTarget(unit)});
}

void UnitCompass::RefreshImages() {
    // The pool grows to the largest number of points seen and never shrinks. Going from five
    // points to three deactivates the last two markers and keeps them for reuse.
    while (activeCompassItems.size() < compassPoints.size())
        activeCompassItems.push_back(Instantiate(*CompassItemPrefab, Canvas));
    for (std::size_t i = 0; i < activeCompassItems.size(); ++i) {
        UnitCompassItem& marker = *activeCompassItems[i];
        // Markers are matched by index, not by unit, so one marker may stand for different units
        // from frame to frame. Its place and contents are therefore set anew each time.
        if (i < compassPoints.size()) {
            PlaceMarker(marker.GetObject(), compassPoints[i]);
            marker.Show(compassPoints[i]);
        } else {
            marker.Deactivate();
        }
    }
}

void UnitCompass::PlaceMarker(SceneObject& marker, const UnitCompassPoint& point) const {
    const UnitClass& shipClass = *TargetUnit->GetUnitClass();
    // Only the direction to the point matters: near and far targets sit at the same distance on
    // the ring.
    const Vector3 direction = Normalized(point.WorldPosition - Canvas->GetPosition());
    marker.SetLocalScale(point.Scale * CompassPointScale);
    // The class's own offset is added after the ring distance, so it shifts the whole ring rather
    // than changing its radius.
    marker.SetLocalPosition(direction * GetDistanceFromUnit(shipClass) +
                            shipClass.DisplayData->HudCompassManualFudgeOffset);
    marker.SetEulerAngles({90, Yaw(direction), 0});  // lying flat, pointing outward
}

Vector3 UnitCompass::GetPointScale(bool enlarged) const {
    // With the default radius of 7.3 and multiplier of 0.5, a shield ring radius of 14.6 gives 1 +
    // 2 * 0.5 = 2. Enlarged by the default factor of 2, that becomes 4 on each axis.
    // DefaultUnitRadius must not be 0.
    const float scale =
        1 + TargetUnit->GetUnitClass()->GetShieldRingRadius() / DefaultUnitRadius * CompassPointScalingMultiplier;
    return enlarged ? CurrentTargetScaleMultiplier * scale : Vector3(scale);
}

bool UnitCompass::IsInScreen(const Unit& unit) {
    const Vector3 point =
        GameController::Instance()->GetMainCamera()->WorldToViewportPoint(unit.GetObject().GetPosition());
    // Viewport coordinates run from 0 to 1 across the view. The depth test is needed as well,
    // because a point behind the camera can also project into that range.
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0;
}

bool UnitCompass::UnitIsSpeaking(const Unit& unit) {
    const Ref<HudScreen> hud = HudScreen::Instance();
    const Ref<Person> speaker = hud && hud->speechModel ? hud->speechModel->GetSpeakingPerson() : Ref<Person>();
    // The test for a speaker comes first so that, while nobody speaks, a unit without a pilot does
    // not match by comparing empty with empty.
    return speaker && unit.GetComponents() && unit.GetComponents()->GetPilotPerson() == speaker;
}

float UnitCompass::GetDistanceFromUnit(const UnitClass& unitClass) const {
    const UnitClassDisplayData& display = *unitClass.DisplayData;
    // With the default values, a display radius of 10 and a class multiplier of 1 give 5 + 10 *
    // 1.5 = 20. The fixed part keeps markers clear of very small ships.
    return ManualOffsetFromUnit +
           display.Radius * UnitShieldRingRadiusMultiplier * display.HudCompassRadiusFudgeMultiplier;
}

Ref<Sprite> UnitCompass::GetPointSprite(Ref<UnitClass> unitClass) const {
    const Ref<Sprite> thumbnail = unitClass ? unitClass->GetThumbnailIconSprite() : Ref<Sprite>();
    // The arrow stands in both for a missing class and for a class without a thumbnail.
    return thumbnail ? thumbnail : DefaultArrowSprite;
}
