#include "Engine/Npcs/NpcPilot.h"

#include <algorithm>
#include <optional>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/NpcPathfinding/NpcPathfinder.h"
#include "Engine/NpcPathfinding/NpcPathfindingController.h"
#include "Engine/Npcs/AICombatNavigator.h"
#include "Engine/Npcs/NpcObstacles.h"
#include "Engine/Npcs/NpcPilotBehaviourSettings.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Sectors/WorldNavpoint.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/UnitComponents/Systems/UnitEngineClass.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Ray.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"

namespace {

constexpr float CombatBoundsCheckInterval = 30;
constexpr float CombatBoundsPullIn = 0.9f;
constexpr float DockContactMargin = 5;
constexpr float ForwardProbeLength = 80;
constexpr float DetourArrivalSlack = 1.2f;
constexpr float MaxDetourAge = 8;  // seconds
constexpr float LookAheadSeconds = 2;
constexpr float FinalApproachDistance = 2000;   // off screen, a ship this close burns only as long as it needs
constexpr float HullContactMargin = 1;          // a hull this near the ship's own counts as touching it
// A hull the ship touched last frame counts as touched out to this. Turning its nose clear with no thrust, a ship
// drifts out past the touch margin with its nose still inside the hull's span; let go there, it aimed straight at its
// way's point through the hull, drifted back and was pressed again, and was held against the hull for seconds.
constexpr float HullLeaveMargin = 3;
constexpr float HullClearingSine = 0.2588190f;  // a ship slides clear of a hull it touches 15 degrees away from it
constexpr float HullClearingCosine = 0.9659258f;
constexpr float HullHeadOnCosine = 0.8660254f;  // a way within 30 degrees of straight into a hull
// A course within a degree of the nose is the probe ahead's to sweep.
constexpr float CourseAlongNoseCosine = 0.9998477f;

std::optional<RaycastHit> SweepHull(const Unit& ship, Vector3 direction, float distance, LayerMask mask) {
    const Ray ray{ship.GetObject().GetPosition(), direction};
    return ship.GetSector()->GetPhysicsSpace().SphereCast(ray, ship.GetComponents()->GetWidth() / 2, distance, mask,
                                                          Triggers::Ignore);
}

// The box, on the sea level of the sector, that a sphere of `radius` sweeps from `from` along `direction`.
std::pair<Vector3, Vector3> SweptBox(Vector3 from, Vector3 direction, float distance, float radius) {
    const Vector3 to = from + direction * distance;
    return {glm::min(from, to) - Vector3(radius), glm::max(from, to) + Vector3(radius)};
}

bool PressesInto(const std::vector<Vector3>& intoHulls, Vector3 course) {
    return std::ranges::any_of(intoHulls, [&](Vector3 hull) { return Dot(WithY(course, 0), WithY(hull, 0)) > 0; });
}

// A ship against a hull whose way leads into it or along it heads along the hull toward its way, turned a little
// away from it, and so slides clear. Heading for the way itself, a ship whose way ran across the hull had its nose in
// the hull and no thrust for as long as it faced that way, which it already did: it never turned, and sat there.
Vector3 AlongHull(Vector3 navpointVector, Vector3 intoHull, Vector3 forward) {
    intoHull = Normalized(WithY(intoHull, 0));
    const Vector3 course = Normalized(WithY(navpointVector, 0));
    if (intoHull == Vector3()) return navpointVector;
    if (Dot(course, intoHull) <= -HullClearingSine) return navpointVector;
    Vector3 along = course - intoHull * Dot(course, intoHull);
    // The way lies straight through the hull, or nearly: go round on the side the nose is. Going round on the side of
    // the way, a ship whose nose lay on the other side swung it back through the hull, with no thrust for as long as
    // that took, eight seconds and more for a hauler.
    forward = WithY(forward, 0);
    const bool noseSide = Dot(course, intoHull) > HullHeadOnCosine;
    if (Length(along) < 1e-3f || noseSide) {
        along = forward - intoHull * Dot(forward, intoHull);
        if (Length(along) < 1e-3f) along = Cross(Axis::Up, intoHull);
    }
    const Vector3 clear = Normalized(along) * HullClearingCosine - intoHull * HullClearingSine;
    return clear * Length(navpointVector);
}

// A ship between two hulls, as between a leader and the station it passes or two mates at rest, that headed along
// the nearest turned its nose into the other: it had no thrust, or thrust on into that one, and as the two took turns
// at being the nearer it swung from one to the other and stood there for minutes. It heads along the nearest only
// where that leads clear of every hull it touches, and else straight away from them all.
Vector3 ClearOfHulls(Vector3 navpointVector, const std::vector<Vector3>& intoHulls, Vector3 forward) {
    const Vector3 alongNearest = AlongHull(navpointVector, intoHulls.front(), forward);
    if (intoHulls.size() == 1 || !PressesInto(intoHulls, alongNearest)) return alongNearest;
    Vector3 together;
    for (const Vector3& hull : intoHulls) together += Normalized(WithY(hull, 0));
    if (Length(together) < 1e-3f) return alongNearest;  // two hulls straight across from each other
    return -Normalized(together) * Length(navpointVector);
}

}  // namespace

