#include "Engine/Fleets/Fleet.h"

#include <algorithm>

#include "Common/RequestLine.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveCargoOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveMineOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveTradeOrder.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Fleets/Searches/TradeSearchOperation.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Maths.h"

namespace {

// A new leader farther away than this takes the fleet point with it.
constexpr float MaxNewLeaderDistance = 2000;

Ref<Unit> UnitFlownBy(const Ref<NpcPilot>& pilot) { return pilot ? pilot->GetCurrentUnit() : nullptr; }

}  // namespace

bool Fleet::CanAddNpc(Ref<NpcPilot> npcPilot) const {
    if (!npcPilot)
        Log::Error("Trying to add null pilot");
    else if (std::ranges::count(pilots, npcPilot) > 0)
        return false;
    else if (!npcPilot->GetPerson())
        Log::Error("Cannot add AIUnitController {0} as it is missing Person component", npcPilot);
    else if (!npcPilot->GetCurrentUnit())
        Log::Error("{0}: Cannot add pilot {1} to the fleet because it does not have a controlled unit", this, npcPilot);
    else if (!npcPilot->GetCurrentUnit()->GetComponents() || !UnitExtensions::IsPilottable(npcPilot->GetCurrentUnit()))
        Log::Error("{0}: Cannot add pilot {1} to the fleet because it is not pilottable", this, npcPilot);
    else
        return true;
    return false;
}

void Fleet::AddNpc(Ref<NpcPilot> npcPilot) {
    if (!CanAddNpc(npcPilot)) return;
    Unit& unit = *npcPilot->GetCurrentUnit();
    npcPilot->GetPerson()->SetFaction(faction);
    if (unit.GetFaction() != faction) unit.SetFaction(faction);

    AddNpcPilotInternal(*npcPilot);
    AddShip(unit.GetComponents());
    npcShipHullTypes.push_back(unit.GetUnitClass()->HullType);
    canAllUnitsCloak = CheckCanAllUnitCloak();
    isArmed = isArmed || unit.IsArmed();
    cachedCombatRating += unit.GetCombatRating();
    npcPilot->SetFleet(this);

    if (!leader || IsIdleAndNoObjectives()) DesignateLeader();
    SetFormationPositions();
    InvalidateCargoCapacityStats();
}

void Fleet::AddNpcPilotInternal(NpcPilot& npcPilot) {
    const float cost = npcPilot.GetCurrentUnit()->GetUnitClass()->RelativeShipSaleCost;
    const auto firstAsDear = std::ranges::find_if(pilots, [&](const Ref<NpcPilot>& member) {
        const Ref<Unit> unit = UnitFlownBy(member);
        return unit && unit->GetUnitClass()->RelativeShipSaleCost >= cost;
    });
    pilots.insert(firstAsDear, npcPilot);
}

void Fleet::RemoveNpc(Ref<NpcPilot> pilot) {
    if (std::erase(pilots, pilot) == 0) return;
    if (pilot && pilot->GetFleet() == this) pilot->SetFleet({});
    canAllUnitsCloak = CheckCanAllUnitCloak();
    RecacheControlledUnits();

    if (pilots.empty()) {
        if (activeOrder) activeOrder->OnInvalid();
        SetLeader({});
        OnAllPilotsRemoved();
        return;
    }
    if (pilot == leader) leader = {};
    if (!leader || IsIdleAndNoObjectives()) DesignateLeader();
    SetFormationPositions();
}

void Fleet::OnAllPilotsRemoved() {
    AllPilotsRemoved.Raise(*this);
    if (Settings && Settings->DestroyWhenNoPilots) SafeDestroy();
}

void Fleet::SetPilotsFleet(Ref<Fleet> fleet) {
    for (const Ref<NpcPilot> pilot : std::vector(pilots))
        if (pilot) pilot->SetFleet(fleet);
}

void Fleet::LogIfMaxPilotsExceeded() const {
    if (GetPilotCount() == MaxFleetPilots)
        Log::Warning("{0}: Adding pilot will exceed maximum allowable pilots ({1})", GetObject(), MaxFleetPilots);
}

std::vector<Ref<Unit>> Fleet::GetUnits() const {
    std::vector<Ref<Unit>> units;
    for (const Ref<NpcPilot>& pilot : pilots)
        if (const Ref<Unit> unit = UnitFlownBy(pilot)) units.push_back(unit);
    return units;
}

bool Fleet::ContainsUnit(Ref<Unit> unit) const { return unit && std::ranges::count(pilots, unit, UnitFlownBy) > 0; }

