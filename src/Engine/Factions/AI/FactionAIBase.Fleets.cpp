/*
 * Turns a faction's piloted ships into fleets and sets how those fleets behave. A timed check
 * crews ships, gives every piloted ship found without a fleet a fleet of its own, and then orders
 * at most one idle fleet. A new fleet is either sent to an existing one by a join order or given a
 * home base. Creation runs in a fixed order of spawn, settings, pilots and strategy, because later
 * steps read what earlier ones set. The strategy then decides aggression, preferred size and which
 * ships fit in the fleet.
 */
#include "Engine/Factions/AI/FactionAIBase.h"

#include <algorithm>
#include <span>

#include "Common/Factions/FactionType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/AI/FactionAIStrategyModule.h"
#include "Engine/Factions/AI/FleetCommands.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Fleets/FleetExtensions.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Fleets/Formations/FleetFormation.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/AI/FormationSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Text/Strings.h"
#include "Utils/BestOf.h"
#include "Utils/CollectionExtensions.h"

namespace {

constexpr float JoinFleetSeconds = 600;
constexpr float MinEffectivenessToJoin = 0.2f;
constexpr float InterceptionUpperMargin = 1500;
constexpr int BountyHunterMaxJumpDistance = 10;

void AssignFormation(Fleet& fleet, const Faction& owner) {
    const EngineKVO& engine = *EngineKVO::Instance();
    if (owner.PreferredFormationStyle)
        return fleet.SetFleetFormation(engine.GetFleetFormationById(owner.PreferredFormationStyle->UniqueId));

    const auto preference = CollectionExtensions::GetRandomWeighted(
        GameSettings::Current().formationSettings->NpcFleetFormationStylePreferences);
    // An entry without a style leaves the fleet's formation as it was, and the tightness is still
    // rolled.
    if (preference.fleetFormationStyle)
        fleet.SetFleetFormation(engine.GetFleetFormationById(preference.fleetFormationStyle->UniqueId));
    fleet.Settings->FormationTightness = Random::Range(0.8f, 1.f);
}

Vector3 FindRoomForFleetNear(Unit& homeBase) {
    const float radius = homeBase.GetUnitClass()->GetShieldRingRadius();
    // The offset scales with the station, from one to three shield ring radii: a radius of 200
    // puts the wanted point 200 to 600 away from its centre. The finder then looks for a free spot
    // around that point.
    const Vector3 wanted = homeBase.GetSectorPosition() + RandomOffset(radius, 3 * radius);
    return PhysicsNonOverlappingPositionFinder::FindSectorPosition(*homeBase.GetSector(), wanted, 100,
                                                                   GameController::Instance()->NonOVerlappingUnitsMask);
}

void OrderToJoin(Fleet& fleet, Fleet& target) {
    // The joiner takes over the target's home base at once, so it has a home even if the order
    // runs out before the fleets meet.
    fleet.SetHomeBase(target.GetHomeBase());
    JoinFleetOrder& order = FleetCommands::NewOrder<JoinFleetOrder>();
    order.TargetFleet = target;
    // Distance does not limit the journey, so the duration set below is what ends a join that
    // takes too long.
    order.MaxJumpDistance = MaxInt;
    order.MaxDuration = JoinFleetSeconds;
    fleet.EnqueueOrder(order, true);
}

// The answer depends on the unit class and not on the single ship, so two ships of one class get
// the same result.
bool CanShipPerform(const UnitComponentHolder& ship, FactionStrategy strategy) {
    return HasAny(EngineKVO::Instance()->GetUnitClassShipStrategyFlags(*ship.GetUnitClass()), strategy);
}

}  // namespace

Ref<Fleet> FactionAIBase::GetFleetPrefab() const { return engine->GenericFleetPrefab; }

