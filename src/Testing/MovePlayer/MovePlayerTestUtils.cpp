/*
 * Finds a destination and teleports the player's unit to it. Pickers gather the units that pass a
 * test and draw one at random; MoveNextTo or MoveToRandomOtherSector turns the choice into a
 * sector position, and MoveLocalUnitToSectorPosition checks and carries out the move. The second
 * namespace heads for an unstable wormhole and uses the engine's sector transition when that lies
 * outside the active sector. The engine must exist before anything here is called, and only the
 * wormhole's Move tests for that itself.
 */
#include "Testing/MovePlayer/MovePlayerTestUtils.h"

#include <stdexcept>

#include "Common/Factions/FactionStrategy.h"
#include "Common/Factions/FactionType.h"
#include "Common/Units/SectorType.h"
#include "Common/Units/StationPurpose.h"
#include "Engine/Cameras/HudCamera.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/IGameView.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Player/INotices.h"
#include "Engine/Player/IPlayerTarget.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Quaternion.h"
#include "Platform/Scene/Port.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/Log.h"
#include "Platform/Text/Strings.h"
#include "Testing/MovePlayer/MoveUtils.h"
#include "Utils/CollectionExtensions.h"

namespace MovePlayerTestUtils {
namespace {

constexpr Vector3 RandomUnitOffset{0, 0, 200};
constexpr Vector3 FactionShipOffset{0, 0, -100};
constexpr float OtherSectorGateDistanceMultiplier = 0.8f;
constexpr float OtherSectorClearance = 100;
constexpr float FringeRating = 0.125f;

EngineKVO& Engine() { return *EngineKVO::Instance(); }

// Tests the unit class before reading it, so callers may use GetUnitClass() once this has returned
// true.
bool IsStationOfPurpose(const Unit& unit, StationPurpose purpose) {
    return unit.GetUnitType() == UnitType::Station && unit.GetUnitClass() &&
           unit.GetUnitClass()->stationPurpose == purpose;
}

// An empty target ends here, which is how a picker that found nothing leads to no move. The offset
// is added in sector coordinates and does not turn with the target.
void MoveNextTo(Ref<Unit> target, Vector3 offset) {
    if (!target || !target->GetSector()) return;
    MoveLocalUnitToSectorPosition(*target->GetSector(), target->GetSectorPosition() + offset);
}

// Looks through the ships of every sector. Unlike GetRandomUnit it does not leave out the player's
// own ship.
Ref<Unit> RandomShipWhere(const UnitPredicate& passes) {
    std::vector<Ref<Unit>> found;
    found.reserve(100);
    for (const Ref<Sector>& sector : Engine().GetSectors())
        for (const Ref<Unit>& unit : sector->GetUnitsByType(UnitType::Ship))
            if (unit && passes(*unit)) found.push_back(unit);
    return found.empty() ? Ref<Unit>() : CollectionExtensions::GetRandom(found);
}

// Leaves out the active sector, so the move takes the branch that switches sectors. It throws when
// no sector passes, whereas the unit moves quietly do nothing.
void MoveToRandomOtherSector(const std::function<bool(const Sector&)>& passes) {
    const Ref<Sector> active = Engine().GetActiveSector();
    std::vector<Ref<Sector>> candidates;
    for (const Ref<Sector>& sector : Engine().GetSectors())
        if (sector && sector != active && passes(*sector)) candidates.push_back(sector);
    if (candidates.empty()) throw std::runtime_error("Couldn't find another sector");
    Sector& sector = *CollectionExtensions::GetRandom(candidates);
    const Vector3 position = SectorExtensions::GetRandomSafeDeploymentSectorPosition(
        sector, OtherSectorGateDistanceMultiplier, OtherSectorClearance);
    MoveLocalUnitToSectorPosition(sector, position);
}

// The position is local to the sector, so a unit that changes sector must be given the new one
// first. Forces and control inputs are cleared so that the old motion does not carry on at the new
// place.
void Place(Unit& unit, Vector3 sectorPosition) {
    unit.GetObject().SetLocalPosition(sectorPosition);
    unit.RemoveForcesAndControlInputs();
    unit.GetObject().SetLocalRotation(Quaternion());
}

}  // namespace

void MoveLocalUnitToSectorPosition(Sector& sector, Vector3 newSectorPosition) {
    EngineKVO& engine = Engine();
    const Ref<Unit> unit = engine.GetPlayerUnit();
    std::string reason;
    // Comes before any change, so a refused move leaves the unit docked and where it was. The code
    // below uses unit without another test and relies on this check to refuse an empty one.
    if (!MoveUtils::CanMoveUnitToSector(unit, sector, reason)) throw std::runtime_error("Cannot move: $" + reason);

    // Kept now because SetSector below replaces it and OnUnitMoved needs the sector that the unit
    // came from.
    const Ref<Sector> previousSector = unit->GetSector();
    UnitExtensions::UndockIfDocked(*unit);
    if (engine.GetActiveSector().Get() != &sector) {
        const Ref<IGameView> view = Port<IGameView>::Get();
        if (view) view->Fade(ViewFade::Short);
        // No sector is active while the unit changes over. The new one is activated only after the
        // unit has been placed in it, so activation finds the player already at the destination.
        engine.SetActiveSector({});
        unit->SetSector(sector);
        Place(*unit, newSectorPosition);
        if (view) view->ClearScreens();
        Notices::Clear();
        engine.SetActiveSector(unit->GetSector());
        if (view) view->ShowPlayerSituation();
        if (engine.hudCamera && engine.hudCamera->IsActiveAndEnabled()) engine.SnapHudCameraToTarget();
    } else {
        Place(*unit, newSectorPosition);
    }
    // Runs after both branches, so a move within one sector is reported too.
    MoveUtils::OnUnitMoved(*unit, previousSector);
}

// Keeps the best station seen so far while the engine enumerates. Within the player's sector the
// real distance counts; elsewhere it is the number of jumps times the world's gate distance. With
// a gate distance of 5000, a station two jumps away counts as 10000 and loses to one at 8000 in
// the same sector.
void MoveToNearestStationOfPurpose(StationPurpose stationPurpose) {
    EngineKVO& engine = Engine();
    const Ref<Unit> player = engine.GetPlayerUnit();
    if (!player) return;
    const float gateDistance = engine.GetWorld() ? engine.GetWorld()->GateDistance : 0;
    Ref<Unit> nearest;
    bool nearestReachable = false;
    float nearestDistance = 0;
    engine.EnumerateUnitsWithPredicate(
        [&](Unit& station) {
            // A station that no route reaches ranks after every reachable one.
            float distance = 0;
            bool reachable = true;
            if (station.GetSector() == player->GetSector()) {
                distance = Distance(station.GetObject().GetPosition(), player->GetObject().GetPosition());
            } else {
                // A negative count means no route. Its distance would be negative as well and
                // would win every comparison, which is why reachability is compared before
                // distance.
                const int jumps = station.GetSector()->GetJumpDistanceTo(*player->GetSector());
                reachable = jumps >= 0;
                distance = static_cast<float>(jumps) * gateDistance;
            }
            // The first station is taken whatever its rank. After that a reachable one beats an
            // unreachable one, and distance decides only between equals. On a tie the earlier
            // station stays.
            const bool better = !nearest || (reachable && !nearestReachable) ||
                                (reachable == nearestReachable && distance < nearestDistance);
            if (!better) return;
            nearest = station;
            nearestReachable = reachable;
            nearestDistance = distance;
        },
        [&](Unit& unit) {
            // The sector is required here because the visitor above dereferences it.
            return unit.IsValidAndNotDestroyed() && IsStationOfPurpose(unit, stationPurpose) && unit.GetSector();
        });
    // Without an offset the player arrives at the station's own position.
    MoveNextTo(nearest, {});
}

void MoveToRandomUnit(const UnitPredicate& predicate) { MoveNextTo(GetRandomUnit(predicate), RandomUnitOffset); }

void MoveToRandomShipUnderAttack() {
    MoveToRandomUnit([](Unit& unit) { return unit.GetUnitType() == UnitType::Ship && unit.IsUnderAttack(); });
}

// Foreign means only that it is not the player's own unit, which GetRandomUnit leaves out. The
// ship's faction is not compared.
void MoveToRandomForeignCloakedShip() {
    MoveToRandomUnit([](Unit& unit) { return unit.GetUnitType() == UnitType::Ship && unit.IsFullyCloaked(); });
}

void MoveToRandomUnitUnderAttack() {
    MoveToRandomUnit([](Unit& unit) { return unit.IsUnderAttack(); });
}

// Labs have no purpose of their own: they are factories whose class name contains "Lab", in upper
// or lower case.
void MoveToRandomLab() {
    MoveToRandomUnit([](Unit& unit) {
        return IsStationOfPurpose(unit, StationPurpose::Factory) &&
               Strings::ContainsIgnoreCase(unit.GetUnitClass()->className, "Lab");
    });
}

void MoveToRandomBar() {
    MoveToRandomUnit([](Unit& unit) { return IsStationOfPurpose(unit, StationPurpose::Bar); });
}

void MoveToUnitUnderConstruction() {
    MoveToRandomUnit([](Unit& unit) { return unit.GetUnitType() == UnitType::Station && unit.IsUnderConstruction(); });
}

// A ship counts as abandoned when it has no faction.
void MoveToAbandonedShip() {
    MoveToRandomUnit([](Unit& unit) { return unit.GetUnitType() == UnitType::Ship && !unit.GetFaction(); });
}

void MoveToRandomStationPurpose(StationPurpose stationPurpose) {
    MoveNextTo(GetRandomUnitWithStationPurpose(stationPurpose), RandomUnitOffset);
}

void MoveToRandomUnitOfType(UnitType unitType) { MovePlayerToUnit(GetRandomUnitOfType(unitType)); }

void MovePlayerToUnit(Ref<Unit> unit) {
    const Ref<Unit> player = Engine().GetPlayerUnit();
    if (!unit || !player) return;
    // The two radii plus 5 keep the hulls apart: radii of 20 and 100 give an offset of 125.
    MoveNextTo(unit, {0, 0, player->Radius + unit->Radius + 5});
}

void MoveToRandomShipOfFactionType(FactionType factionType) {
    MoveNextTo(GetRandomShipFromFactionType(factionType), FactionShipOffset);
}

void MoveToRandomNonGenericBanditShip() {
    // The predicate may use GetFaction() directly, because GetRandomShipFromFactionType calls it
    // only for ships that have a faction.
    MoveNextTo(GetRandomShipFromFactionType(FactionType::Bandit,
                                            [](Unit& unit) { return unit.GetFaction()->ShortName != "Bandits"; }),
               FactionShipOffset);
}

void MoveToRandomShipOfFactionStrategy(FactionStrategy factionStrategy) {
    MoveNextTo(GetRandomShipFromFactionStrategy(factionStrategy), FactionShipOffset);
}

// Does nothing without a target, or when the target's object has no sector above it in the scene.
void MoveLocalUnitToCurrentTarget() {
    const Ref<IPlayerTarget> hud = Port<IPlayerTarget>::Get();
    const Ref<Unit> target = hud ? hud->GetTarget() : Ref<Unit>();
    if (!target) return;
    const Ref<Sector> sector = target->GetObject().GetComponentInParent<Sector>();
    if (!sector) return;
    // A wormhole is given more room, 300 instead of 100.
    const float back = target->GetWormholeComponent() ? 300.0f : 100.0f;
    // Worked out in world coordinates and converted to the sector's own below, since the move
    // expects a sector position.
    const Vector3 destination = target->GetObject().GetPosition() - Vector3{0, 0, back};
    MoveLocalUnitToSectorPosition(*sector, sector->ToLocalPosition(destination));
}

void MoveLocalUnitToAnotherSector() {
    MoveToRandomOtherSector([](const Sector&) { return true; });
}

void MoveLocalUnitToFringeSector() {
    // The rating must be above 0.125; a sector with just that rating does not pass.
    MoveToRandomOtherSector([](const Sector& sector) { return sector.GetFringeSectorRating() > FringeRating; });
}

void MoveLocalUnitToPlanetSector() {
    // Tests for the planet flag, so a sector type that combines it with others passes too.
    MoveToRandomOtherSector([](const Sector& sector) { return HasAny(sector.sectorType, SectorType::Planet); });
}

// Compares by address to leave out the player's unit and runs the predicate only on the others.
// Without a player unit nothing is left out.
Ref<Unit> GetRandomUnit(const UnitPredicate& predicate) {
    const Ref<Unit> player = Engine().GetPlayerUnit();
    std::vector<Ref<Unit>> found;
    found.reserve(80);
    Engine().EnumerateUnitsWithPredicate([&](Unit& unit) { found.push_back(unit); },
                                         [&](Unit& unit) { return player.Get() != &unit && predicate(unit); });
    return found.empty() ? Ref<Unit>() : CollectionExtensions::GetRandom(found);
}

Ref<Unit> GetRandomUnitOfType(UnitType unitType) {
    return GetRandomUnit([unitType](Unit& unit) { return unit.GetUnitType() == unitType; });
}

Ref<Unit> GetRandomUnitWithStationPurpose(StationPurpose stationPurpose) {
    return GetRandomUnit([stationPurpose](Unit& unit) { return IsStationOfPurpose(unit, stationPurpose); });
}

// The faction is tested first and the caller's predicate last. An empty predicate lets every ship
// of the faction type pass.
Ref<Unit> GetRandomShipFromFactionType(FactionType factionType, const UnitPredicate& predicate) {
    return RandomShipWhere([&](Unit& ship) {
        return ship.GetFaction() && ship.GetFaction()->factionType == factionType && (!predicate || predicate(ship));
    });
}

// The strategy is read from the ship's fleet, so a ship without a fleet never passes.
Ref<Unit> GetRandomShipFromFactionStrategy(FactionStrategy factionStrategy) {
    return RandomShipWhere([&](Unit& ship) {
        const Ref<Fleet> fleet = UnitExtensions::GetFleet(ship);
        return ship.GetFaction() && fleet && fleet->FleetStrategy == factionStrategy;
    });
}

}  // namespace MovePlayerTestUtils

