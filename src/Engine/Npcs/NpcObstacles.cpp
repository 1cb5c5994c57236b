#include "Engine/Npcs/NpcObstacles.h"

#include <cmath>

#include "Engine/Fleets/Fleet.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

namespace {

constexpr float SameWaySeconds = 2;         // a ship flying our way blocks it only this near, at our speed
constexpr float CreepingMateShare = 0.05f;  // of a cell's cost, for a mate of a fleet that does not cruise
constexpr float SameWayShare = 0.1f;        // of a cell's cost, for a ship flying our way

}  // namespace

NpcObstacles::Course NpcObstacles::GetCourse(Vector3 velocity, Vector3 way) {
    const Vector3 heading = Normalized(velocity);
    if (heading == Vector3()) return Course::Still;
    const float alignment = Dot(heading, way);
    if (std::abs(alignment) < SameCourseDot) return Course::Crossing;
    return alignment > SameCourseDot ? Course::SameWay : Course::HeadOn;
}

NpcObstacles::ShipInWay NpcObstacles::JudgeShip(Vector3 velocity, float speed, Vector3 way, bool cruisingMate) {
    // A cruising fleet's ships fly along together and are no obstacle to each other; one that sits still, turning in
    // place or just undocked, is in its mates' way like any ship that stands.
    if (cruisingMate) return speed < CruisingSpeed ? ShipInWay::Blocks : ShipInWay::Clear;
    switch (GetCourse(velocity, way)) {
        case Course::Crossing: return ShipInWay::Clear;
        case Course::SameWay: return ShipInWay::SameWay;
        default: return ShipInWay::Blocks;
    }
}

float NpcObstacles::GetCellCost(Ref<Unit> unit, Ref<Fleet> fleet, Ref<Unit> blocker, Ref<Fleet> blockingFleet,
                                Vector3 blockerVelocity, float cost, Vector3 way) {
    if (!blocker || blocker == unit) return 0;
    const bool mate = fleet && blockingFleet == fleet;
    // The grid asks of a mate whether its fleet moves faster than the cruising pace, the check of the way whether it
    // moves at that pace; below it, a mate's cells cost little whatever its course.
    if (mate && fleet->GetMoveSpeed() <= CruisingSpeed) return cost * CreepingMateShare;
    switch (JudgeShip(blockerVelocity, Length(blockerVelocity), way, mate)) {
        case ShipInWay::Clear: return 0;
        case ShipInWay::SameWay: return cost * SameWayShare;
        default: return cost;
    }
}

NpcObstacles::NpcObstacles(Ref<Unit> self, Ref<Fleet> fleet, Ref<Unit> flownTo, bool docking, Ref<Unit> attacked)
    : self(self),
      fleet(fleet),
      flownTo(flownTo),
      flownToInWay(flownTo && !docking && flownTo->IsStatic() ? nullptr : flownTo),
      // A station attacked is a hull like any other: its runs pass it by, and passed over, a ship on its run at full
      // speed met it only with its probe ahead, too late to turn, and struck it.
      attacked(attacked && !attacked->IsStatic() ? attacked : nullptr) {}

bool NpcObstacles::IsFixedHull(const Unit& other) const {
    return other.IsStatic() && other != self && other != flownTo;
}

bool NpcObstacles::IsTouchedHull(const Unit& other) const {
    if (other == self || other == flownTo || other == attacked) return false;
    return other.IsStatic() || other.GetUnitType() == UnitType::Ship;
}

bool NpcObstacles::BlocksWay(const Unit& other, Vector3 way, float distance, float ownSpeed) const {
    if (other == self || other == flownToInWay || other == attacked) return false;
    if (other.IsStatic()) return true;
    const bool cruisingMate =
        fleet && UnitExtensions::GetFleet(other) == fleet && fleet->GetMoveSpeed() >= CruisingSpeed;
    switch (JudgeShip(other.GetVelocity(), other.GetSpeed(), way, cruisingMate)) {
        case ShipInWay::Clear: return false;
        case ShipInWay::SameWay: return distance <= SameWaySeconds * ownSpeed;
        default: return true;
    }
}