bool Fleet::AllUnitsInSector(Ref<Sector> targetSector) const {
    return std::ranges::all_of(
        pilots, [&](Ref<Unit> unit) { return !unit || unit->GetSector() == targetSector; }, UnitFlownBy);
}

void Fleet::RecacheControlledUnits() {
    CacheControlledUnits();
    CacheControllerHullTypes();
    UpdateSimpleCombatRating();
    InvalidateCargoCapacityStats();
}

void Fleet::CacheControlledUnits() {
    isArmed = false;
    ClearShips();
    for (const Ref<Unit>& unit : GetUnits()) {
        AddShip(unit->GetComponents());
        isArmed = isArmed || unit->IsArmed();
    }
}

void Fleet::AddShip(Ref<UnitComponentHolder> ship) {
    npcShips.push_back(ship);
    firstShip = npcShips.front();
}

void Fleet::ClearShips() {
    npcShips.clear();
    firstShip = {};
}

void Fleet::CacheControllerHullTypes() {
    npcShipHullTypes.clear();
    for (const Ref<UnitComponentHolder>& ship : npcShips) npcShipHullTypes.push_back(ship->GetUnitClass()->HullType);
}

bool Fleet::CheckCanAllUnitCloak() const {
    return std::ranges::all_of(
        pilots, [](Ref<Unit> unit) { return !unit || unit->GetCloakComponent(); }, UnitFlownBy);
}

bool Fleet::GetPrefersCloak() const {
    using enum FleetOrderCloakPreference;
    switch (activeOrder ? activeOrder->GetCloakPreference() : DontCare) {
        case None: return false;
        case Always: return true;
        case OnlyIfAllCanCloak: return canAllUnitsCloak;
        default: return Settings->PreferCloak;
    }
}

void Fleet::SetLeader(Ref<NpcPilot> value) {
    if (value == leader) return;
    leader = value;
    if (!GetLeaderUnit()) return;
    if (leader->GetSector() != GetSector() ||
        Maths::GetDistanceIgnoreY(GetSectorPosition(), leader->GetSectorPosition()) > MaxNewLeaderDistance)
        SetPositionToLeaderShipPosition();
}

Ref<Unit> Fleet::GetLeaderUnit() const { return UnitFlownBy(leader); }