namespace MovePlayerToRandomUnstableWormhole {
namespace {

constexpr int Attempts = 5;

// Takes wormholes from all sectors, the active one included, and returns none when no unstable one
// is left.
Ref<Wormhole> PickRandomWormhole() {
    std::vector<Ref<Wormhole>> found;
    for (const Ref<Sector>& sector : EngineKVO::Instance()->GetSectors())
        for (const Ref<Unit>& unit : sector->GetUnitsByType(UnitType::Wormhole))
            if (unit && unit->IsValidAndNotDestroyed() && unit->GetWormholeComponent() &&
                unit->GetWormholeComponent()->IsUnstable)
                found.push_back(unit->GetWormholeComponent());
    return found.empty() ? Ref<Wormhole>() : CollectionExtensions::GetRandom(found);
}

// Aims at a point past the gate, on the line from the sector's origin through it. The distance
// past it is the gate's own distance from the origin less 300, held between 300 and 20000: a gate
// at 5000 gives 4700, while one at 400 gives 300 instead of 100.
bool TryMoveToRandomWormhole(Wormhole& wormhole) {
    EngineKVO& engine = *EngineKVO::Instance();
    const Unit& gate = *wormhole.GetComponent<Unit>();
    const Vector3 local = gate.GetObject().GetLocalPosition();
    const float length = Length(local);
    // A gate at the origin has no outward direction. The zero vector avoids dividing by zero and
    // makes the destination the gate's own position.
    const Vector3 direction = length <= 0.00001f ? Vector3{} : local / length;
    const float distance = std::clamp(length - 300, 300.0f, 20000.0f);
    const Vector3 destination = gate.GetSectorPosition() + direction * distance;
    const Ref<Unit> player = engine.GetPlayerUnit();
    // From another sector the engine's transition does the whole move, and true ends the attempts
    // in Move.
    if (wormhole.GetSector() != engine.GetActiveSector()) {
        engine.TryStartSectorTransition(*player, {}, wormhole.GetSector(), destination, LookRotation(direction));
        return true;
    }
    MovePlayerTestUtils::MoveLocalUnitToSectorPosition(*player->GetSector(), destination);
    Log::Warning("Todo - not implemented");
    return false;
}

}  // namespace

void Move() {
    // Both are tested here because TryMoveToRandomWormhole dereferences the engine and the player
    // unit without asking.
    if (!EngineKVO::LoadedAndReady() || !EngineKVO::Instance()->GetPlayerUnit()) return;
    const Ref<Wormhole> wormhole = PickRandomWormhole();
    // Logs and leaves in one statement, so having no such wormhole is reported and not thrown.
    if (!wormhole) return Log::Info("Could not find unstable wormhole");
    for (int attempt = 0; attempt < Attempts; ++attempt)
        if (TryMoveToRandomWormhole(*wormhole)) return;
}

}  // namespace MovePlayerToRandomUnstableWormhole