void NpcPilot::UpdateWhenInActiveSector() {
    if (currentUnitComponents->GetPilotPerson() != person) return;
    UpdateCommon(Time::Delta());
    if (hasStaticUnit || !IsFlying()) return;

    ClearNavpoint();
    if (IsDocked()) {
        SyncFleetPositionWithDock();
    } else {
        if (GameSettings::Current().debugSettings->NpcMissileAvoidanceEnabled) UpdateMissileAvoidance();
        UpdateMineAvoidance();
        UpdateAvoidTarget();
    }
    if (targetNavpointType == NpcPilotNavpointType::None) TrySetNavpoint();
    if (!IsFlying() || IsDocked() || !currentUnit->IsActiveInEngine()) return;

    float throttle = 0;
    cutsThrottleAtOnce = false;
    if (targetNavpointType != NpcPilotNavpointType::None)
        throttle = MoveToNavpointInActiveSector();
    else
        ClearPathfindingData();
    if (!IsFlying()) return;
    UpdateThrottle(throttle);
    UpdateTurn();
}

bool NpcPilot::TrySetNavpoint() {
    if (!IsDocked() && IsInCombat() && IsOffensive()) {
        SetNavpointFromCombat();
        return true;
    }
    if (!fleet || !UpdateNavpointFromFleet()) return false;
    targetNavpointType = NpcPilotNavpointType::Fleet;
    return TryUndockForFleetNavpointWhenPossible();
}

void NpcPilot::SetNavpointFromCombat() {
    targetNavpointType = NpcPilotNavpointType::Combat;
    CreateCombatNavigatorIfNull();
    combatNavigator->SetNavPointFromCombat(targetNavpoint);

    if (Time::Now() - lastCombatNavpointDistanceCheck <= CombatBoundsCheckInterval) return;
    lastCombatNavpointDistanceCheck = Time::Now();
    const float bound = GameSettings::Current().universeBoundsSettings->MaxUnitDistanceFromOriginLowerBound;
    Vector3& position = targetNavpoint.SectorPosition;
    if (Length(position) > bound) position = Normalized(position) * bound * CombatBoundsPullIn;
}