// A tick looks at whether its leader's ship is still in the fleet's sector; a fleet under way at its route's next point
// and that point's target and, with one ship, at the ship's size; a mining or scavenging order at how full the ships'
// holds are. Each is a chain of misses in a large universe, asked for here one step a fleet further ahead than the
// next, so that each step reads only what the steps before it asked for: the fleet's first line and its lines of
// leader and order, of ships and of navigation target; the entries of those, the list of ships and the route's next
// point; the point's target's entry, the leader's reference to its ship and the order's first two lines, the first
// of which says what kind of order it is and the second what the order's own requests start from; the target's
// first lines; then, for the leader's ship, for a lone ship and, while the order checks the holds, for every ship,
// the entries, the holders' references to their units and holds, the entries of those, and the lines of the units
// that say where they are, whether they are sound and how large, and the holds' loads. Other fleets' ticks read
// nothing else of their ships.
void Fleet::RequestShipsAhead(const Fleet* const* ahead, std::uint32_t& checkingHolds) {
    static_assert(offsetof(Fleet, leader) / 64 == offsetof(Fleet, activeOrder) / 64);
    static_assert(alignof(Unit) == 64 && offsetof(Unit, Radius) / 64 == 1);
    static const ComponentKind& mining = ActiveMineOrder::StaticType();
    static const ComponentKind& scavenging = ActiveScavengeOrder::StaticType();
    static const ComponentKind& trading = ActiveTradeOrder::StaticType();
    // Whether the order checks the holds, or sums their capacity, is learnt once, as its first two lines come, five
    // turns ahead, and moves a bit nearer with each turn; where the round has changed in between, a step asks for
    // lines that go unread, or not for lines that are. Bit d says that the fleet d turns ahead checks its holds, bit
    // SumsCapacity + d that it sums their capacity.
    constexpr int SumsCapacity = 8;
    checkingHolds = checkingHolds >> 1 & ~(1u << (SumsCapacity - 1));
    const auto checksHolds = [&](int distance) { return (checkingHolds >> distance & 1) != 0; };
    const auto sumsCapacity = [&](int distance) { return (checkingHolds >> (SumsCapacity + distance) & 1) != 0; };
    // While the order checks the holds, every ship; otherwise a lone ship.
    const auto eachShip = [&](int distance, auto request) {
        const Fleet& fleet = *ahead[distance];
        if (checksHolds(distance)) {
            for (const Ref<UnitComponentHolder>& ship : fleet.npcShips)
                if (const UnitComponentHolder* holder = ship.Get()) request(*holder, true);
        } else if (fleet.npcShips.size() == 1) {
            if (const UnitComponentHolder* holder = fleet.firstShip.Get()) request(*holder, false);
        }
    };
    // A sum of the capacity reads each ship's entry, its holder's reference to its hold with the ship's capacity,
    // and the hold's entry; a lone ship's entry is asked for anyway, with the list of ships.
    const auto eachShipSummed = [&](int distance, auto request) {
        if (!sumsCapacity(distance)) return;
        for (const Ref<UnitComponentHolder>& ship : ahead[distance]->npcShips)
            if (const UnitComponentHolder* holder = ship.Get()) request(*holder);
    };
    const auto leaderUnit = [](const Fleet& fleet) -> Ref<Unit> {
        const NpcPilot* pilot = fleet.leader.Get();
        return pilot ? pilot->GetCurrentUnit() : nullptr;
    };
    // The route's next point, which a fleet under way makes for, and its target, whose size the fleet's reach takes in
    // and whose object places the approach to a gate.
    const auto waypointUnderWay = [](const Fleet& fleet) -> const WorldNavpoint* {
        const AIObjectiveTarget& target = fleet.navTarget;
        const bool underWay =
            fleet.curState == FleetState::MoveToTarget && target.IsActive && !target.Waypoints.empty();
        return underWay ? target.Waypoints.data() : nullptr;
    };
    const auto requestUnitLine = [](const Unit* unit) {
        if (unit) RequestLine(reinterpret_cast<const char*>(unit) + 64);
    };

    if (const Fleet* fleet = ahead[8]) {
        RequestLine(fleet);
        RequestLine(&fleet->leader);
        RequestLine(&fleet->navTarget);
        AnyRef::RequestLines(&fleet->npcShips,
                             offsetof(Fleet, firstShip) + sizeof(firstShip) - offsetof(Fleet, npcShips));
    }
    if (const Fleet* fleet = ahead[7]) {
        if (const WorldNavpoint* waypoint = waypointUnderWay(*fleet))
            AnyRef::RequestLines(waypoint, sizeof(WorldNavpoint));
        fleet->leader.RequestEntry();
        fleet->activeOrder.RequestEntry();
        fleet->firstShip.RequestEntry();
        if (fleet->npcShips.size() > 1)
            AnyRef::RequestLines(fleet->npcShips.data(), fleet->npcShips.size() * sizeof(Ref<UnitComponentHolder>));
    }
    if (const Fleet* fleet = ahead[6]) {
        if (const WorldNavpoint* waypoint = waypointUnderWay(*fleet)) waypoint->TargetSectorObject.RequestEntry();
        if (const NpcPilot* pilot = fleet->leader.Get()) AnyRef::RequestLines(pilot, 128);
        fleet->activeOrder.RequestObject(128);
    }
    if (const Fleet* fleet = ahead[5]) {
        if (const WorldNavpoint* waypoint = waypointUnderWay(*fleet)) waypoint->TargetSectorObject.RequestObject(128);
        leaderUnit(*fleet).RequestEntry();
        const ActiveFleetOrder* order = fleet->activeOrder.Get();
        const ComponentKind* kind = order ? &order->GetComponentKind() : nullptr;
        if (kind == &mining || kind == &scavenging) {
            checkingHolds |= 1u << 5;
            for (const Ref<UnitComponentHolder>& ship : fleet->npcShips) ship.RequestEntry();
        } else if (kind && kind->IsA(trading) && static_cast<const ActiveTradeOrder*>(order)->SumsHoldCapacities()) {
            checkingHolds |= 1u << (SumsCapacity + 5);
            // Its check of the route's profit takes the total that the fleet keeps for a while, far from the lines
            // that the tick reads otherwise.
            RequestLine(&fleet->cachedTotalCargoCapacity);
            if (fleet->npcShips.size() > 1)
                for (const Ref<UnitComponentHolder>& ship : fleet->npcShips) ship.RequestEntry();
        }
    }
    if (const Fleet* fleet = ahead[4]) {
        const WorldNavpoint* waypoint = waypointUnderWay(*fleet);
        // The approach to a gate is set off to the side by the fleet's own offset, which lies apart from the lines
        // that its tick reads.
        if (waypoint && waypoint->TargetType == WorldNavpointTargetType::Gate) {
            if (const SectorObject* gate = waypoint->TargetSectorObject.Get()) gate->GetObject().RequestLocalPosition();
            RequestLine(&fleet->offsetFromJumpgate);
        }
        requestUnitLine(leaderUnit(*fleet).Get());
        eachShip(4, [](const UnitComponentHolder& holder, bool holds) {
            holder.RequestUnitField();
            if (holds) holder.RequestHoldFields();
        });
        eachShipSummed(4, [](const UnitComponentHolder& holder) { holder.RequestHoldFields(); });
    }
    if (ahead[3]) {
        eachShip(3, [](const UnitComponentHolder& holder, bool holds) {
            holder.GetUnit().RequestEntry();
            if (holds) holder.RequestHoldEntries();
        });
        eachShipSummed(3, [](const UnitComponentHolder& holder) { holder.RequestHoldEntries(); });
    }
    if (ahead[2]) {
        eachShip(2, [&](const UnitComponentHolder& holder, bool holds) {
            requestUnitLine(holder.GetUnit().Get());
            if (holds)
                if (const CargoBayComponent* hold = holder.GetCargoBayComponent().Get()) hold->RequestLoad();
        });
    }
}