void FactionAIBase::UpdateIdleNpcs() {
    if (Time::Now() <= nextCheckForIdles) return;
    nextCheckForIdles = Time::Now() + CheckForIdleFrequency;
    // These three steps build on each other: CreateFleets looks just at ships that have a pilot,
    // and a ship needs a fleet before it can be given orders.
    CreatePilotsAndHandleSurplusShips(!faction->IsFreelancer());
    CreateFleets();
    OrderNextIdleFleet();
}

// One fleet per check, which spreads the cost of the searches that new orders start.
void FactionAIBase::OrderNextIdleFleet() {
    // Used both to fill the queue and to test a fleet taken from it. Checks pass between the two,
    // and by then the fleet may be busy, gone or in another faction.
    const auto isIdle = [](Ref<Fleet> fleet) { return fleet && fleet->IsIdleAndNoObjectives(); };
    // A refill uses up a whole check. With three idle fleets, one check fills the queue, the next
    // three take one fleet each and the fifth refills. A fleet that turns idle in between waits
    // for that refill.
    if (idleFleetQueueChecker.empty()) {
        std::ranges::copy_if(faction->GetFleets(), std::back_inserter(idleFleetQueueChecker), isIdle);
        return;
    }
    const Ref<Fleet> fleet = idleFleetQueueChecker.front();
    idleFleetQueueChecker.pop_front();
    if (isIdle(fleet) && fleet->GetFaction() == faction && CanOrderFleet(*fleet)) AssignOrdersToIdleFleet(*fleet);
}

// The ship the player flies is theirs to fly: a fleet made for it would hand its controls to a pilot of the AI's.
std::vector<Ref<Unit>> FactionAIBase::PopulatePilottedUnitsWithoutAFleet() const {
    return GetUsableShipsStrongestFirst([](Unit& ship) {
        return UnitExtensions::GetPilot(ship) && !UnitExtensions::IsPilottedByPlayer(ship) &&
               !UnitExtensions::GetFleet(ship);
    });
}

void FactionAIBase::CreateFleets() {
    if (!GetFleetPrefab()) return;
    for (const Ref<Unit> ship : PopulatePilottedUnitsWithoutAFleet()) {
        // Looked up before the ship's own fleet exists, so the new fleet cannot be chosen as its
        // own target.
        const Ref<Fleet> fleetToJoin = GetBestFleetForUnit(*ship);
        // Creation returns null for a missing prefab or an empty list of units. The check above
        // and the single ship passed here rule out both, which is what allows the dereference.
        Fleet& fleet = *CreateFleetAndNpcForUnitAndAssignStrategy(GetFleetPrefab(), GetPilotPrefab(), *ship);
        if (fleetToJoin)
            OrderToJoin(fleet, *fleetToJoin);
        else
            fleet.SetHomeBase(FindBestHomeBaseForFleet(fleet));
    }
}

Ref<Fleet> FactionAIBase::GetBestFleetForUnit(Unit& unit) {
    return BestOf(faction->GetFleets(), [&](Ref<Fleet> fleet) -> std::optional<float> {
        int pilotCount = 0;
        if (!fleet || !fleet->IsValid() || !CanGroupUnitIntoFleet(unit, *fleet, pilotCount)) return std::nullopt;
        return -GetGroupUnitIntoFleetScore(unit, *fleet, pilotCount);
    });
}

float FactionAIBase::GetGroupUnitIntoFleetScore(Unit& unit, Fleet& fleet, int pilotCount) {
    const int jumps = std::max(0, unit.GetSector()->GetJumpDistanceTo(*fleet.GetSector()));
    return -5.f * jumps - Clamp01(fleet.GetCachedTotalCargoCapacity() / 200) - pilotCount;
}

