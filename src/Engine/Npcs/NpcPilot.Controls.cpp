/*
 * Turns a navpoint or a wanted heading into engine throttle and ship turn. Throttle starts from
 * what the kind of navpoint prefers, is cut by Arrive for distance and aim, and reaches the engine
 * through UpdateThrottle, which clamps and ramps it. Heading is kept as an absolute angle, from
 * which the bearing still to turn is worked out anew as the ship moves; UpdateTurn feeds that to
 * the ship in the scene until AngularArrive ends the turn. The bearing has to be set before
 * UpdateTurn runs for the turn to follow it in the same frame.
 */
#include "Engine/Npcs/NpcPilot.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitShip.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/AICombatNavigator.h"
#include "Engine/Npcs/NpcPilotBehaviourSettings.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Maths.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Text/Log.h"

namespace {

constexpr float MoveThrottleRate = 0.5f;  // per second, where the player would see a jump
constexpr float ThrottleRampCameraDistance = 1500;
constexpr float YawTolerance = 0.1f;  // degrees

Ref<ActiveUnitShip> GetShipInScene(const Unit& unit) {
    return unit.GetActiveUnit() ? unit.GetActiveUnit()->GetActiveUnitShip() : nullptr;
}

// The share shrinks the fixed minimum alone, not the part that grows with the ship. With a minimum
// of 50 and a ring part of 30, a share of 1 gives 50 and a share of 0.5 gives 30, not 25.
float GetArrivalThreshold(const Unit& unit, float shareOfMinimum) {
    const NpcPiilotArrivalSettings& settings = *GameSettings::Current().npcPiilotArrivalSettings;
    return std::max(settings.AIArrive_MinArrivalDistance * shareOfMinimum,
                    unit.GetUnitClass()->GetShieldRingRadius() * settings.AIArrive_ArrivalDistanceRadiusMultiplier);
}

}  // namespace

float NpcPilot::GetPreferredThrottle() const {
    switch (targetNavpointType) {
        case NpcPilotNavpointType::Combat: return combatNavigator ? combatNavigator->GetPreferredThrottle() : 1;
        case NpcPilotNavpointType::Fleet: {
            const float maxSpeed = currentUnitComponents->GetCurrentMaxSpeed();
            // Holds the ship to the fleet's pace: 60 for a ship that can do 120 gives 0.5. A fleet
            // faster than the ship gives more than 1, which UpdateThrottle clamps. A ship with no
            // speed to give gets 0 and no division by zero.
            return maxSpeed > 0 ? fleet->GetPreferredSpeed() / maxSpeed : 0;
        }
        case NpcPilotNavpointType::Avoid:
            return avoidType == AIAvoidType::None || avoidType == AIAvoidType::Leisurely
                       ? GameSettings::Current().AIPreferredThrottleWhenAvoiding
                       : 1;
        default: return 1;
    }
}

float NpcPilot::GetDesiredThrottle(const NpcPilotNavpoint& navpoint, Vector3 navpointVector) const {
    if (!navpoint.Arrive) return GetPreferredThrottle();
    return Arrive(GetPreferredThrottle(), navpoint.ThrottleDotThreshold, Length(navpointVector),
                  Dot(nose, Normalized(navpointVector)));
}

float NpcPilot::Arrive(float maxThrottle, float dotThreshold, float distance, float dotToNavpoint) const {
    // A ship facing too far off its way gets no thrust and turns first. With a threshold of 0 or
    // more this also keeps the base of the last power positive.
    if (dotToNavpoint <= dotThreshold) return 0;
    const Ref<Rigidbody> body = GetUnitRigidBody();
    const float speed = body ? Length(body->GetVelocity()) : 0;
    // Also the way out for a unit without a rigid body, whose speed was set to 0 above: past this
    // line the body is read unchecked.
    if (speed == 0) return maxThrottle;

    const NpcPiilotArrivalSettings& settings = *GameSettings::Current().npcPiilotArrivalSettings;
    const float stoppingDistance = speed / body->Drag * settings.AIArrive_StoppingDistMultiplier;
    // Brakes only inside the stopping distance. At speed 40, drag 0.5 and a multiplier of 1 that
    // is 80, so 20 away with a power of 2 leaves 0.0625 of the throttle, before the share lost for
    // facing off the way.
    const float braking =
        distance < stoppingDistance ? std::pow(distance / stoppingDistance, settings.AIArrive_StoppingPower) : 1;
    return maxThrottle * braking * std::pow(dotToNavpoint, settings.AIArrive_TurnThrottlePower);
}

void NpcPilot::UpdateThrottle(float desiredThrottle) {
    const Ref<UnitEngineComponent> drive = currentUnitComponents->EngineComponent;
    if (!drive) return;
    const float throttle = Clamp01(desiredThrottle);
    // The ramp is for the eye. A pilot pressed against a hull cuts its thrust at once: ramped down, the engine pushed
    // the ship on into the hull for up to two seconds, and only where the player could see it, grinding along it.
    const bool cutsAtOnce = cutsThrottleAtOnce && throttle < drive->GetEngineThrottle();
    // Out of the camera's range the throttle jumps to its new value, as no one sees it. Near the
    // camera it moves by 0.5 a second, and a rise is ramped even for a ship that cuts at once.
    const float maxChange = currentUnit->IsNearCamera(ThrottleRampCameraDistance) && !cutsAtOnce
                                ? MoveThrottleRate * Time::Delta()
                                : MaxFloat;
    drive->SetEngineThrottle(MoveTowards(drive->GetEngineThrottle(), throttle, maxChange));
}