void Fleet::DesignateLeader() {
    Ref<NpcPilot> toughest;
    float bestHealth = 0;
    for (const Ref<NpcPilot>& pilot : pilots) {
        const Ref<Unit> unit = UnitFlownBy(pilot);
        if (!unit || unit->GetUnitClass()->maxHealth <= bestHealth) continue;
        toughest = pilot;
        bestHealth = unit->GetUnitClass()->maxHealth;
    }
    SetLeader(toughest);
}

void Fleet::NpcPilotsControlShips() {
    for (const Ref<NpcPilot> pilot : std::vector(pilots)) {
        const Ref<Unit> unit = UnitFlownBy(pilot);
        if (unit && unit->GetFaction() == faction && UnitExtensions::IsPilottable(unit))
            unit->GetComponents()->SetPilotPerson(pilot->GetPerson());
    }
}

void Fleet::DiscoverOwnUnits() {
    if (!faction || !faction->Intel) return;
    for (const Ref<Unit>& unit : GetUnits()) faction->Intel->DiscoverUnit(unit, true);
}

void Fleet::DockEachShip(Ref<Unit> dock) {
    for (const Ref<NpcPilot> pilot : std::vector(pilots))
        if (UnitFlownBy(pilot) && pilot->GetCurrentUnitComponents()->TryDockInUnit(dock)) pilot->SetDockCooldownTime();
}

void Fleet::DockAll(Ref<Unit> dock) {
    DockEachShip(dock);
    SetPositionToLeaderShipPosition();
}

void Fleet::DockAllAtHomeBase() { DockEachShip(GetHomeBaseUnit()); }

void Fleet::UndockAll() {
    for (const Ref<NpcPilot> pilot : std::vector(pilots))
        if (UnitFlownBy(pilot) && pilot->GetCurrentUnitComponents()->UndockIfDocked()) pilot->SetDockCooldownTime();
}

bool Fleet::AllUnitsAtDock(Ref<Unit> dock) const {
    const auto isInside = [&](Ref<Unit> unit) { return !unit || (dock && UnitExtensions::GetDockUnit(*unit) == dock); };
    return std::ranges::all_of(pilots, isInside, UnitFlownBy);
}

bool Fleet::ArePilotsAllAtSameDock() const {
    const Ref<Unit> first = pilots.empty() ? nullptr : UnitFlownBy(pilots.front());
    return first && AllUnitsAtDock(UnitExtensions::GetDockUnit(*first));
}

bool Fleet::AllShipsDockedAtNavTarget() const {
    return navTarget.TargetType == WorldNavpointTargetType::Dock && GetLeaderUnit() &&
           AllUnitsAtDock(navTarget.GetTargetSectorObject().As<Unit>());
}

bool Fleet::AllControllersDockCooldownElapsed() const {
    return std::ranges::all_of(pilots, [](const Ref<NpcPilot>& pilot) {
        const Ref<Unit> unit = UnitFlownBy(pilot);
        return !unit || !unit->IsDocked() || pilot->DockCooldownElapsed();
    });
}

bool Fleet::IsAnyShipDocked() const {
    return std::ranges::any_of(npcShips, [](const auto& ship) { return ship && ship->IsDocked(); });
}

bool Fleet::CanDockAllAtUnit(Unit& dock) const {
    return dock.IsDockable() && TradeSearchOperation::CanAllGroupUnitsDockAtUnit(npcShipHullTypes, dock);
}

bool Fleet::CanDockAllAtUnitIgnoreOccupancy(Unit& dock) const {
    return TradeSearchOperation::CanAllGroupUnitsDockAtUnitIgnoreOccupancy(npcShipHullTypes, dock);
}
