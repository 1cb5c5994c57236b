/*
 * Moves ships apart that stand inside stations or one another. SeparateOverlappingShips sweeps a
 * whole sector and puts each ship it finds touching at a free position from the physics search.
 * SeparateUnit handles a single pair by shield ring radii and pushes the first unit straight away
 * from the second, which stays put.
 */
#include "Engine/Sectors/Sector.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"

namespace {

constexpr float SeparationOvershoot = 1.1f;

float CombinedRingRadius(const Unit& first, const Unit& second) {
    return first.GetUnitClass()->GetShieldRingRadius() + second.GetUnitClass()->GetShieldRingRadius();
}

// Docked ships and the one the player is in are neither moved nor counted as touching. The
// collider is required because FindShipsTouching reads its bounds.
bool CanBeShuffledAside(Ref<Unit> ship) {
    return ship && ship->IsValidAndNotDestroyed() && !ship->IsDocked() && ship->CollisionCollider &&
           !ship->IsPlayerCurrentUnit();
}

// The unit passed in must have a CollisionCollider, which both callers check. The sphere only
// gathers candidates; the bounds decide.
std::vector<Ref<Unit>> FindShipsTouching(const Unit& unit) {
    const std::vector<Ref<Collider>> nearby = unit.GetSector()->GetPhysicsSpace().OverlapSphere(
        unit.GetObject().GetPosition(), unit.Radius, GameController::Instance()->ShipsMask);
    std::vector<Ref<Unit>> ships;
    for (const Ref<Collider>& collider : nearby) {
        const Ref<Unit> ship = collider->GetComponent<Unit>();
        if (ship != unit && CanBeShuffledAside(ship) &&
            ship->CollisionCollider->GetBounds().Intersects(unit.CollisionCollider->GetBounds()))
            ships.push_back(ship);
    }
    return ships;
}

void MoveToFreePosition(Unit& ship) {
    const std::optional<Vector3> position = PhysicsNonOverlappingPositionFinder::FindSectorPositionOrNull(
        *ship.GetSector(), ship.GetSectorPosition(), ship.GetUnitClass()->GetShieldRingRadius(),
        GameController::Instance()->NonOVerlappingUnitsMask);
    // With no free position the ship stays where it is.
    if (position) ship.GetObject().SetLocalPosition(*position);
}

}  // namespace

bool Sector::UnitsIntersecting(const Unit& first, const Unit& second, float& distance) {
    // Written on a false result too.
    distance = Distance(first.GetObject().GetPosition(), second.GetObject().GetPosition());
    return distance < CombinedRingRadius(first, second);
}

void Sector::SeparateUnit(Unit& unit, const Unit& staticUnit) {
    float distance = 0;
    if (UnitsIntersecting(unit, staticUnit, distance)) SeparateUnit(unit, staticUnit, distance);
}

void Sector::SeparateUnit(Unit& unit, const Unit& staticUnit, float distance) {
    const float overlap = CombinedRingRadius(unit, staticUnit) - distance;
    if (overlap <= 0) return;
    const Vector3 away = Normalized(unit.GetObject().GetPosition() - staticUnit.GetObject().GetPosition());
    // Rings of 10 and 15 at distance 20 overlap by 5, so the unit moves 5.5 and ends 25.5 away,
    // clear of the strict test above.
    unit.GetObject().Translate(away * overlap * SeparationOvershoot);
}

// Stations come first, as this pass does not move them. Both lists are walked without a copy, so
// moving a ship must not add or remove units of the sector.
void Sector::SeparateOverlappingShips() {
    for (const Ref<Unit>& station : GetUnitsByType(UnitType::Station)) {
        if (!station->CollisionCollider || UnitExtensions::IsMinorStation(*station)) continue;
        for (const Ref<Unit>& ship : FindShipsTouching(*station)) MoveToFreePosition(*ship);
    }
    for (const Ref<Unit>& ship : GetUnitsByType(UnitType::Ship))
        if (CanBeShuffledAside(ship) && !FindShipsTouching(*ship).empty()) MoveToFreePosition(*ship);
}