void NpcPilot::ClearThrottle() { currentUnitComponents->SetEngineThrottle(0); }

void NpcPilot::ClearThrottleAndBearing() {
    ClearThrottle();
    ClearDesiredBearing();
}

void NpcPilot::SetDesiredBearingFromTargetSectorPosition(Vector3 position) {
    SetDesiredBearing(Yaw(position - GetSectorPosition()));
}

void NpcPilot::SetDesiredBearing(float bearing) {
    desiredAngleY = bearing;
    UpdateDesiredBearing();
    // Only restarts a turn, never ends one: a ship that has come to rest stays at rest while the
    // new heading is within 0.1 degrees of its own.
    if (std::abs(desiredBearing) > YawTolerance) angularArrive = false;
}

void NpcPilot::UpdateDesiredBearing() {
    const float yaw = unitYaw.Get(currentUnit->GetObject().GetLocalRotation(), EulerYaw);
    // Wrapped so that the ship turns the short way round: wanted 170 at a yaw of -170 differs by
    // 340, which becomes -20.
    desiredBearing = Maths::WrapValue(desiredAngleY - yaw, -180.0f, 180.0f);
}

void NpcPilot::SetDesiredBearingToMatchFleet() {
    // A lone pilot without an order keeps the heading it has.
    if (fleet->GetPilotCount() > 1 || fleet->GetActiveOrder()) SetDesiredBearing(fleet->GetHeading());
}

void NpcPilot::ClearDesiredBearing() {
    desiredAngleY = Yaw(currentUnit->GetObject().GetForward());
    AngularArrive();
}

// A unit has its counterpart in the scene only while it is active in the engine, which makes it as the flag is set and
// drops it as the flag is cleared; the flag lies in the line that every tick reads, the counterpart's reference in one
// that a tick out of sight reads for nothing else, and idle pilots out of sight arrive here on every tick.
void NpcPilot::AngularArrive() {
    // The ship's own turn is not zeroed here; GetShipNewDesiredTurn still eases it down to this at
    // its limited rate.
    newDesiredTurn = 0;
    angularArrive = true;
#ifndef VELTRANE_RELEASE
    if (!currentUnit->IsActiveInEngine() && currentUnit->GetActiveUnit())
        Log::Error("{0}: its unit has a counterpart in the scene while out of play", ToString());
#endif
    if (currentUnit->IsActiveInEngine())
        if (const Ref<ActiveUnitShip> activeShip = GetShipInScene(*currentUnit)) activeShip->RemoveForces();
    UnitExtensions::ClearZAndXRotation(*currentUnit);
}

void NpcPilot::ControlUnitTurn(const ActiveUnitShip& activeShip) {
    if (angularArrive) return;
    UpdateDesiredBearing();
    if (std::abs(desiredBearing + activeShip.GetCurrentTurn() * Time::Delta()) < YawTolerance) return AngularArrive();
    newDesiredTurn =
        ApplyDesiredBearing(desiredBearing, activeShip.GetCurrentTurn(), currentUnit->GetUnitClass()->TurnAcceleration,
                            GameSettings::Current().ActiveUnitTurnArrivalAggression);
}

float NpcPilot::ApplyDesiredBearing(float bearing, float speed, float acceleration, float turnAggression) {
    // At rest, or turning the wrong way, the ship gets full turn toward the bearing. Otherwise the
    // turn is what remains after the stopping distance: for a bearing of 30, a stopping distance
    // of 20 and an acceleration of 10 it is 1, and for a bearing of 10 it is -1, which brakes.
    if (speed == 0 || Sign(speed) != Sign(bearing)) return Sign(bearing);
    return (bearing - Maths::CalculateStoppingDistance(speed, acceleration * turnAggression)) / acceleration;
}

float NpcPilot::GetShipNewDesiredTurn(const ActiveUnitShip& activeShip) const {
    return MoveTowards(activeShip.GetDesiredTurn(), newDesiredTurn,
                       GameSettings::Current().AIActivePilotTurnChangeRate * Time::Delta());
}

void NpcPilot::UpdateTurn() {
    const Ref<ActiveUnitShip> activeShip = GetShipInScene(*currentUnit);
    if (!activeShip || !currentUnit->IsActiveInEngine()) return;
    ControlUnitTurn(*activeShip);
    activeShip->SetDesiredTurn(GetShipNewDesiredTurn(*activeShip));
}

void NpcPilot::ResetNavpointArrivalDefaults(NpcPilotNavpoint& navpoint) const {
    navpoint.ThrottleDotThreshold =
        GameSettings::Current().npcPiilotArrivalSettings->AIArrive_DefaultThrottleDotThreshold;
    navpoint.ArrivalThreshold = GetArrivalThreshold(*currentUnit, 1);
}

void NpcPilot::ResetNavpointSlowArrivalDefaults() {
    // Has to run after the navpoint is assigned and given its normal defaults, since it overwrites
    // both thresholds.
    targetNavpoint.ThrottleDotThreshold =
        GameSettings::Current().npcPiilotArrivalSettings->AIArrive_SlowThrottleDotThreshold;
    targetNavpoint.ArrivalThreshold = GetArrivalThreshold(*currentUnit, 0.5f);
}