float NpcPilot::MoveToNavpointInActiveSector() {
    const auto arrive = [this] {
        ArrivedAtNavpoint();
        return 0.0f;
    };
    // What a way round asks of the settings and of the ship's collider holds for the whole of this frame's steering.
    const GameSettings& settings = GameSettings::Current();
    pathfindThreshold.reset();
    if (settings.debugSettings->NpcPathfindingEnabled && currentUnit->CollisionCollider &&
        !currentUnit->CollisionCollider->IsTrigger())
        pathfindThreshold = settings.AiUnitControllerSettings->RequirePathfindThresholdDistance;
    place = GetSectorPosition();
    const bool isFleetNavpoint = targetNavpointType == NpcPilotNavpointType::Fleet;
    if (isFleetNavpoint) MoveSlotOutOfObstacles();
    NpcPilotNavpoint navpoint = targetNavpoint;
    Vector3 toNavpoint = navpoint.SectorPosition - place;
    lastNavPointDistance = Length(toNavpoint);
    if (isFleetNavpoint) fleet->NotifyNpcPilotDistanceFromNavpoint(lastNavPointDistance);

    const Ref<Unit> navpointUnit = isFleetNavpoint ? fleet->GetCurrentNavpointTargetUnit() : nullptr;
    // A ship docks by touching its target, so that hull is no obstacle to it; any other, as a station it protects, is.
    // A station it flies to, but does not dock at, the check of its way may not pass over: the place beside it lies on
    // a side drawn at random, and the fleet point goes there straight through it.
    const bool docking = navpointUnit && fleet->GetPath().front().TargetType == WorldNavpointTargetType::Dock;
    obstacles = NpcObstacles(currentUnit, fleet, navpointUnit, docking, IsOffensive() ? combatTarget : nullptr);
    fixedHullMayBeNear.reset();
    FindTouchedHulls();
    nose = currentUnit->GetObject().GetForward();
    const bool pressed = std::ranges::any_of(touchedHulls, [&](Vector3 hull) { return Dot(nose, hull) > 0; });
    bool obstacleAhead = false;
    bool isOnDetour = false;
    if (CanPathfind(lastNavPointDistance)) {
        if (navpointUnit && IsTouchingDock(*navpointUnit)) return arrive();
        obstacleAhead = IsStaticObstacleAhead();
        if (RequiresNewPathfind() && !UpdateDetour(toNavpoint, obstacleAhead)) return arrive();
        isOnDetour = !pathfindResult.empty();
    }
    isNavpointFromPathfind = isOnDetour;
    if (isOnDetour) {
        navpoint = {pathfindResult.front(), true};
        ResetNavpointArrivalDefaults(navpoint);
        navpoint.ArrivalThreshold *= DetourArrivalSlack;
        toNavpoint = navpoint.SectorPosition - place;
        lastNavPointDistance = Length(toNavpoint);
    }

    const bool steers = lastNavPointDistance > navpoint.ArrivalThreshold;
    const HullAnswer answer = AnswerHulls(toNavpoint, touchedHulls, pressed, obstacleAhead && !isOnDetour, steers);
    cutsThrottleAtOnce = answer.cutAtOnce;
    if (steers) {
        SetDesiredBearingFromTargetSectorPosition(answer.heading ? place + *answer.heading
                                                                 : navpoint.SectorPosition);
        return answer.thrust ? GetDesiredThrottle(navpoint, answer.throttleWay) : 0;
    }
    if (isOnDetour) pathfindResult.erase(pathfindResult.begin());
    return isOnDetour && !pathfindResult.empty() ? 0 : arrive();
}

// The fleet point flies straight on, through a station as through open space, and may carry the ship's slot inside it.
// A ship that flew at that slot would run into the station, and one that came as near it as it could would hold the
// fleet point, which waits for it, there for good. It flies instead to the nearest place outside that it can reach,
// where a path to the slot would end, and tells the fleet how far it lags behind that.
void NpcPilot::MoveSlotOutOfObstacles() {
    if (!CanPathfind(Distance(targetNavpoint.SectorPosition, place))) return;
    targetNavpoint.SectorPosition = NpcPathfinder(*engine->npcPathfindingController, currentUnit, fleet)
                                        .GetNearestReachableSectorPosition(targetNavpoint.SectorPosition);
}

bool NpcPilot::CanPathfind(float targetDistance) const {
    return pathfindThreshold && targetDistance >= *pathfindThreshold;
}

bool NpcPilot::RequiresNewPathfind() const {
    const float age = Time::Now() - lastPathfindTime;
    if (age < GameSettings::Current().AiUnitControllerSettings->PathfindFrequency) return false;
    return age > MaxDetourAge || !isNavpointFromPathfind || pathfindResult.empty();
}

bool NpcPilot::IsTouchingDock(const Unit& navpointUnit) const {
    if (navpointUnit.GetSector() != GetSector() || fleet->GetPath().front().TargetType != WorldNavpointTargetType::Dock)
        return false;
    const float rings =
        navpointUnit.GetUnitClass()->GetShieldRingRadius() + currentUnit->GetUnitClass()->GetShieldRingRadius();
    return Distance(navpointUnit.GetSectorPosition(), place) < rings + DockContactMargin;
}