// On success pilotCount holds the size the caller should reckon with: zero for a fleet without
// pilots, otherwise its pilots plus the ships already on their way to it.
bool FactionAIBase::CanGroupUnitIntoFleet(Unit& unit, Fleet& fleet, int& pilotCount) {
    pilotCount = fleet.GetPilotCount();
    // A fleet that is leaving to join another takes no newcomers, which keeps fleets from trailing
    // after each other in a chain.
    if (pilotCount > 0 && FleetExtensions::HasOrderToJoinFleet(fleet)) return false;

    // Effectiveness of 0.2 or more passes, zero fails, and values between pass by chance: at 0.1
    // the roll has to add at least 0.1, which happens about half the time.
    const float effectiveness = unit.GetUnitClass()->GetEffectivenessAtStrategy(fleet.FleetStrategy);
    if (effectiveness == 0 || effectiveness + Random::Value() * MinEffectivenessToJoin < MinEffectivenessToJoin)
        return false;
    if (pilotCount == 0) return true;

    // Rolled anew on each call, so a fleet that is full for one ship may have room for the next.
    const int preferredCount = GetPreferredFleetShipCount(fleet);
    if (pilotCount > preferredCount) return false;
    // The first ship stands for the whole fleet in this comparison, and a fleet without ships
    // counts as unable to cloak.
    const bool fleetCanCloak = !fleet.GetShips().empty() && fleet.GetShips().front()->cloakComponent;
    if (!CanMergeFleetsWithDifferentCloakCapabilities() && static_cast<bool>(unit.GetCloakComponent()) != fleetCanCloak)
        return false;

    // Ships under way take up places too, or several could claim the same last one. With 2 pilots,
    // 1 ship under way and a preferred count of 4, 3 < 4 leaves room; with 2 under way the fleet
    // is full.
    pilotCount += CountShipsJoining(fleet);
    return pilotCount < std::min(preferredCount, aiSettings->MaxGroupUnitCount);
}

// Read from the join orders themselves, so no separate counter has to be kept in step when an
// order ends or a fleet disappears.
int FactionAIBase::CountShipsJoining(Fleet& fleet) const {
    int count = 0;
    for (const Ref<Fleet> other : faction->GetFleets())
        if (other)
            for (const Ref<JoinFleetOrder> order : FleetCommands::GetOrders<JoinFleetOrder>(*other))
                if (order->TargetFleet == fleet) count += std::ssize(other->GetShips());
    return count;
}

// A strategy that is not listed prefers one ship. CanGroupUnitIntoFleet requires a count below
// this number, so such a fleet takes no one once it has a pilot.
int FactionAIBase::GetPreferredFleetShipCount(const Fleet& fleet) {
    switch (fleet.FleetStrategy) {
        case FactionStrategy::War: return Random::Range(2, 8);
        case FactionStrategy::Escort: return Random::Range(1, 5);
        case FactionStrategy::BountyHunt: return Random::Range(1, 4);
        case FactionStrategy::Scout:
        case FactionStrategy::Trade:
        case FactionStrategy::Scavenge:
        case FactionStrategy::Mine:
        case FactionStrategy::Explore: return Random::Range(1, 3);
        default: return 1;
    }
}

// The caller must supply a sector or a home base that is in one. A home base overrides both the
// sector and the position passed in.
Ref<Fleet> FactionAIBase::SpawnFleet(Faction& owner, Ref<Fleet> fleetPrefab, Ref<Sector> sector, Vector3 sectorPosition,
                                     Ref<Unit> homeBase) {
    if (!fleetPrefab) {
        Log::Error("Cannot create fleet. Prefab is null");
        return {};
    }
    if (homeBase) sector = homeBase->GetSector();

    const Ref<Fleet> fleet = Instantiate(*fleetPrefab, sector->GetObject());
    fleet->Init();
    // The owner has to be set before SetFleetSettings runs, because GetFleetAggression reads the
    // faction from the fleet.
    fleet->SetFaction(owner);
    AssignFormation(*fleet, owner);
    if (homeBase) fleet->SetHomeBaseToUnit(*homeBase);
    fleet->SetSector(sector);
    fleet->Settings->DestroyWhenNoPilots = true;
    fleet->GetObject().SetLocalPosition(homeBase ? FindRoomForFleetNear(*homeBase) : sectorPosition);
    return fleet;
}

