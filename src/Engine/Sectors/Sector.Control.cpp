/*
 * Keeps track of who controls a sector and derives its security from the units inside.
 * ChangeControllingFaction sets the controller and tells the factions and the engine, while the
 * border tests read the neighbours' controllers live. The security level and the jump distance to
 * controlled space are stored, and are only as fresh as their last Refresh call. The fringe rating
 * and the adjusted levels build on those two, so refresh them first.
 */
#include "Engine/Sectors/Sector.h"

#include "Common/Factions/FactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Sectors/SectorFinder.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/SectorSecuritySettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

namespace {

constexpr float PlayerSecurityMultiplier = 0.5f;
constexpr float JumpsToDeepestFringe = 5;

// The predicate also receives neighbours with no controller, as a null faction. A sector with no
// passable neighbour gives false.
template <class Predicate>
bool AnyNeighbourController(const Sector& sector, bool includeUnstable, Predicate predicate) {
    return std::ranges::any_of(sector.GetNeighbours(), [&](const SectorNeighbour& neighbour) {
        return neighbour.IsPassable(includeUnstable) && predicate(neighbour.sector->GetControllingFaction());
    });
}

}  // namespace

void Sector::ChangeControllingFaction(Ref<Faction> faction, bool setTimeOfChange) {
    if (faction == controllingFaction) return;
    const Ref<Faction> oldController = controllingFaction;
    // Set before anyone is told, so handlers already see the new controller; the time is stamped
    // only after they have run.
    controllingFaction = faction;
    if (oldController) oldController->OnSectorNotControlled(*this);
    if (faction) faction->OnSectorControlled(*this);
    engine->NotifySectorControlChanged(*this, oldController, faction);
    if (setTimeOfChange) lastTimeChangedControl = engine->ScenarioElapsedTime;
}

// Repeats are not filtered, and removal takes out one entry at a time.
void Sector::AddHeadquarateredFaction(Faction& faction) { factionsHeadquarteredInThisSector.push_back(faction); }

void Sector::RemoveHeadquarateredFaction(Faction& faction) {
    const auto found = std::ranges::find(factionsHeadquarteredInThisSector, Ref(faction));
    if (found != factionsHeadquarteredInThisSector.end()) factionsHeadquarteredInThisSector.erase(found);
}

bool Sector::IsSectorANeighbourOfControllingFaction(Ref<Faction> faction, bool includeUnstable) const {
    return controllingFaction != faction &&
           AnyNeighbourController(*this, includeUnstable, [&](Ref<Faction> other) { return other == faction; });
}

bool Sector::IsSectorAnUncontrolledBorderSector(bool includeUnstable) const {
    return !controllingFaction &&
           AnyNeighbourController(*this, includeUnstable, [](Ref<Faction> other) { return static_cast<bool>(other); });
}

// Neighbours nobody controls count as foreign here, so a faction's sector beside unclaimed space
// is a border sector.
bool Sector::IsSectorAControlledBorderSector(Ref<Faction> faction, bool includeUnstable) const {
    return controllingFaction == faction &&
           AnyNeighbourController(*this, includeUnstable, [&](Ref<Faction> other) { return other != faction; });
}

Ref<Sector> Sector::CalculateNearestControlledSector(int maxJumpDistance, int& jumpDistance) const {
    const SectorResult nearest = SectorFinder::FindNearestSectorWithinJumpDistanceOfSimple(
        *this, maxJumpDistance, false, [](Sector& sector) { return static_cast<bool>(sector.controllingFaction); });
    jumpDistance = nearest.Distance;
    return nearest.sector;
}

void Sector::RefreshJumpDistanceToNearestControlledSector() {
    jumpDistanceToNearestControlledSector = CalculateJumpDistanceToNearestControlledSector();
}

// Gives 0 for a controlled sector and -1 when there is none anywhere, which spares a search that
// could find nothing.
int Sector::CalculateJumpDistanceToNearestControlledSector() const {
    if (controllingFaction) return 0;
    if (engine->GetControlledSectorCount() == 0) return -1;
    int jumps = -1;
    CalculateNearestControlledSector(-1, jumps);
    return jumps;
}

void Sector::RefreshSecurityLevel() {
    // The raw sum is kept beside the clamped one, so 1.4 and 1.0 can still be told apart. AddUnit
    // and RemoveUnit do not call this.
    UnclampedSecurityLevel = CalculateUnclampedSecurityLevel();
    SecurityLevel = Clamp01(UnclampedSecurityLevel);
}

float Sector::CalculateUnclampedSecurityLevel() const {
    const float multiplier = GameSettings::Current().sectorSecuritySettings->CombatRatingToSecurityLevelMultiplier;
    return GetSecurityFromUnitsOfType(UnitType::Station, multiplier) +
           GetSecurityFromUnitsOfType(UnitType::Ship, multiplier);
}

float Sector::GetSecurityFromUnitsOfType(UnitType type, float multiplier) const {
    float security = 0;
    // Two player ships of combat rating 10 at a multiplier of 0.01 add 0.5 * 10 * 0.01 = 0.05
    // each, 0.1 together.
    for (const Ref<Unit>& unit : GetUnitsByType(type))
        security += GetSecurityFromFactionMultiplier(unit->GetFaction()) * GetUnitSecurityRating(multiplier, *unit);
    return security;
}

float Sector::GetSecurityFromFactionMultiplier(Ref<Faction> faction) {
    if (!faction || faction->factionType == FactionType::None || !faction->GetFactionTypeInfo()) return 0;
    if (faction->factionType == FactionType::Player) return PlayerSecurityMultiplier;
    return faction->GetFactionTypeInfo()->SecurityRatingMultiplier;
}

float Sector::GetUnitSecurityRating(float combatRatingToSecurityLevelMultiplier, const Unit& unit) {
    return unit.GetUnitClass()->CombatRating * combatRatingToSecurityLevelMultiplier;
}

std::string Sector::GetSectorSecurityLevelDescription() const {
    // Bounds are exclusive and tested from the top: exactly 0.8 is "Secure", and 0.2 falls through
    // to the last line.
    if (SecurityLevel <= 0) return "None";
    if (SecurityLevel > 0.8f) return "Very secure";
    if (SecurityLevel > 0.6f) return "Secure";
    if (SecurityLevel > 0.4f) return "Insecure";
    return "Very insecure";
}

float Sector::GetFringeSectorRating() const {
    // Three jumps out gives 0.6, five or more give 1, and a stored -1 clamps to 0.
    return Clamp01(static_cast<float>(jumpDistanceToNearestControlledSector) / JumpsToDeepestFringe);
}

float Sector::GetAdjustedSecurityLevel() const { return SecurityLevel - GetFringeSectorRating(); }

float Sector::GetAdjustedSecurityLevel01() const { return (SecurityLevel + 1 - GetFringeSectorRating()) * 0.5f; }