// A ship at speed is carried along its course, and while it turns, or has just thrust along another heading, that
// course lies beside its nose: toward a hull that neither the probe along the nose nor the sweep along the straight way
// to the navpoint meets, and it flew on into the hull at the speed it had. This sweeps the course as the probe sweeps
// the nose, and gives the way into a station or other fixed body that lies on it.
std::optional<Vector3> NpcPilot::GetStaticHullOnCourse() const {
    const Vector3 velocity = currentUnit->GetVelocity();
    if (Length(velocity) < NpcObstacles::CruisingSpeed ||
        Dot(Normalized(velocity), nose) > CourseAlongNoseCosine)
        return std::nullopt;
    const float length = std::min(lastNavPointDistance, ForwardProbeLength);
    const Vector3 course = Normalized(velocity);
    if (!MayMeetFixedHull() ||
        !GridHoldsFixedBodyIn(SweptBox(place, course, length, currentUnitComponents->GetWidth() / 2)))
        return std::nullopt;
    const auto hit = SweepHull(*currentUnit, course, length, GameController::Instance()->StaticNonOverlappingMask);
    const Ref<Unit> obstacle = hit ? hit->collider->GetComponent<Unit>() : nullptr;
    if (!obstacle || !obstacles.IsFixedHull(*obstacle)) return std::nullopt;
    return -hit->Normal;
}

// The obstacle grid stands every solid fixed body near the camera on cells that cannot be entered, so the sweeps for
// one along the nose and along the course, and the touch check on the fixed bodies' layers, are needed only where
// such a cell lies within their reach of the ship, or where the ship is at the grid's edge. Asked once a frame, for
// the longest reach of any.
bool NpcPilot::MayMeetFixedHull() const {
    if (fixedHullMayBeNear) return *fixedHullMayBeNear;
    const NpcPathfindingController& grid = *engine->npcPathfindingController;
    const float reach =
        ForwardProbeLength + std::max(currentUnitComponents->GetWidth() / 2, currentUnit->Radius + HullContactMargin);
    const WorldPoint low = grid.GetCellIndicesFromSectorPosition(place - Vector3(reach, 0, reach));
    const WorldPoint high = grid.GetCellIndicesFromSectorPosition(place + Vector3(reach, 0, reach));
    const bool mayBeNear = low.X < 1 || low.Z < 1 || high.X > grid.CellsAcross - 2 ||
                           high.Z > grid.CellsAcross - 2 || grid.HasImpassableCellIn(low, high);
    fixedHullMayBeNear = mayBeNear;
    return mayBeNear;
}

// Whether a cell of a fixed body lies within a box of the sector, or the box reaches the grid's edge: a look that
// reaches no farther finds no fixed body. Each of the pilot's looks asks it for the box that its own shape sweeps,
// once the coarser look above has found one near, grown by a metre for the rounding between the sector's and the
// physics space's coordinates.
bool NpcPilot::GridHoldsFixedBodyIn(std::pair<Vector3, Vector3> box) const {
    constexpr float Rounding = 1;
    const NpcPathfindingController& grid = *engine->npcPathfindingController;
    const WorldPoint low = grid.GetCellIndicesFromSectorPosition(box.first - Vector3(Rounding));
    const WorldPoint high = grid.GetCellIndicesFromSectorPosition(box.second + Vector3(Rounding));
    return low.X < 1 || low.Z < 1 || high.X > grid.CellsAcross - 2 || high.Z > grid.CellsAcross - 2 ||
           grid.HasImpassableCellIn(low, high);
}

bool NpcPilot::IsStaticObstacleAhead() const {
    const float length = std::min(lastNavPointDistance, ForwardProbeLength);
    if (!MayMeetFixedHull() ||
        !GridHoldsFixedBodyIn(SweptBox(place, nose, length, currentUnitComponents->GetWidth() / 2)))
        return false;
    const auto hit = SweepHull(*currentUnit, nose, length, GameController::Instance()->StaticNonOverlappingMask);
    const Ref<Unit> obstacle = hit ? hit->collider->GetComponent<Unit>() : nullptr;
    return obstacle && obstacles.IsFixedHull(*obstacle);
}