Ref<Fleet> FactionAIBase::CreateFleetAndNpcForUnit(Unit& unit) {
    return CreateFleetAndNpcForUnit(GetFleetPrefab(), GetPilotPrefab(), unit);
}

// Returns null without a prefab, and in that case no pilot is looked for or created.
Ref<Fleet> FactionAIBase::CreateFleetAndNpcForUnit(Ref<Fleet> fleetPrefab, Ref<Person> pilotPrefab, Unit& unit) {
    const Ref<Fleet> fleet = SpawnFleet(*faction, fleetPrefab, unit.GetSector(), unit.GetSectorPosition());
    if (!fleet) return {};
    SetFleetSettings(*fleet);
    FindOrCreateNpcPilotForUnit(pilotPrefab, unit)->SetFleet(fleet);
    return fleet;
}

Ref<Fleet> FactionAIBase::CreateFleetAndNpcForUnitAndAssignStrategy(Ref<Fleet> fleetPrefab, Ref<Person> pilotPrefab,
                                                                    Unit& unit) {
    return CreateFleetAndNpcPilotsForUnits(fleetPrefab, pilotPrefab, {unit});
}

Ref<Fleet> FactionAIBase::CreateFleetAndNpcPilotsForUnits(Ref<Fleet> fleetPrefab, Ref<Person> pilotPrefab,
                                                          const std::vector<Ref<Unit>>& units) {
    // The empty list is caught first because front() needs at least one element. The first unit
    // founds the fleet and the others follow as wingmen.
    const Ref<Fleet> fleet =
        units.empty() ? nullptr : CreateFleetAndNpcForUnit(fleetPrefab, pilotPrefab, *units.front());
    if (!fleet) return {};
    for (const Ref<Unit> wingman : std::span(units).subspan(1))
        FindOrCreateNpcPilotForUnit(pilotPrefab, *wingman)->SetFleet(fleet);
    // Chosen last so that it is judged on the complete fleet. The aggression set earlier does not
    // reflect this choice; AssignOrdersToIdleFleet refreshes it through SetDefaultFleetStance.
    fleet->FleetStrategy = FactionAIStrategyModule::GetBestStrategyForFleet(*fleet, *this);
    return fleet;
}

Ref<Fleet> FactionAIBase::GetFleetWithFewestUnits() const {
    // BestOf keeps the highest score, so sizes are negated: a fleet of 2 scores -2 and beats a
    // fleet of 5 at -5.
    return BestOf(faction->GetFleets(), [](Ref<Fleet> fleet) { return -std::ssize(fleet->GetShips()); });
}

// A single ship that cannot do the fleet's work is enough. A fleet without a strategy or without
// ships gives false.
bool FactionAIBase::ShouldDisbandFleet(const Fleet& fleet) const {
    return fleet.FleetStrategy != FactionStrategy::Unspecified &&
           std::ranges::any_of(fleet.GetShips(), [&](Ref<UnitComponentHolder> ship) {
               return !CanShipPerform(*ship, fleet.FleetStrategy);
           });
}

// Reports problems in the log and leaves both the fleet and its strategy as they are.
void FactionAIBase::ValidateNewFleetStrategy(const Fleet& fleet) const {
    if (fleet.FleetStrategy == FactionStrategy::Unspecified) {
        std::vector<std::string> shipNames;
        for (const Ref<Unit> ship : fleet.GetUnits()) shipNames.push_back(ship->GetClassAndSeriesName());
        return Log::Warning(
            "Faction AI {0} could not assign a strategy to fleet {1}. The fleet may be disbanded. Actionable "
            "strategies: {2} Fleet units: {3}",
            faction, fleet, strategy->GetActionableStrategyFlags(), Strings::Join(shipNames, ", "));
    }
    if (fleet.GetShips().empty()) Log::Warning("Assigning strategy to fleet {0} with no ships", fleet);
    for (const Ref<UnitComponentHolder> ship : fleet.GetShips())
        if (!CanShipPerform(*ship, fleet.FleetStrategy))
            Log::Warning("Fleet {0} was assigned a strategy {1} which ship {2} cannot perform", fleet,
                         fleet.FleetStrategy, ship->GetUnit());
}

void FactionAIBase::SetFleetSettings(Fleet& fleet) {
    // The stance must come first, since the interception distance is worked out from the
    // aggression it stores.
    SetDefaultFleetStance(fleet);
    SetFLeetInterceptionDistance(fleet);
    FleetSettings& settings = *fleet.Settings;
    settings.DestroyWhenNoPilots = true;
    // OrderPatrol reads this limit again when it plans a route, so it shapes patrols as well.
    settings.MaxJumpDistance =
        faction->factionType == FactionType::BountyHunter ? BountyHunterMaxJumpDistance : DefaultMaxJumpDistance;
    settings.PreferCloak = true;
}

void FactionAIBase::SetDefaultFleetStance(Fleet& fleet) {
    using enum FleetCargoCollectionPreference;
    FleetSettings& settings = *fleet.Settings;
    settings.PreferToDock = DockedPreference::Undock;
    settings.AllowCombatInterception = true;
    settings.AllowAttack = true;
    settings.Aggression = GetFleetAggression(fleet);
    settings.CargoCollectionPreference = CompatibleEquipment | IncompatibleEquipment | TradableCargo;
}

void FactionAIBase::SetFleetStance(Fleet& fleet) { SetDefaultFleetStance(fleet); }

void FactionAIBase::SetAllFleetStances() {
    // CanOrderFleet also fails during the order cooldown, so a fleet that was ordered a moment ago
    // keeps its present stance.
    for (const Ref<Fleet> fleet : faction->GetFleets())
        if (fleet && CanOrderFleet(*fleet)) SetFleetStance(*fleet);
}

void FactionAIBase::SetFLeetInterceptionDistance(Fleet& fleet) const {
    FleetSettings& settings = *fleet.Settings;
    // Cubing keeps the distance near the minimum for all but the boldest fleets: aggression 0.5
    // gives 0.125 of the way to the maximum, and 0.9 gives about 0.73.
    settings.TargetInterceptionLowerDistance =
        Lerp(MinInterceptionDistance, MaxInterceptionDistance, std::pow(settings.Aggression, 3.f));
    settings.TargetInterceptionUpperDistance = settings.TargetInterceptionLowerDistance + InterceptionUpperMargin;
}

// The strategy sets the range and the faction's temper the place in it. With a temper of 0.5, a
// War fleet gets 0.75 and a Scout 0.275.
float FactionAIBase::GetFleetAggression(const Fleet& fleet) const {
    const float temper = fleet.GetFaction()->Aggression;
    switch (fleet.FleetStrategy) {
        case FactionStrategy::Unspecified: return GetDefaultFleetAggressionForFaction();
        case FactionStrategy::War:
        case FactionStrategy::BountyHunt:
        case FactionStrategy::Escort: return Lerp(0.5f, 1.f, temper);
        case FactionStrategy::Scout: return Lerp(0.05f, 0.5f, temper);
        case FactionStrategy::Mine: return Lerp(0.2f, 1.f, temper);
        default: return Lerp(0.1f, 0.85f, temper);
    }
}

float FactionAIBase::GetDefaultFleetAggressionForFaction() const {
    const float temper = faction->Aggression;
    switch (faction->factionType) {
        case FactionType::Empire:
        case FactionType::Bandit:
        case FactionType::Outlaw: return 0.5f + 0.5f * temper;
        case FactionType::Mercenary: return 0.25f + 0.5f * temper;
        case FactionType::Trader:
        case FactionType::Bar: return 0.01f + 0.2f * temper;
        case FactionType::PassengerTransport:
        case FactionType::EquipmentDealer: return 0.01f;
        default: return 0.05f + 0.5f * temper;
    }
}