// A sweep passes over a collider that its sphere touches where it starts, so neither probe sees a station that the
// ship is pressed against: the ship would thrust on along the hull, or into it, grinding against it all the way. A
// ship whose nose points into a static hull it touches is pressed against it, and gives no thrust, on a way round or
// not, until it has turned its nose clear (see AnswerHulls). So does one against a ship that stands: two
// ships that met nose to nose, each with its way through the other, pushed each other to a standstill and stayed
// there. So does one against any other ship at any speed: mates that go round a station by one way, one beside or
// behind the other, and an escort flying to its slot beside the ship it guards, or a patrol passing a trader, neither
// look ahead seeing the other, held together and ground along each other all the way. A pilot in an attack flies its
// runs at the ship it attacks, which is no hull to it while it moves. A hull touched last frame stays touched out to
// the leave margin, so that the ship lets go of it only once well off it. This gives the way into each such hull, the
// nearest first, into `touchedHulls`.
void NpcPilot::FindTouchedHulls() {
    touchedHulls.clear();
    touchingHulls.clear();
    if (!currentUnit->CollisionCollider || currentUnit->CollisionCollider->IsTrigger()) {
        lastTouchingHulls.clear();
        return;
    }
    const Vector3 position = currentUnit->GetObject().GetPosition();
    const float reach = currentUnit->Radius + HullLeaveMargin;
    // With no fixed body on the grid within reach, only the ships' layers can hold a hull this near.
    const GameController& game = *GameController::Instance();
    const bool fixedBodyNear = MayMeetFixedHull() && GridHoldsFixedBodyIn(SweptBox(place, {}, 0, reach));
    const LayerMask hullLayers =
        fixedBodyNear ? game.NonOVerlappingUnitsMask : game.NonOVerlappingUnitsMask & ~game.StaticNonOverlappingMask;
    const PhysicsSpace& space = GetSector()->GetPhysicsSpace();
    // In open space the query would find the ship's own hull alone: the trees' boxes tell that for less.
    if (!space.MayFindBesides(position, reach, hullLayers, *currentUnit->CollisionCollider)) {
        lastTouchingHulls.clear();
        return;
    }
    space.OverlapSphere(position, reach, hullLayers, Triggers::Ignore, hullOverlaps);
    hullsByDistance.clear();
    for (const ColliderOverlap& overlap : hullOverlaps) {
        Collider& collider = *overlap.GetOwner();
        if (currentUnit->CollisionCollider == collider) continue;  // the ship's own hull, always found
        const Ref<Unit> hull = collider.GetComponent<Unit>();
        if (!hull || !obstacles.IsTouchedHull(*hull)) continue;
        Vector3 inward = collider.ClosestPoint(position) - position;
        const float distance = Length(inward);
        if (distance > currentUnit->Radius + HullContactMargin &&
            std::ranges::find(lastTouchingHulls, hull) == lastTouchingHulls.end())
            continue;
        if (distance < 1e-3f) inward = hull->GetObject().GetPosition() - position;  // the ship's centre is inside
        hullsByDistance.emplace_back(Length(inward), Normalized(inward));
        touchingHulls.push_back(hull);
    }
    std::swap(touchingHulls, lastTouchingHulls);
    if (hullsByDistance.size() > 1) std::ranges::sort(hullsByDistance, {}, &std::pair<float, Vector3>::first);
    for (const auto& [distance, direction] : hullsByDistance) touchedHulls.push_back(direction);
}

// The pilot's one answer to the hulls its ship touches or has ahead. Pressed against one, it gives no thrust, on a way
// round or not, until it has turned its nose clear, and cuts the thrust at once where in view it would ramp down; with
// a station ahead and no way round it gives none either. Touching hulls, it heads along them and clear (AlongHull,
// ClearOfHulls), and judges its thrust against that heading. Touching none, a ship whose course, its velocity, lies
// beside its nose and meets a fixed hull heads along that hull in the same way, and keeps the thrust its way gives
// it: thrust along a nose that is already clear of the hull is what carries it off, and cut while the nose came
// round, the ship coasted in.
NpcPilot::HullAnswer NpcPilot::AnswerHulls(Vector3 navpointVector, const std::vector<Vector3>& hulls, bool pressed,
                                           bool blockedAhead, bool steers) const {
    HullAnswer answer{std::nullopt, navpointVector, !pressed && !blockedAhead, pressed};
    if (!steers) return answer;
    if (!hulls.empty()) {
        answer.heading = answer.throttleWay = ClearOfHulls(navpointVector, hulls, nose);
    } else if (CanPathfind(lastNavPointDistance)) {
        if (const std::optional<Vector3> hullOnCourse = GetStaticHullOnCourse())
            answer.heading = AlongHull(navpointVector, *hullOnCourse, nose);
    }
    return answer;
}

bool NpcPilot::PathToNavpointIsBlocked(Vector3 navpointVector, float& collisionDistance) const {
    const Vector3 course = Normalized(navpointVector);
    const auto hit =
        SweepHull(*currentUnit, course, lastNavPointDistance, GameController::Instance()->NonOVerlappingUnitsMask);
    if (!hit) return false;
    collisionDistance = hit->Distance;
    const Ref<Unit> other = hit->collider->GetComponent<Unit>();
    return other && obstacles.BlocksWay(*other, course, collisionDistance, currentUnit->GetSpeed());
}

bool NpcPilot::UpdateDetour(Vector3 navpointVector, bool obstacleAhead) {
    float collisionDistance = 0;
    if (!obstacleAhead && !PathToNavpointIsBlocked(navpointVector, collisionDistance)) {
        ClearPathfindingData();
        return true;
    }
    // The detour starts where momentum is about to carry the ship.
    Vector3 drift = currentUnit->GetVelocity() * LookAheadSeconds;
    if (collisionDistance < Length(drift)) drift = Normalized(drift) * (collisionDistance / 2);
    const Vector3 start = place + nose * currentUnit->Radius + drift;
    pathfindResult = NpcPathfinder(*engine->npcPathfindingController, currentUnit, fleet)
                         .GetPathSectorPositions(start, targetNavpoint.SectorPosition, nose);
    lastPathfindTime = Time::Now();
    return !pathfindResult.empty();
}

void NpcPilot::ClearPathfindingData() {
    pathfindResult.clear();
    lastPathfindTime = std::numeric_limits<float>::lowest();
    isNavpointFromPathfind = false;
}

void NpcPilot::ArrivedAtNavpoint() {
    ClearThrottle();
    if (targetNavpointType == NpcPilotNavpointType::Combat) combatNavigator->ArrivedAtNavpoint();
    if (targetNavpointType == NpcPilotNavpointType::Fleet) OnArrivedAtGroupNavpoint();
    ClearPathfindingData();
}

void NpcPilot::TickInactive(float elapsedTime) {
    UpdateCommon(elapsedTime);
    if (hasStaticUnit || !IsFlying()) return;
    ClearNavpoint();
    if (TrySetNavpoint())
        MoveToNavpointInactive(elapsedTime);
    else if (IsFlying())
        ClearThrottleAndBearing();
}

void NpcPilot::MoveToNavpointInactive(float elapsedTime) {
    const Ref<UnitEngineComponent> drive = currentUnitComponents->EngineComponent;
    if (elapsedTime == 0 || !drive) return;
    Unit& ship = *currentUnit;
    const Vector3 toNavpoint = targetNavpoint.SectorPosition - ship.GetSectorPosition();
    const Vector3 course = WithY(toNavpoint, 0);
    lastNavPointDistance = Length(toNavpoint);
    if (targetNavpointType == NpcPilotNavpointType::Fleet)
        fleet->NotifyNpcPilotDistanceFromNavpoint(lastNavPointDistance);

    float burnTime = elapsedTime;
    float step = 0;
    if (lastNavPointDistance > 0) {
        drive->SetEngineThrottle(GetPreferredThrottle());
        const float maxSpeed = currentUnitComponents->GetCurrentMaxSpeed();
        if (lastNavPointDistance < FinalApproachDistance && maxSpeed > 0)
            burnTime = std::min(burnTime, lastNavPointDistance / maxSpeed);
        step = UnitEngineClass::CalculateMaxSpeed(drive->CalculateRelativeForceAndReduceCapacitor(true, burnTime),
                                                  ship.GetUnitClass()->Drag, ship.Mass);
    }

    if (lastNavPointDistance - step > targetNavpoint.ArrivalThreshold) {
        ship.GetObject().SetLocalPosition(ship.GetSectorPosition() + Normalized(course) * step);
        currentUnitComponents->SetLastKnownVelocity(Normalized(course) * step / burnTime);
        FaceAlong(course);
    } else {
        currentUnitComponents->SetLastKnownVelocity({});
        ship.GetObject().SetLocalPosition(targetNavpoint.SectorPosition);
        ArrivedAtNavpoint();
        if (!IsFlying()) return;
        if (fleet && (fleet->GetPilotCount() > 1 || fleet->GetActiveOrder()))
            ship.GetObject().SetRotation(fleet->GetObject().GetRotation());
        else
            FaceAlong(course);
    }
    ship.UpdateGasCloud();
}

void NpcPilot::FaceAlong(Vector3 offset) {
    if (Length(offset) > currentUnit->GetUnitClass()->GetShieldRingRadius())
        currentUnit->GetObject().SetRotation(LookRotation(offset));
}
