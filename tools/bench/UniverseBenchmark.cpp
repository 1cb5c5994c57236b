#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <tuple>

#include "Engine/Application/GameController.h"
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Diagnostics/WorldDigest.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/AI/Modules/FactionAIAttackModule.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Common/Factions/FactionStrategy.h"
#include "Engine/Factions/ShipBuilding/FactionShipBuilder.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Economy/UnitShipTrader.h"
#include "Common/Factions/FactionAIType.h"
#include "Common/Factions/FactionType.h"
#include "Common/Factions/FactionTransactionType.h"
#include "Common/Fleets/FleetOrderType.h"
#include "Common/Fleets/FleetState.h"
#include "Engine/Scenario/IScenarioLoader.h"
#include "Platform/Text/Strings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Fleets/ActiveOrders/ActiveAttackOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveBountyHunterOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveRearmOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveServiceOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveTradeOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/Holder/UnitComponentHolderExtensions.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameModelExporter.h"
#include "SavedGames/V2/BinarySerialization/SaveFile.h"
#include "SavedGames/V2/BinarySerialization/SaveGameFormat.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Scenario/UniverseGameTypeInfo.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Testing/MovePlayer/MovePlayerTestUtils.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "drive/SpellWatch.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Platform/Application.h"
#include "Platform/Content/Content.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Scene/Port.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/Log.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetOrders/CargoOrders.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/DestructableUnit.h"
#include "UI/GameView.h"
#include "UI/UIController.h"
#include "bench/Benchmark.h"
#include "bench/CargoSignature.h"
#include "bench/MendWatch.h"
#include "bench/MoveWatch.h"
#include "bench/SideBySide.h"
#include "bench/StillSpell.h"
#include "bench/StuckTally.h"
#include "drive/CrashWatch.h"
#include "drive/TemporaryFolder.h"


namespace {

constexpr float FrameSeconds = 1.f / 60;

// What the benchmark counts by watching the universe from outside, sampled once a second.
class Observer {
public:
    explicit Observer(EngineKVO& engine) : engine(engine) {
        for (const Ref<Faction>& faction : engine.GetFactions()) factionsAtStart.insert(faction);
        engine.UnitKilled.Subscribe(*subscriber, [this](EngineKVO&, Unit& unit, Ref<Sector>, Ref<Unit>, Ref<Faction>) {
            if (unit.GetUnitType() == UnitType::Ship || unit.GetUnitType() == UnitType::Station) ++kills;
        });
        Sample(true);
    }

    void Sample(bool first = false) {
        SampleNewUnits(first);
        SampleFactions(first);
        SampleAsteroids(first);
        SampleShips(first);
        SamplePassengers();
        SampleFleets();
    }

    int kills = 0, shipsBuilt = 0, stationsBuilt = 0, wars = 0, peace = 0, trades = 0, passengers = 0;
    double stuckSeconds = 10 * 60;  // a fleet still for this long, out of spells its order says to wait, is stuck
    int64_t oreMined = 0;

    int FactionsSpawned() const {
        return static_cast<int>(std::ranges::count_if(engine.GetFactions(), [&](const Ref<Faction>& f) { return !factionsAtStart.contains(f); }));
    }
    int HostilePairs() const { return static_cast<int>(hostilePairs.size()); }
    bool IsStartingFaction(const Ref<Faction>& faction) const { return factionsAtStart.contains(faction); }

    // Fleets stuck at any sample of the period so far, and of the run: a fleet that stands stuck for a while and
    // goes on between two lines is counted all the same.
    StuckTally<Ref<Fleet>> stuckTally;

    // Fleets with an order that have neither moved nor changed order for stuckSeconds, now.
    std::pair<int, int> StuckFleets() const {
        int stuck = 0;
        for (const auto& [fleet, watch] : fleets) {
            if (IsStuck(fleet, watch)) ++stuck;
        }
        return {stuck, static_cast<int>(fleets.size())};
    }
    // Fleets as still as a stuck one whose order says to wait there (see IsWaitingAsOrdered).
    int WaitingFleets() const {
        return static_cast<int>(std::ranges::count_if(fleets, [&](const auto& entry) {
            const auto& [fleet, watch] = entry;
            return fleet && watch.hasOrder && watch.waiting && !watch.guarding && engine.ScenarioElapsedTime - watch.since >= stuckSeconds;
        }));
    }
    // Fleets told to guard one spot for good, such as the bandits who lurk outside a sector's gates: they are meant to
    // stay put, and so are not counted as stuck for as long as that is their order.
    int GuardingFleets() const {
        return static_cast<int>(std::ranges::count_if(fleets, [](const auto& entry) { return entry.first && entry.second.guarding; }));
    }

    // A line for each stuck fleet, so that a run says why they are stuck and not only how many are.
    void LogStuckFleets(int limit, std::FILE* out = stdout) const {
        for (const auto& [fleet, watch] : fleets) {
            if (!IsStuck(fleet, watch)) continue;
            if (limit-- <= 0) break;
            const Ref<ActiveFleetOrder> order = fleet->GetActiveOrder();
            const Ref<FleetOrder> fleetOrder = order ? order->GetFleetOrder() : Ref<FleetOrder>();
            const AIObjectiveTarget& target = fleet->GetNavTarget();
            const Vector3 position = fleet->GetSectorPosition();
            std::string pilots;
            for (const Ref<NpcPilot>& pilot : fleet->GetNpcPilots()) {
                const Ref<Unit> unit = pilot->GetCurrentUnit();
                if (!unit) {
                    pilots += " [no unit]";
                    continue;
                }
                const Vector3 at = unit->GetSectorPosition();
                Ref<Unit> nearest;
                for (const Ref<Unit>& station : unit->GetSector() ? unit->GetSector()->GetUnitsByType(UnitType::Station) : std::vector<Ref<Unit>>()) {
                    if (!nearest || Distance(station->GetSectorPosition(), at) < Distance(nearest->GetSectorPosition(), at)) nearest = station;
                }
                if (nearest && fleet->IsInActiveSector())
                    pilots += Format(" [near {0} r {1} at {2}]", nearest->GetUnitClass()->GetClassName(true), RoundToInt(nearest->GetUnitClass()->GetShieldRingRadius()),
                                     RoundToInt(Distance(nearest->GetSectorPosition(), at)));
                if (fleet->IsInActiveSector()) pilots += Format(" [ring {0} slot {1}]", RoundToInt(unit->GetUnitClass()->GetShieldRingRadius()),
                                                             RoundToInt(Distance(fleet->GetPilotFleetFormationSectorPosition(*pilot), at)));
                const Ref<UnitComponentHolder> holder = unit->GetComponents();
                const Ref<ShieldComponent> shield = holder ? holder->shieldComponent : Ref<ShieldComponent>();
                pilots += Format(" [{0} {1} ({2},{3}){4} hull {5} shield {6}{7}]", unit->GetUnitClass() ? unit->GetUnitClass()->GetClassName(true) : std::string("?"),
                                 unit->GetSector() ? unit->GetSector()->Name : std::string("?"), RoundToInt(at.x), RoundToInt(at.z),
                                 unit->IsDocked() ? " docked" : "", unit->GetDestructable() ? unit->GetDestructable()->GetHealthNormalized() : -1.f,
                                 shield ? shield->GetNormalizedShieldCharge() : -1.f,
                                 holder && UnitComponentHolderExtensions::AnyComponentDamaged(*holder) ? " damaged parts" : "");
            }
            const Vector3 goal = target.GetTargetSectorPosition();
            if (const auto* collect = fleetOrder ? dynamic_cast<const CollectCargoOrder*>(&*fleetOrder) : nullptr; collect && collect->TargetUnit && collect->TargetUnit->CargoComponent) {
                const Cargo& cargo = *collect->TargetUnit->CargoComponent;
                pilots += Format(" [container {0} x{1}", cargo.GetCargoClass() ? cargo.GetCargoClass()->GetShortNameIfAssigned() : std::string("?"), cargo.Quantity);
                for (const Ref<Unit>& ship : fleet->GetUnits()) {
                    if (!ship->GetCargoBayComponent() || !cargo.GetCargoClass()) continue;
                    pilots += Format(" room {0} at {1}", ship->GetCargoBayComponent()->GetFreeSpaceFor(*cargo.GetCargoClass()),
                                     RoundToInt(Distance(ship->GetSectorPosition(), collect->TargetUnit->GetSectorPosition())));
                }
                pilots += "]";
            }
            if (order && fleetOrder)
                pilots += Format(" [order ran {0}s of {1}{2}, {3}]", RoundToInt(order->GetTimeElapsed()), RoundToInt(fleetOrder->MaxDuration),
                                 order->IsIdle() ? Format(", idle {0}s of {1}", RoundToInt(order->GetTimeIdle()), RoundToInt(fleetOrder->TimeoutTime)) : std::string(", not idle"),
                                 fleetOrder->AllowTimeout ? "may time out" : "no time-out");
            if (const auto* trade = order ? dynamic_cast<const ActiveTradeOrder*>(&*order) : nullptr)
                pilots += Format(" [trade state {0} for {1}s, transfer ends in {2}s]", static_cast<int>(trade->GetCurrentState()),
                                 RoundToInt(engine.ScenarioElapsedTime - trade->GetLastStateChangeTime()), RoundToInt(trade->GetEndBuySellTime() - engine.ScenarioElapsedTime));
            for (const Ref<Unit>& ship : fleet->GetUnits()) {
                const Ref<CargoBayComponent> bay = ship->GetCargoBayComponent();
                if (!bay || bay->GetCargoItems().empty()) continue;
                pilots += " [hold";
                for (const CargoBayItem& item : bay->GetCargoItems())
                    pilots += Format(" {0}x{1}", item.cargoClass ? item.cargoClass->GetShortNameIfAssigned() : std::string("?"), item.Quantity);
                pilots += "]";
            }
            // An attacker's target: where it is, whether it hides in a dock, and where the fleet's faction last saw it.
            if (const auto* attack = order ? dynamic_cast<const ActiveAttackTargetOrder*>(&*order) : nullptr; attack && attack->GetTarget()) {
                const Ref<Unit> quarry = attack->GetTarget();
                const Ref<Unit> root = quarry->GetRootUnit();
                const auto known = fleet->GetFaction()->Intel->GetLastKnownPosition(*quarry, 60);
                pilots += Format(" [attack {0} of {1} in {2} at ({3},{4}) dist {5}{6}{7} hostile {8}; known {9} ({10},{11}); fleetstate {12} idle {13}]",
                                 quarry->GetUnitClass() ? quarry->GetUnitClass()->GetClassName(true) : std::string("?"),
                                 quarry->GetFaction() ? quarry->GetFaction()->GetShortNameElseLong() : std::string("-"),
                                 quarry->GetSector() ? quarry->GetSector()->Name : std::string("-"), RoundToInt(quarry->GetSectorPosition().x), RoundToInt(quarry->GetSectorPosition().z),
                                 RoundToInt(Distance(quarry->GetSectorPosition(), position)), quarry->IsDocked() ? " docked" : "",
                                 root && root != quarry && root->GetUnitClass() ? Format(" aboard {0} r {1} at ({2},{3})", root->GetUnitClass()->GetClassName(true), RoundToInt(root->GetUnitClass()->GetShieldRingRadius()), RoundToInt(root->GetSectorPosition().x), RoundToInt(root->GetSectorPosition().z)) : std::string(),
                                 fleet->GetFaction()->IsHostileTo(*quarry) ? 1 : 0,
                                 known && known->sector ? known->sector->Name : std::string("none"), known ? RoundToInt(known->SectorPosition.x) : 0, known ? RoundToInt(known->SectorPosition.z) : 0,
                                 static_cast<int>(fleet->GetCurState()), fleet->IsIdle() ? 1 : 0);
            }
            // A rearm: where, at what stage, how many of the fleet's ships are docked there and whether money is short.
            if (const auto* rearm = order ? dynamic_cast<const ActiveRearmOrder*>(&*order) : nullptr) {
                const Ref<Unit> at = rearm->GetCurrentRearmLocation();
                int docked = 0;
                for (const Ref<Unit>& ship : fleet->GetUnits()) docked += at && UnitExtensions::GetDockUnit(*ship) == at ? 1 : 0;
                pilots += Format(" [rearm state {0} at {1} of {2} ({3},{4}) dist {5} docked {6}/{7} credits {8} fleetstate {9}]", static_cast<int>(rearm->GetState()),
                                 at && at->GetUnitClass() ? at->GetUnitClass()->GetClassName(true) : std::string("none"),
                                 at && at->GetFaction() ? at->GetFaction()->GetShortNameElseLong() : std::string("-"),
                                 at ? RoundToInt(at->GetSectorPosition().x) : 0, at ? RoundToInt(at->GetSectorPosition().z) : 0,
                                 at ? RoundToInt(Distance(at->GetSectorPosition(), position)) : -1, docked, static_cast<int>(fleet->GetUnits().size()),
                                 rearm->IsWaitingForCredits() ? 1 : 0, static_cast<int>(fleet->GetCurState()));
            }
            // A hunter's quarry: where it is, and where the hunter was told it was last seen.
            if (const auto* hunt = order ? dynamic_cast<const ActiveBountyHunterOrder*>(&*order) : nullptr; hunt && hunt->GetTargetPilot()) {
                const Ref<Person> quarry = hunt->GetTargetPilot();
                const Ref<Unit> ship = quarry->GetCurrentUnit();
                const Ref<Unit> root = quarry->GetRootUnit();
                const auto seen = engine.GetBountyPilotLastKnownSectorPosition(*quarry);
                pilots += Format(" [quarry {0} of {1} in {2} at ({3},{4}){5}{6}; seen in {7} at ({8},{9}); bounty {10}]", ship && ship->GetUnitClass() ? ship->GetUnitClass()->GetClassName(true) : std::string("no ship"),
                                 quarry->GetFaction() ? quarry->GetFaction()->GetShortNameElseLong() : std::string("-"),
                                 ship && ship->GetSector() ? ship->GetSector()->Name : std::string("-"), ship ? RoundToInt(ship->GetSectorPosition().x) : 0,
                                 ship ? RoundToInt(ship->GetSectorPosition().z) : 0, ship && ship->IsDocked() ? " docked" : "",
                                 root && root != ship && root->GetUnitClass() ? " aboard " + root->GetUnitClass()->GetClassName(true) : std::string(),
                                 seen && seen->sector ? seen->sector->Name : std::string("-"), seen ? RoundToInt(seen->SectorPosition.x) : 0,
                                 seen ? RoundToInt(seen->SectorPosition.z) : 0, quarry->GetTotalBounty());
            }
            std::fprintf(out, "stuck: %s (%s) order=%s \"%s\" state=%s sector=%s%s at (%d,%d) for %ds (still %ds); target %s type=%d sector=%s (%d,%d) waypoints=%d;%s\n",
                        fleet->GetFriendlyName(true).c_str(), fleet->GetFaction() ? fleet->GetFaction()->GetShortNameElseLong().c_str() : "-",
                        fleetOrder ? fleetOrder->GetGameObjectAutoName().c_str() : "-",
                        order ? order->GetStatusText(engine.GetLocalFaction()).c_str() : "", Fleet::GetFleetStatusText(fleet->GetCurState()).c_str(),
                        fleet->GetSector() ? fleet->GetSector()->Name.c_str() : "-", fleet->IsInActiveSector() ? " (active)" : "", RoundToInt(position.x), RoundToInt(position.z),
                        static_cast<int>(watch.unexcused), static_cast<int>(engine.ScenarioElapsedTime - watch.since),
                        target.IsActive ? "active" : "inactive",
                        static_cast<int>(target.TargetType), target.GetTargetSector() ? target.GetTargetSector()->Name.c_str() : "-",
                        RoundToInt(goal.x), RoundToInt(goal.z), static_cast<int>(target.Waypoints.size()), pilots.c_str());
        }
    }

private:
    struct FleetWatch {
        StillSpell<Vector3> spell;  // where it stood when it last set out, and how far it has been from there
        Ref<ActiveFleetOrder> order;  // a new order is a new reference, even where it takes the memory of the last
        bool hasOrder = false;
        double since = 0;
        bool waiting = false;  // at the last sample, its order said to wait
        MendWatch mend;        // whether the hull and equipment of its ships are rising
        uint64_t holds = 0;    // what its ships carry, as a signature
        bool guarding = false;  // at the last sample, its order was to guard one spot for good
        std::optional<Vector3> client;  // where the one it protects stood at the last sample, if in its sector
        double lastSample = 0;
        double unexcused = 0;  // seconds of that stillness in which its order gave it no reason to wait or guard
    };
    using FleetEntry = std::pair<const Ref<Fleet>, FleetWatch>;

    bool IsStuck(const Ref<Fleet>& fleet, const FleetWatch& watch) const {
        return fleet && watch.hasOrder && !watch.waiting && !watch.guarding && watch.unexcused >= stuckSeconds;
    }

    // A wait, a bounty hunt with no bounty in reach or standing at its quarry's last sighting (until the order's
    // longest run, unless the quarry is seen again), a wait for repairs while the ships mend, a repair or rearm at the
    // nearest dock that waits there for credits until its longest run, or a hired mercenary escorting a client who
    // stays put until the hire runs out. An escort whose client moves on without it is stuck.
    bool IsWaitingAsOrdered(const Fleet& fleet, const ActiveFleetOrder& order, bool mending, bool clientStill) const {
        const Ref<FleetOrder> queued = order.GetFleetOrder();
        const FleetOrderType type = queued ? queued->GetOrderType() : FleetOrderType::None;
        if (type == FleetOrderType::Wait) return true;
        if (type == FleetOrderType::WaitForAutoRepair) return mending;
        // Docked at the nearest repair yard or dealer and short of credits, such an order retries every few seconds
        // and is not idle while it has a location, so it waits there until its longest run ends it.
        if (type == FleetOrderType::RepairAtNearest || type == FleetOrderType::RearmAtNearest) {
            const auto* service = dynamic_cast<const ActiveServiceOrder*>(&order);
            return service && service->IsWaitingForCredits() && queued->MaxDuration > 0;
        }
        const Ref<FactionAIBase> ai = fleet.GetFaction() ? fleet.GetFaction()->GetFactionAI() : nullptr;
        if (type == FleetOrderType::Protect && ai && ai->IsGroupActiveMercenaryGroup(fleet)) return clientStill;
        const auto* hunt = dynamic_cast<const ActiveBountyHunterOrder*>(&order);
        return hunt && (!hunt->GetTargetPilot() || IsAtLastSighting(fleet, *hunt->GetTargetPilot()));
    }

    // A hunter stands at its quarry's last sighting, with no fight on, and waits there for him to show himself.
    bool IsAtLastSighting(const Fleet& fleet, const Person& quarry) const {
        constexpr float Near = 500;
        const auto seen = engine.GetBountyPilotLastKnownSectorPosition(quarry);
        return seen && fleet.GetSector() == seen->sector && fleet.GetCurState() != FleetState::CombatInterception &&
               Distance(fleet.GetSectorPosition(), seen->SectorPosition) < Near;
    }

    static float Health(const Fleet& fleet) {
        float health = 0;
        for (const Ref<Unit>& ship : fleet.GetUnits()) {
            if (!ship || !ship->GetDestructable()) continue;
            health += ship->GetDestructable()->GetCurrentHealth();
            if (const Ref<UnitComponentHolder> holder = ship->GetComponents())
                for (const Ref<ComponentBase>& component : holder->GetUnitComponents()) health += component->GetHealthPoints();
        }
        return health;
    }

    static uint64_t Holds(const Fleet& fleet) {
        CargoSignature signature;
        for (const Ref<Unit>& ship : fleet.GetUnits()) {
            const Ref<CargoBayComponent> bay = ship ? ship->GetCargoBayComponent() : nullptr;
            if (!bay) continue;
            for (const CargoBayItem& item : bay->GetCargoItems()) signature.Add(item.Quantity);
        }
        return signature.Get();
    }

    // Where the one that a Protect order guards stands, if it is in the fleet's own sector.
    static std::optional<Vector3> ProtectedPosition(const Fleet& fleet, const FleetOrder* order) {
        const auto* protect = dynamic_cast<const ProtectOrder*>(order);
        if (!protect || !protect->Target || protect->Target->GetTargetSector() != fleet.GetSector()) return std::nullopt;
        return protect->Target->GetTargetSectorPosition();
    }

    static bool IsGuardPost(const FleetOrder& order) {
        const auto* protect = dynamic_cast<const ProtectOrder*>(&order);
        return protect && protect->MaxDuration <= 0 && protect->Target && !protect->Target->TargetUnit && !protect->Target->TargetFleet;
    }

    // A ship or station that was not there before was built, bought or spawned.
    void SampleNewUnits(bool first) {
        for (const Ref<Sector>& sector : engine.GetSectors()) {
            for (const UnitType type : {UnitType::Ship, UnitType::Station}) {
                for (const Ref<Unit>& unit : sector->GetUnitsByType(type)) {
                    if (!knownUnits.insert(unit->GetUniqueId()).second || first) continue;
                    ++(type == UnitType::Ship ? shipsBuilt : stationsBuilt);
                }
            }
        }
    }

    // A war is a pair of factions that both were there at the last sample and have turned hostile since; peace, a
    // hostile pair that both are still there and no longer hostile. Factions that arise hostile, or retire, are
    // neither.
    void SampleFactions(bool first) {
        std::set<std::pair<int, int>> hostile;
        std::set<int> present;
        for (const Ref<Faction>& a : engine.GetFactions()) {
            present.insert(a->UniqueId);
            for (const Ref<Faction>& b : engine.GetFactions()) {
                if (a->UniqueId < b->UniqueId && a->IsHostileTo(b)) hostile.insert({a->UniqueId, b->UniqueId});
            }
        }
        const auto wasThere = [&](const std::pair<int, int>& pair) { return factionsPresent.contains(pair.first) && factionsPresent.contains(pair.second); };
        const auto isThere = [&](const std::pair<int, int>& pair) { return present.contains(pair.first) && present.contains(pair.second); };
        if (!first) {
            for (const auto& pair : hostile) wars += !hostilePairs.contains(pair) && wasThere(pair);
            for (const auto& pair : hostilePairs) peace += !hostile.contains(pair) && isThere(pair);
        }
        hostilePairs = std::move(hostile);
        factionsPresent = std::move(present);
    }


    void SampleAsteroids(bool first) {
        std::map<int, int> seen;
        for (const Ref<Sector>& sector : engine.GetSectors()) {
            for (const Ref<Unit>& unit : sector->GetUnitsByType(UnitType::Asteroid)) {
                const Ref<Asteroid> asteroid = unit->GetObject().GetComponent<Asteroid>();
                if (asteroid && asteroid->RemainingYield >= 0) seen[unit->GetUniqueId()] = asteroid->RemainingYield;
            }
        }
        if (!first) {
            for (const auto& [id, yield] : asteroidYields) {
                const auto now = seen.find(id);
                oreMined += now == seen.end() ? yield : std::max(0, yield - now->second);
            }
        }
        asteroidYields = std::move(seen);
    }

    // A change of hold next to a station is a trade.
    void SampleShips(bool first) {
        std::map<int, uint64_t> holds;
        for (const Ref<Sector>& sector : engine.GetSectors()) {
            for (const Ref<Unit>& ship : sector->GetUnitsByType(UnitType::Ship)) {
                const Ref<CargoBayComponent> bay = ship->GetCargoBayComponent();
                if (!bay || ship->IsOwnedByPlayer()) continue;
                CargoSignature signature;
                for (const CargoBayItem& item : bay->GetCargoItems()) signature.Add(item.Quantity);
                const uint64_t hold = signature.Get();
                holds[ship->GetUniqueId()] = hold;
                if (first) continue;
                const auto before = shipHolds.find(ship->GetUniqueId());
                if (before == shipHolds.end() || before->second == hold) continue;
                const bool atStation = ship->IsDocked() || std::ranges::any_of(sector->GetUnitsByType(UnitType::Station), [&](const Ref<Unit>& station) {
                    return Distance(station->GetSectorPosition(), ship->GetSectorPosition()) < station->GetUnitClass()->GetShieldRingRadius() + 400;
                });
                trades += atStation;
            }
        }
        shipHolds = std::move(holds);
    }

    // A group that leaves the universe aboard a unit at its destination was delivered.
    void SamplePassengers() {
        std::map<int, std::pair<Ref<Unit>, Ref<Unit>>> seen;
        for (const Ref<PassengerGroup>& group : engine.GetPassengerGroups()) seen[group->UniqueId] = {group->GetCurrentUnit(), group->Destination};
        for (const auto& [id, where] : passengerGroups) {
            if (seen.contains(id)) continue;
            const auto& [carrier, destination] = where;
            if (!carrier || !destination || carrier->GetSector() != destination->GetSector()) continue;
            const float reach = destination->GetUnitClass() ? destination->GetUnitClass()->GetShieldRingRadius() + 500 : 500;
            if (carrier == destination || Distance(carrier->GetSectorPosition(), destination->GetSectorPosition()) < reach) ++passengers;
        }
        passengerGroups = std::move(seen);
    }

    static float DistanceOf(const Vector3& a, const Vector3& b) { return Distance(a, b); }

public:
    // On every frame: how far each watched fleet has been from where it last set out, so that a fleet that flies to
    // and fro between two samples is not taken for still. A fleet that has not moved since it was last tracked is
    // where it was then, so only the fleets that moved are looked at: at 512 sectors a walk of every fleet's position
    // on every frame pushed some two megabytes of the game's own data out of the caches between the frames it times.
    void TrackFleets() {
        fleetMoves.TakeMoved([](FleetEntry* entry) {
            if (const Ref<Fleet>& fleet = entry->first)
                entry->second.spell.Track(fleet->GetObject().GetPosition(), DistanceOf);
        });
    }

private:
    void SampleFleets() {
        const double now = engine.ScenarioElapsedTime;
        stuckTally.BeginSample();
        for (const Ref<Fleet>& fleet : engine.GetFleets()) {
            if (!fleet || fleet->GetFaction() == engine.GetLocalFaction()) continue;
            const Ref<ActiveFleetOrder> order = fleet->GetActiveOrder();
            const Ref<FleetOrder> fleetOrder = order ? order->GetFleetOrder() : Ref<FleetOrder>();
            const Vector3 position = fleet->GetObject().GetPosition();
            const auto [entry, isNew] = fleets.try_emplace(fleet);
            if (isNew) fleetMoves.Watch(fleet->GetObject(), &*entry);
            FleetWatch& watch = entry->second;
            MendWatch mend = watch.mend;
            const bool mending = mend.Sample(now, Health(*fleet));
            // A fleet that trades where it lies, a lot at a time, is getting on with its order.
            const uint64_t holds = Holds(*fleet);
            const std::optional<Vector3> client = ProtectedPosition(*fleet, fleetOrder.Get());
            const bool clientStill = client && watch.client && Distance(*client, *watch.client) <= 10;
            if (watch.since == 0 || watch.spell.HasLeft(position, DistanceOf, 10) || order != watch.order || holds != watch.holds) {
                watch = {StillSpell<Vector3>(position), order, static_cast<bool>(order), now};
            } else if (!watch.waiting && !watch.guarding) {
                // A spell in which the order said to wait does not count towards being stuck: a hunter that waits
                // at home for a bounty is not stuck the moment it takes one up, only if it then does not set out.
                watch.unexcused += now - watch.lastSample;
            }
            watch.lastSample = now;
            watch.mend = mend;
            watch.holds = holds;
            watch.guarding = fleetOrder && IsGuardPost(*fleetOrder);
            watch.client = client;
            watch.waiting = order && IsWaitingAsOrdered(*fleet, *order, mending, clientStill);
            if (fleetOrder && !watch.guarding) {
                double& longest = (watch.waiting ? longestWaiting : longestStill)[EnumName(fleetOrder->GetOrderType())];
                longest = std::max(longest, watch.waiting ? now - watch.since : watch.unexcused);
            }
            if (IsStuck(fleet, watch)) stuckTally.Stuck(fleet);
        }
    }

public:
    // The longest that a fleet of each order type was seen as still as a stuck one, in seconds of play: counted as
    // stuck, and waiting as its order says.
    std::map<std::string, double> longestStill, longestWaiting;

private:
    EngineKVO& engine;
    Ref<SceneObject> subscriber = SceneObject::Create("Benchmark observer");
    std::set<Ref<Faction>> factionsAtStart;
    std::set<std::pair<int, int>> hostilePairs;
    std::set<int> factionsPresent;
    std::map<int, int> asteroidYields;
    std::map<int, uint64_t> shipHolds;
    std::map<int, std::pair<Ref<Unit>, Ref<Unit>>> passengerGroups;
    std::set<int> knownUnits;
    std::map<Ref<Fleet>, FleetWatch> fleets;  // entries stay where they are, for fleetMoves
    MoveWatch<FleetEntry*> fleetMoves;
};

// The life of the universe over time: a JSON line for each period of play, and the figures of the whole run that
// tell whether the universe is still trading, mining, building, expanding and fighting at its end.
// What becomes of the bandits: how many bands arise, how long their ships and the bands themselves last, who kills
// them, whom they kill, and whether a band that arose ever gets a base. The bands of a new universe are followed
// beside them for comparison.
class BanditWatch {
public:
    BanditWatch(EngineKVO& engine, Observer& observer) : engine(engine), observer(observer) {
        engine.UnitKilled.Subscribe(*subscriber, [this](EngineKVO&, Unit& unit, Ref<Sector>, Ref<Unit>, Ref<Faction> by) {
            OnKilled(unit, by);
        });
        Sample();
    }

    void Sample() {
        const double now = engine.ScenarioElapsedTime;
        for (const Ref<Faction>& faction : engine.GetFactions()) {
            if (faction->factionType != FactionType::Bandit) continue;
            const bool arose = !observer.IsStartingFaction(faction);
            Band* band = nullptr;
            if (arose) {
                const auto [entry, added] = bands.try_emplace(faction, Band{now});
                band = &entry->second;
                if (added) {
                    band->creditsOnArrival = static_cast<double>(faction->GetCredits());
                    band->shipsOnArrival = faction->GetCountOfUnitType(UnitType::Ship);
                }
            }
            for (const Ref<Unit>& ship : faction->GetUnitsByType(UnitType::Ship)) {
                ships.try_emplace(ship->GetUniqueId(), UnitLife{now, arose});
                if (band) band->lastWithShipsAt = now;
            }
            for (const Ref<Unit>& station : faction->GetUnitsByType(UnitType::Station)) {
                const auto [seen, added] = stations.try_emplace(station->GetUniqueId(), UnitLife{now, arose});
                if (!added && seen->second.arose != arose) ++stationsChangedHands;
                if (!band && samples == 0 && station->GetUnitClass()) ++seededStationClasses[station->GetUnitClass()->className];
                if (band) {
                    ++(station->IsUnderConstruction() ? band->samplesBuilding : band->samplesWithStation);
                    if (station->GetUnitClass()) ++arisenStationClasses[station->GetUnitClass()->className];
                }
            }
            if (band && faction->GetCountOfUnitType(UnitType::Station) > 0) band->hadStation = true;
            if (band && faction->GetCountOfUnitType(UnitType::Ship) > 0) ++buildBlocks[WhyNoShipIsBuilt(*faction)];
        }
        for (auto& [faction, band] : bands)
            if (!faction && band.goneAt < 0) band.goneAt = now;
        ++samples;
    }

    void Log(FILE* out) const {
        const double now = engine.ScenarioElapsedTime;
        int alive = 0, withShips = 0, withStation = 0, gone = 0;
        std::vector<double> shipless, ages;
        for (const auto& [faction, band] : bands) {
            withStation += band.hadStation;
            if (faction) {
                ++alive;
                withShips += faction->GetCountOfUnitType(UnitType::Ship) > 0;
            } else {
                ++gone;
                ages.push_back(band.goneAt - band.aroseAt);
            }
            if (band.lastWithShipsAt >= 0 && (!faction || faction->GetCountOfUnitType(UnitType::Ship) == 0))
                shipless.push_back(band.lastWithShipsAt - band.aroseAt);
        }
        const double hours = now / 3600;
        std::string blocks;
        for (const auto& [why, n] : buildBlocks) blocks += " " + why + " " + std::to_string(n);
        std::vector<double> arrivalCredits, arrivalShips;
        for (const auto& [faction, band] : bands) {
            arrivalCredits.push_back(band.creditsOnArrival);
            arrivalShips.push_back(band.shipsOnArrival);
        }
        std::fprintf(out, "bandits: an arisen band when first seen: credits median %.0f (quartiles %.0f, %.0f), ships median %.0f\n",
                     Median(arrivalCredits), Quantile(arrivalCredits, 0.25), Quantile(arrivalCredits, 0.75), Median(arrivalShips));
        int building = 0, built = 0;
        for (const auto& [faction, band] : bands) {
            building += band.samplesBuilding > 0 && band.samplesWithStation == 0;
            built += band.samplesWithStation > 0;
        }
        std::string classes;
        for (const auto& [name, n] : arisenStationClasses) classes += " " + name + " " + std::to_string(n);
        std::fprintf(out, "bandits: arisen bands whose station never got past construction %d, with a finished one %d; stations seen under two owners' kinds %d; station-samples by class:%s\n",
                     building, built, stationsChangedHands, classes.empty() ? " none" : classes.c_str());
        std::string seededClasses;
        for (const auto& [name, n] : seededStationClasses) seededClasses += " " + name + " " + std::to_string(n);
        std::fprintf(out, "bandits: stations of the bands of a new universe:%s\n", seededClasses.c_str());
        std::string closed;
        for (const auto& [why, n] : closedYards) closed += " " + why + " " + std::to_string(n);
        std::fprintf(out, "bandits: known yards in reach that would not sell, per sample:%s\n", closed.empty() ? " none" : closed.c_str());
        std::fprintf(out, "bandits: what keeps an arisen band with ships from buying one, per sample:%s\n",
                     blocks.empty() ? " nothing seen" : blocks.c_str());
        std::fprintf(out, "bandits: %zu bands arose in %.1f h (%.1f an hour); %d exist, %d with ships; %d ever had a station; %d retired, median age %.0f s; bands that lost every ship had it for a median %.0f s\n",
                     bands.size(), hours, hours > 0 ? static_cast<double>(bands.size()) / hours : 0, alive, withShips,
                     withStation, gone, Median(ages), Median(shipless));
        for (const bool arose : {true, false}) {
            int count = 0;
            std::vector<double> lives;
            std::map<std::string, int> killers;
            for (const auto& [id, life] : ships) {
                if (life.arose != arose) continue;
                ++count;
                if (life.killedAt >= 0) {
                    lives.push_back(life.killedAt - life.firstSeenAt);
                    ++killers[life.killer];
                }
            }
            std::string by;
            for (const auto& [type, n] : killers) by += " " + type + " " + std::to_string(n);
            std::fprintf(out, "bandit ships of %s bands: %d seen, %zu killed, life median %.0f s (quartiles %.0f, %.0f); killed by:%s\n",
                         arose ? "arisen" : "seeded", count, lives.size(), Median(lives), Quantile(lives, 0.25),
                         Quantile(lives, 0.75), by.c_str());
            std::string victims;
            for (const auto& [type, n] : arose ? victimsOfArisen : victimsOfSeeded) victims += " " + type + " " + std::to_string(n);
            std::fprintf(out, "   their kills:%s\n", victims.empty() ? " none" : victims.c_str());
            int held = 0;
            std::vector<double> kept;
            std::map<std::string, int> razers;
            for (const auto& [id, life] : stations) {
                if (life.arose != arose) continue;
                ++held;
                if (life.killedAt < 0) continue;
                kept.push_back(life.killedAt - life.firstSeenAt);
                ++razers[life.killer];
            }
            std::string razedBy;
            for (const auto& [type, n] : razers) razedBy += " " + type + " " + std::to_string(n);
            std::fprintf(out, "   their stations: %d, %zu destroyed after a median %.0f s; destroyed by:%s\n", held,
                         kept.size(), Median(kept), razedBy.empty() ? " none" : razedBy.c_str());
        }
    }

private:
    struct Band {
        double aroseAt;
        double lastWithShipsAt = -1, goneAt = -1;
        bool hadStation = false;
        int samplesBuilding = 0, samplesWithStation = 0;
        double creditsOnArrival = 0, shipsOnArrival = 0;
    };
    struct UnitLife {
        double firstSeenAt;
        bool arose;
        double killedAt = -1;
        std::string killer;
    };

    // The first of the ship builder's tests that the band fails, read without touching its state.
    std::string WhyNoShipIsBuilt(Faction& faction) {
        const Ref<FactionAIBase> ai = faction.GetFactionAI();
        if (!ai) return "no-ai";
        if (!faction.AISettings->BuildShips) return "building-off";
        if (!faction.GetHomeSector()) return "no-home";
        int maxBuildable = 0;
        if (!FactionShipBuilder::ShipCountWithinCapacity(*faction.GetFactionTypeInfo(), faction.AISettings->FixedShipCount,
                                                         faction.GetCountOfUnitType(UnitType::Ship), maxBuildable))
            return "cap";
        FactionShipBuilder& builder = ai->GetShipBuilder();
        const EngineKVO& engine = *EngineKVO::Instance();
        int cheapestRp = 1 << 30;
        for (const int id : ai->GetCachedBuildableUnitClasses())
            if (const Ref<UnitClass> shipClass = engine.GetUnitClassById(id)) cheapestRp = std::min(cheapestRp, shipClass->RpCost);
        const int rp = ai->GetAvailableRequisitionPoints();
        std::vector<Ref<Sector>> sectors;
        builder.GetShipBuildSectorsNonAlloc(sectors);
        int yards = 0, known = 0, open = 0, own = 0;
        for (const Ref<Sector>& sector : sectors) {
            if (!sector) continue;
            for (const Ref<Unit>& station : sector->GetUnitsByType(UnitType::Station)) {
                if (!FactionShipBuilder::IsValidBuildLocation(station) || !station->GetShipTrader()) continue;
                ++yards;
                if (!faction.Intel->IsUnitDiscoveredOrOwned(station)) continue;
                ++known;
                if (!builder.IsValidBuildLocationForOurFaction(*station)) {
                    const Ref<Faction> owner = station->GetFaction();
                    ++closedYards[EnumName(owner->factionType) + (owner->IsHostileToOrAlwaysHostileTo(faction) || faction.IsHostileTo(owner) ? " hostile" : " closed")];
                    continue;
                }
                ++open;
                own += station->GetFaction() == &faction;
            }
        }
        std::string why;
        const auto add = [&](const char* tag) { why += (why.empty() ? "" : "+") + std::string(tag); };
        if (rp < cheapestRp) add("rp");
        if (open == 0) add(yards == 0 ? "no-yard" : known == 0 ? "no-known-yard" : "no-open-yard");
        else if (own > 0) add("own-yard");
        if (const auto& order = builder.GetNextBuildOrder()) {
            if (!order->IsValid(faction)) add("invalid-order");
            else if (!builder.IsAffordableFromCredits(order->CreditsCost)) add("order-unaffordable");
        }
        return why.empty() ? "nothing" : why;
    }

    void OnKilled(Unit& unit, const Ref<Faction>& by) {
        if (unit.GetUnitType() != UnitType::Ship && unit.GetUnitType() != UnitType::Station) return;
        std::map<int, UnitLife>& units = unit.GetUnitType() == UnitType::Ship ? ships : stations;
        if (const auto found = units.find(unit.GetUniqueId()); found != units.end() && found->second.killedAt < 0) {
            found->second.killedAt = engine.ScenarioElapsedTime;
            found->second.killer = by ? EnumName(by->factionType) : "nobody";
            return;
        }
        if (!by || by->factionType != FactionType::Bandit) return;
        const Ref<Faction> victim = unit.GetFaction();
        ++(observer.IsStartingFaction(by) ? victimsOfSeeded : victimsOfArisen)[victim ? EnumName(victim->factionType) : "nobody"];
    }

    static double Quantile(std::vector<double> values, double q) {
        if (values.empty()) return 0;
        std::ranges::sort(values);
        return values[static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
    }
    static double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

    EngineKVO& engine;
    Observer& observer;
    std::map<Ref<Faction>, Band> bands;
    std::map<int, UnitLife> ships, stations;
    std::map<std::string, int> victimsOfArisen, victimsOfSeeded, buildBlocks, arisenStationClasses, closedYards, seededStationClasses;
    int samples = 0;
    int stationsChangedHands = 0;
    Ref<SceneObject> subscriber = SceneObject::Create("Bandit watch");
};

class Series {
public:
    Series(EngineKVO& engine, Observer& observer, double periodSeconds) : engine(engine), observer(observer), periodSeconds(periodSeconds) {
        start = engine.ScenarioElapsedTime;
        nextLineAt = start + periodSeconds;
        for (const Ref<Sector>& sector : engine.GetSectors()) controllers[sector->UniqueId] = ControllerId(*sector);
        creditsAtStart = lastCredits = NpcCredits();
        if (engine.Stats) {
            lastFlows = engine.Stats->GetNpcCreditsByTransaction();
            lastOutside = engine.Stats->GetNpcCreditsOutsideTransactions();
            lastByType = engine.Stats->GetNpcCreditsByFactionType();
        }
        banditsAtStart = CountFactions(FactionType::Bandit);
        Sample();
        last = points.back();
    }

    // Called every frame: an ownerless ship (one whose pilot ditched it, or a retired faction's) that has an owner
    // again was claimed, by the type of its new owner. A ship may be claimed two seconds of play after it lost its
    // owner at the soonest, and a frame at time scale 30 is half a second of play, so no claim goes unseen.
    void TrackClaims() {
        if (periodSeconds <= 0) return;
        for (auto it = ownerlessShips.begin(); it != ownerlessShips.end();) {
            const Ref<Unit>& ship = it->second;
            if (!ship || !ship->IsValidAndNotDestroyed()) {
                it = ownerlessShips.erase(it);
            } else if (const Ref<Faction> owner = ship->GetFaction()) {
                if (IsNpc(*owner)) ++shipsClaimed[EnumName(owner->factionType)];
                it = ownerlessShips.erase(it);
            } else {
                ++it;
            }
        }
        for (const Ref<Unit>& ship : engine.GetUnitsByType(UnitType::Ship))
            if (ship && !ship->GetFaction() && UnitExtensions::IsNormalShip(*ship) && ship->IsValidAndNotDestroyed())
                ownerlessShips.try_emplace(ship->GetUniqueId(), ship);
    }

    // Called once a second of real time, after the observer has sampled.
    void Sample() {
        const double now = engine.ScenarioElapsedTime;
        for (const Ref<Faction>& faction : engine.GetFactions()) {
            if (!observer.IsStartingFaction(faction)) spawnedAt.try_emplace(faction, now);
            if (const Ref<FactionAIBase> ai = faction->GetFactionAI()) aiTypesRun.insert(ai->GetAIType());
        }
        for (const Ref<Sector>& sector : engine.GetSectors()) {
            int& before = controllers[sector->UniqueId];
            const int after = ControllerId(*sector);
            if (after == before) continue;
            if (after >= 0) ++(before < 0 ? expansions : conquests);
            before = after;
        }
        points.push_back(Point{now, StationStock(), observer.oreMined, ShipsBought(), observer.stationsBuilt, observer.wars});
        if (periodSeconds > 0 && now >= nextLineAt - 1) {
            PrintLine();
            nextLineAt += periodSeconds;
        }
    }

    void Summarise(BenchmarkRun& run) const {
        const double end = engine.ScenarioElapsedTime;
        const double hours = (end - start) / 3600;
        int idle = 0;
        for (const auto& [faction, at] : spawnedAt) idle += faction && end - at >= 2 * 3600 && OwnsNoUnit(*faction);
        const int64_t credits = NpcCredits();
        run.Report("hours", hours);
        run.Report("expansions", expansions);
        run.Report("conquests", conquests);
        run.Report("spawned_idle", idle);
        run.Report("credits_ratio", creditsAtStart > 0 ? static_cast<double>(credits) / static_cast<double>(creditsAtStart) : 0);
        run.Report("credits_top_share", TopCreditShare().second);
        run.Report("credits_top_type", TopCreditShare().first);
        run.Report("bandit_ratio", banditsAtStart > 0 ? static_cast<double>(CountFactions(FactionType::Bandit)) / banditsAtStart : 0);
        run.Report("stock_ratio", Ratio(&Point::stock, true));
        run.Report("ore_ratio", Ratio(&Point::ore, false));
        run.Report("wars_last_2h", static_cast<double>(Since(&Point::wars, 2 * 3600)));
        run.Report("ships_built_last_hour", static_cast<double>(Since(&Point::ships, 3600)));
        run.Report("stations_started_last_hour", static_cast<double>(Since(&Point::stations, 3600)));
        run.Report("orders_run", static_cast<double>(OrdersRun().size()));
        run.Report("ai_types_run", static_cast<double>(AITypesRun().size()));
        run.Report("orders_not_run", Strings::Join(Missing<FleetOrderType>(OrdersRun(), 35), " "));
        run.Report("ai_types_not_run", Strings::Join(Missing<FactionAIType>(AITypesRun(), 15, FactionAIType::Generic), " "));
    }

    // A line for each faction that arose during play: what it is, how old, and what it owns.
    void LogSpawnedFactions() const {
        for (const auto& [faction, at] : spawnedAt) {
            if (!faction) continue;
            std::printf("spawned: %s (%s) %.1f h ago, %d ships, %d stations, %d sectors, %d Cr\n", faction->Name.c_str(),
                        EnumName(faction->factionType).c_str(), (engine.ScenarioElapsedTime - at) / 3600,
                        faction->GetCountOfUnitType(UnitType::Ship), faction->GetCountOfUnitType(UnitType::Station),
                        faction->GetControlledSectorCount(), faction->GetCredits());
            if (faction->GetCountOfUnitType(UnitType::Ship) == 0) LogWhyShipless(*faction);
        }
    }

    // Where a faction without ships could buy one: the shipyards in its reach, those it knows, those that will serve
    // it, and those that sell a class it may fly.
    static void LogWhyShipless(Faction& faction) {
        const Ref<FactionAIBase> ai = faction.GetFactionAI();
        if (!ai) return;
        FactionShipBuilder& builder = ai->GetShipBuilder();
        std::vector<Ref<Sector>> sectors;
        builder.GetShipBuildSectorsNonAlloc(sectors);
        int yards = 0, known = 0, open = 0, selling = 0;
        for (const Ref<Sector>& sector : sectors)
            for (const Ref<Unit> station : sector->GetUnitsByType(UnitType::Station)) {
                if (!station->GetShipTrader()) continue;
                ++yards;
                if (!faction.Intel->IsUnitDiscoveredOrOwned(station)) continue;
                ++known;
                if (!FactionShipBuilder::IsValidBuildLocation(station) || !builder.IsValidBuildLocationForOurFaction(*station))
                    continue;
                ++open;
                const auto sells = [&](const UnitShipTraderItem& item) {
                    return item.unitClass && ai->GetCachedBuildableUnitClasses().contains(item.unitClass->UniqueID);
                };
                if (std::ranges::any_of(station->GetShipTrader()->GetShipItems(), sells)) ++selling;
            }
        const Ref<Sector> home = faction.GetHomeSector();
        std::printf("   home %s (security %.2f): %zu sectors in reach, %d shipyards, %d known, %d serve it, %d sell to it\n",
                    home ? home->Name.c_str() : "-", home ? home->SecurityLevel : 0.f, sectors.size(), yards, known, open,
                    selling);
    }

    // A line for each empire: what it holds, what it could spend, and how strong its strongest fleet is now.
    void LogEmpires() const {
        for (const Ref<Faction>& faction : engine.GetFactions()) {
            if (faction->factionType != FactionType::Empire) continue;
            float rating = 0;
            if (const Ref<FactionAIBase> ai = faction->GetFactionAI()) ai->GetStrongestFleet({}, rating);
            const Ref<Sector> home = faction->GetHomeSector();
            const Ref<Faction> holder = home ? home->GetControllingFaction() : Ref<Faction>();
            std::printf("empire: %s%s %d sectors, %d ships, %d Cr, strongest fleet %.1f, home %s held by %s\n", faction->Name.c_str(),
                        observer.IsStartingFaction(faction) ? "" : " (arose)", faction->GetControlledSectorCount(),
                        faction->GetCountOfUnitType(UnitType::Ship), faction->GetCredits(), rating, home ? home->Name.c_str() : "-",
                        holder ? holder->Name.c_str() : "nobody");
        }
    }

private:
    struct Point {
        double time;
        int64_t stock, ore;
        int ships, stations, wars;
    };

    static int ControllerId(const Sector& sector) {
        const Ref<Faction> faction = sector.GetControllingFaction();
        return faction ? faction->UniqueId : -1;
    }

    static bool OwnsNoUnit(const Faction& faction) {
        return faction.GetCountOfUnitType(UnitType::Ship) == 0 && faction.GetCountOfUnitType(UnitType::Station) == 0;
    }

    bool IsNpc(const Faction& faction) const { return &faction != &*engine.GetLocalFaction() && faction.factionType != FactionType::Player; }

    int CountFactions(FactionType type) const {
        return static_cast<int>(std::ranges::count_if(engine.GetFactions(), [&](const Ref<Faction>& f) { return f->factionType == type; }));
    }

    int64_t NpcCredits() const {
        int64_t total = 0;
        for (const Ref<Faction>& faction : engine.GetFactions()) total += IsNpc(*faction) ? faction->GetCredits() : 0;
        return total;
    }

    std::map<std::string, int64_t> CreditsByType() const {
        std::map<std::string, int64_t> byType;
        for (const Ref<Faction>& faction : engine.GetFactions())
            if (IsNpc(*faction)) byType[EnumName(faction->factionType)] += faction->GetCredits();
        return byType;
    }

    std::pair<std::string, double> TopCreditShare() const {
        const int64_t total = NpcCredits();
        std::pair<std::string, double> top{"-", 0};
        for (const auto& [type, credits] : CreditsByType()) {
            const double share = total > 0 ? static_cast<double>(credits) / static_cast<double>(total) : 0;
            if (share > top.second) top = {type, share};
        }
        return top;
    }

    // Cargo held by the NPCs' stations.
    int64_t StationStock() const {
        int64_t stock = 0;
        for (const Ref<Sector>& sector : engine.GetSectors()) {
            for (const Ref<Unit>& station : sector->GetUnitsByType(UnitType::Station)) {
                const Ref<CargoBayComponent> bay = station->GetCargoBayComponent();
                if (!bay || station->IsOwnedByPlayer()) continue;
                for (const CargoBayItem& item : bay->GetCargoItems()) stock += item.Quantity;
            }
        }
        return stock;
    }

    int ShipsBought() const { return engine.Stats ? engine.Stats->GetShipsBuiltByAI() : 0; }

    std::set<FleetOrderType> OrdersRun() const {
        std::set<FleetOrderType> run;
        if (engine.Stats)
            for (const auto& [type, count] : engine.Stats->GetOrdersStarted()) run.insert(type);
        run.erase(FleetOrderType::None);
        return run;
    }

    std::set<FactionAIType> AITypesRun() const {
        std::set<FactionAIType> run = aiTypesRun;
        run.erase(FactionAIType::None);
        run.erase(FactionAIType::Generic);  // the base that every other kind builds on
        return run;
    }

    template <class E>
    static std::vector<std::string> Missing(const std::set<E>& seen, int last, std::optional<E> skip = {}) {
        std::vector<std::string> missing;
        for (int i = 1; i <= last; ++i)
            if (!seen.contains(static_cast<E>(i)) && static_cast<E>(i) != skip) missing.push_back(EnumName(static_cast<E>(i)));
        return missing;
    }

    template <class E>
    static std::string NamesJson(const std::set<E>& names) {
        std::vector<std::string> quoted;
        for (const E name : names) quoted.push_back('"' + EnumName(name) + '"');
        return '[' + Strings::Join(quoted, ",") + ']';
    }

    // A mean over the samples of the last hour against the first for a level, the amount gained in each for a count.
    double Ratio(int64_t Point::*field, bool level) const {
        const double end = points.back().time;
        const auto over = [&](double from, double to) {
            int64_t sum = 0, count = 0, first = -1, lastSeen = 0;
            for (const Point& point : points) {
                if (point.time < from || point.time > to) continue;
                if (first < 0) first = point.*field;
                lastSeen = point.*field;
                sum += point.*field;
                ++count;
            }
            if (count == 0) return 0.0;
            return level ? static_cast<double>(sum) / static_cast<double>(count) : static_cast<double>(lastSeen - first);
        };
        const double firstHour = over(start, start + 3600), lastHour = over(end - 3600, end);
        return firstHour > 0 ? lastHour / firstHour : 0;
    }

    // How much a count rose over the last seconds of the run.
    int64_t Since(int Point::*field, double seconds) const {
        const double from = points.back().time - seconds;
        for (const Point& point : points)
            if (point.time >= from) return points.back().*field - point.*field;
        return 0;
    }

    void PrintLine() {
        const Point& now = points.back();
        std::map<std::string, int> factions;
        int spawned = 0, spawnedWithUnits = 0;
        for (const Ref<Faction>& faction : engine.GetFactions()) {
            if (!IsNpc(*faction)) continue;
            ++factions[EnumName(faction->factionType)];
            if (observer.IsStartingFaction(faction)) continue;
            ++spawned;
            spawnedWithUnits += !OwnsNoUnit(*faction);
        }
        std::vector<std::string> byType, credits, ships;
        for (const auto& [type, count] : factions) byType.push_back(Format("\"{0}\": {1}", type, count));
        std::map<std::string, std::pair<int, int>> shipsAndCaps;
        for (const Ref<Faction>& faction : engine.GetFactions()) {
            if (IsNpc(*faction) && faction->GetFactionTypeInfo())
                shipsAndCaps[EnumName(faction->factionType)] = {engine.GetShipCountByFactionType(faction->factionType),
                                                                engine.GetFactionTypeShipCap(*faction->GetFactionTypeInfo())};
        }
        for (const auto& [type, counts] : shipsAndCaps) ships.push_back(Format("\"{0}\": [{1}, {2}]", type, counts.first, counts.second));
        std::vector<std::string> claimed;
        for (const auto& [type, count] : shipsClaimed) claimed.push_back(Format("\"{0}\": {1}", type, count));
        shipsClaimed.clear();
        for (const auto& [type, amount] : CreditsByType()) credits.push_back(Format("\"{0}\": {1}", type, amount));
        const auto [stuck, watched] = observer.StuckFleets();
        const StatsCargo& cargo = engine.Stats ? engine.Stats->GetAllCargoStats() : StatsCargo{};
        const auto [topType, topShare] = TopCreditShare();

        BenchmarkRun line({});
        line.Report("hour", (now.time - start) / 3600);
        line.Report("controlled_sectors", engine.GetControlledSectorCount());
        line.Report("expansions", expansions);
        line.Report("conquests", conquests);
        line.ReportJson("factions", '{' + Strings::Join(byType, ", ") + '}');
        line.Report("spawned", spawned);
        line.Report("spawned_with_units", spawnedWithUnits);
        line.Report("npc_credits", static_cast<double>(NpcCredits()));
        line.Report("credits_top_type", topType);
        line.Report("credits_top_share", topShare);
        line.ReportJson("credits_by_type", '{' + Strings::Join(credits, ", ") + '}');
        // Where the NPCs' credits came from and went in the period, by kind of transaction and then by what moved them
        // outside one: "Arisen", "Retired", "BountyPlaced", and "Unpaid" and "Unheld", what a transaction asked of an
        // account beyond its credits or beyond what it may hold. "Other" is what none of these explains.
        std::map<FactionTransactionType, int64_t> flows = engine.Stats ? engine.Stats->GetNpcCreditsByTransaction() : std::map<FactionTransactionType, int64_t>{};
        std::vector<std::string> flowTexts;
        int64_t explained = 0;
        for (const auto& [type, total] : flows) {
            const int64_t change = total - lastFlows[type];
            explained += change;
            if (change != 0) flowTexts.push_back(Format("\"{0}\": {1}", EnumName(type), change));
        }
        std::map<std::string, int64_t> outside = engine.Stats ? engine.Stats->GetNpcCreditsOutsideTransactions() : std::map<std::string, int64_t>{};
        for (const auto& [cause, total] : outside) {
            const int64_t change = total - lastOutside[cause];
            explained += change;
            if (change != 0) flowTexts.push_back(Format("\"{0}\": {1}", cause, change));
        }
        lastOutside = std::move(outside);
        flowTexts.push_back(Format("\"Other\": {0}", NpcCredits() - lastCredits - explained));
        line.ReportJson("credits_flow", '{' + Strings::Join(flowTexts, ", ") + '}');
        EngineStats::CreditsFlowsByFactionType flowsByType = engine.Stats ? engine.Stats->GetNpcCreditsByFactionType() : EngineStats::CreditsFlowsByFactionType{};
        std::vector<std::string> typeTexts;
        for (const auto& [type, causes] : flowsByType) {
            std::vector<std::string> texts;
            for (const auto& [cause, total] : causes)
                if (const int64_t change = total - lastByType[type][cause]; change != 0) texts.push_back(Format("\"{0}\": {1}", cause, change));
            if (!texts.empty()) typeTexts.push_back(Format("\"{0}\": {{{1}}}", EnumName(type), Strings::Join(texts, ", ")));
        }
        lastByType = std::move(flowsByType);
        line.ReportJson("credits_flow_by_type", '{' + Strings::Join(typeTexts, ", ") + '}');
        lastFlows = std::move(flows);
        lastCredits = NpcCredits();
        line.ReportJson("ships_and_caps", '{' + Strings::Join(ships, ", ") + '}');
        line.ReportJson("ships_claimed", '{' + Strings::Join(claimed, ", ") + '}');
        line.Report("station_stock", static_cast<double>(now.stock));
        line.Report("ore_mined", static_cast<double>(now.ore - last.ore));
        line.Report("ships_built", now.ships - last.ships);
        line.Report("stations_started", now.stations - last.stations);
        line.Report("wars", now.wars - last.wars);
        line.Report("peace", observer.peace - lastPeace);
        line.Report("hostile_pairs", observer.HostilePairs());
        line.Report("trades", observer.trades - lastTrades);
        line.Report("trade_sold_value", static_cast<double>(cargo.SoldByAIValue - lastSold));
        line.Report("trade_bought_value", static_cast<double>(cargo.BoughtByAIValue - lastBought));
        line.Report("stuck_fleets", observer.stuckTally.InPeriod());
        line.Report("stuck_fleets_now", stuck);
        line.Report("watched_fleets", watched);
        line.Report("waiting_fleets", observer.WaitingFleets());
        line.Report("orders_run", static_cast<double>(OrdersRun().size()));
        line.Report("ai_types_run", static_cast<double>(AITypesRun().size()));
        line.ReportJson("orders", NamesJson(OrdersRun()));
        line.ReportJson("ai_types", NamesJson(AITypesRun()));
        std::puts(line.ToJson().c_str());
        std::fflush(stdout);
        observer.stuckTally.EndPeriod();

        last = now;
        lastPeace = observer.peace;
        lastTrades = observer.trades;
        lastSold = cargo.SoldByAIValue;
        lastBought = cargo.BoughtByAIValue;
    }

    EngineKVO& engine;
    Observer& observer;
    double periodSeconds, start = 0, nextLineAt = 0;
    std::map<int, int> controllers;  // sector id to controlling faction id, -1 for none
    int expansions = 0, conquests = 0, banditsAtStart = 0, lastPeace = 0, lastTrades = 0;
    int64_t creditsAtStart = 0, lastSold = 0, lastBought = 0, lastCredits = 0;
    std::map<FactionTransactionType, int64_t> lastFlows;
    std::map<std::string, int64_t> lastOutside;
    EngineStats::CreditsFlowsByFactionType lastByType;
    std::map<Ref<Faction>, double> spawnedAt;
    std::map<int, Ref<Unit>> ownerlessShips;     // by unit id
    std::map<std::string, int> shipsClaimed;     // by the claimer's faction type, since the last line
    std::set<FactionAIType> aiTypesRun;
    std::vector<Point> points;
    Point last{};
};

int CountUnits(EngineKVO& engine, UnitType type) {
    int count = 0;
    for (const Ref<Sector>& sector : engine.GetSectors()) count += sector->GetCountOfUnitType(type);
    return count;
}

// --list-sectors N: the N sectors with the most stations and ships, on the error stream, before the measured frames.
void ListBusiestSectors(EngineKVO& engine, int count) {
    std::vector<std::tuple<int, int, std::string>> rows;  // stations, ships, name
    for (const Ref<Sector>& sector : engine.GetSectors())
        rows.emplace_back(sector->GetCountOfUnitType(UnitType::Station), sector->GetCountOfUnitType(UnitType::Ship),
                          sector->Name);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return std::get<0>(a) + std::get<1>(a) > std::get<0>(b) + std::get<1>(b);
    });
    const Ref<Sector> active = engine.GetActiveSector();
    std::fprintf(stderr, "busiest sectors (stations, ships), the player's in %s:\n", active ? active->Name.c_str() : "-");
    for (int i = 0; i < count && i < static_cast<int>(rows.size()); ++i)
        std::fprintf(stderr, "  %-24s %3d %4d\n", std::get<2>(rows[i]).c_str(), std::get<0>(rows[i]), std::get<1>(rows[i]));
}

// --sector NAME takes the player's ship to that sector, as the god mode's move panel does, to a safe spot away from
// its gates; KeepPlayerSafe then docks it at the nearest station there, as a docked start would have it.
bool MovePlayerToSector(EngineKVO& engine, const std::string& name) {
    for (const Ref<Sector>& sector : engine.GetSectors()) {
        if (sector->Name != name) continue;
        if (const Ref<Unit> ship = engine.GetPlayerUnit()) UnitExtensions::UndockIfDocked(*ship);
        MovePlayerTestUtils::MoveLocalUnitToSectorPosition(
            *sector, SectorExtensions::GetRandomSafeDeploymentSectorPosition(*sector, 0.8f, 100));
        return true;
    }
    return false;
}

void KeepPlayerSafe(EngineKVO& engine) {
    const Ref<Unit> ship = engine.GetPlayerUnit();
    if (!ship || !ship->GetComponents() || !ship->GetSector()) return;
    Ref<Unit> nearest;
    for (const Ref<Unit>& station : ship->GetSector()->GetUnitsByType(UnitType::Station)) {
        if (!station->IsDockable()) continue;
        if (!nearest || Distance(station->GetSectorPosition(), ship->GetSectorPosition()) < Distance(nearest->GetSectorPosition(), ship->GetSectorPosition())) nearest = station;
    }
    if (nearest) ship->GetComponents()->TryDockInUnit(nearest);
    if (ship->GetDestructable()) ship->GetDestructable()->IsInvulnerable = true;
}

// What a save holds, bar the header and its time of writing.
std::string SaveDigest(std::string_view bytes) {
    char digest[9];
    const size_t sections = std::min(bytes.find("[Sectors]"), bytes.size());
    std::snprintf(digest, sizeof digest, "%08x", SaveFile::Crc32(bytes.substr(sections)));
    return digest;
}

// The steps of a save one by one, into a file of their own.
void MeasureSaveSteps(BenchmarkRun& run, EngineKVO& engine) {
    // --save-repeats N takes the model N times and reports the fastest, which a busy machine disturbs least.
    SavedGame game;
    double fastest = 1e9;
    for (int repeat = std::max(1, run.GetInt("save-repeats", 1)); repeat > 0; --repeat) {
        game = SavedGame();
        fastest = std::min(fastest, SecondsOf([&] {
            SaveGameModelExporter exporter;
            game = exporter.Export(engine);
            game.Header = SaveGameModelExporter::ExportHeader(engine, EngineIO::SaveVersion, false);
        }));
    }
    run.Report("save_model_ms", fastest * 1e3);
    BinaryWriter writer;
    run.Report("save_encode_ms", SecondsOf([&] { SaveGameWriter::Write(writer, game); }) * 1e3);
    // What was saved, bar the header and its time of writing: a change meant only to be faster leaves it alone.
    run.Report("save_digest", SaveDigest(writer.GetBytes()));
    run.Report("save_check_ms", SecondsOf([&] { SaveFile::AppendCheck(writer, "Steps.dat"); }) * 1e3);
    const Files::Path file = Files::GetDataFolder() / "Steps.dat";
    run.Report("save_write_ms", SecondsOf([&] { Files::Write(file, writer.GetBytes()); }) * 1e3);
    run.Report("save_free_ms", SecondsOf([&] { game = SavedGame(); }) * 1e3);
}

// A save stops the game for as long as it takes the world into the model (at every docking and wormhole exit), and
// is then written beside it; a load is the whole start of a scenario from its file.
void MeasureSaveAndLoad(BenchmarkRun& run, Application& application, EngineKVO& engine) {
    const double elapsedAtSave = engine.ScenarioElapsedTime;
    bool saved = false;
    const double stallStart = ThreadSeconds();
    const double stallAllStart = ProcessSeconds();
    const double stall = SecondsOf([&] {
        EngineIO::StartSaveWithValidation(engine, "Bench", false,
                                          [&](bool ended, const std::optional<std::string>&) { saved = ended; });
    });
    const double stallWork = ThreadSeconds() - stallStart;
    const double stallAllWork = ProcessSeconds() - stallAllStart;
    const double written = SecondsOf([] { EngineIO::WaitForSaves(); });
    const std::optional<std::string> path =
        saved ? std::optional(engine.GetWorld()->GetLastLoadedData()->FullSaveGamePath) : std::nullopt;
    run.Report("save_stall_ms", stall * 1e3);
    // The main thread's processor time in it: its own work, and the short spin of waiting for a pass's last items.
    run.Report("save_stall_cpu_ms", stallWork * 1e3);
    // That of every thread: the work the stop shares out, which a busy machine stretches less than the stop itself.
    // The writing thread starts only as the stop ends, so its work falls almost wholly outside it.
    run.Report("save_stall_all_cpu_ms", stallAllWork * 1e3);
    run.Report("save_ms", (stall + written) * 1e3);
    run.Report("save_bytes", path ? static_cast<double>(Files::GetSize(*path)) : 0);
    MeasureSaveSteps(run, engine);

    const auto request = std::make_shared<ScenarioLoadData>();
    request->scenarioInfo = engine.GetWorld()->scenarioInfo;
    request->FullSaveGamePath = path.value_or("");
    const double load = SecondsOf([&] {
        Port<IScenarioLoader>::Get()->TryLoadScenario(request);
        for (int i = 0; i < 60 * 120; ++i) {
            application.Step(FrameSeconds);
            const Ref<EngineKVO> loaded = EngineKVO::Instance();
            if (loaded && loaded->GetWorld() && loaded->GetWorld()->HasInitialised() && EngineKVO::LoadedAndReady() &&
                !Port<IScenarioLoader>::Get()->IsLoading())
                break;
        }
    });
    run.Report("load_ms", load * 1e3);
    run.Report("load_failed", EngineKVO::LoadFailed() ? 1 : 0);

    // The loaded world taken as the save was, before it steps: what the file brought back gives the same digest,
    // bar what the load's own frames moved. Its file lies beside the first, to be compared section by section.
    const Ref<EngineKVO> loaded = EngineKVO::Instance();
    if (EngineKVO::LoadFailed() || !loaded) return;
    SaveGameModelExporter exporter;
    SavedGame again = exporter.Export(*loaded);
    again.Header = SaveGameModelExporter::ExportHeader(*loaded, EngineIO::SaveVersion, false);
    BinaryWriter writer;
    SaveGameWriter::Write(writer, again);
    run.Report("resave_digest", SaveDigest(writer.GetBytes()));
    run.Report("load_frames_s", loaded->ScenarioElapsedTime - elapsedAtSave);
    SaveFile::AppendCheck(writer, "Reloaded.dat");
    Files::Write(Files::GetDataFolder() / "Reloaded.dat", writer.GetBytes());
}

// One measured frame and its time in seconds, apart from the frames that generate, save and load the universe, so
// that a profiler can be told to count only these: valgrind --tool=callgrind
// --toggle-collect='*StepMeasuredUniverseFrame*'. It times the frame itself, so that the compiler neither folds it
// into another function of the same body nor leaves it by a jump, either of which would hide it from the profiler.
// Besides the wall time it gives the main thread's processor time, which leaves out the time that the system gave
// the thread's core to other programs: on a machine with more work than cores the two part.
struct FrameTime {
    double Seconds = 0, ProcessorSeconds = 0;
};

double ThreadProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

[[gnu::noinline]] FrameTime StepMeasuredUniverseFrame(Application& application) {
    const double processorBefore = ThreadProcessorSeconds();
    const double seconds = SecondsOf([&] { application.Step(FrameSeconds); });
    return {seconds, ThreadProcessorSeconds() - processorBefore};
}

// The loose containers of the universe (--log-containers-every M): on the error stream every M minutes of play, the
// containers of each sector that holds any (the active sector starred), how many came and went in the active sector
// since the last line, and the active sector's containers by class, owner, age, whether they expire at all and whether
// they lie within the camera's reach, inside which a container outlives its lifetime.
class ContainerLog {
public:
    explicit ContainerLog(EngineKVO& engine) : engine(engine), lastLine(engine.ScenarioElapsedTime) {}

    // Often enough to see each container that lives for a few seconds of play.
    void Track() {
        std::set<uint32_t> now;
        if (const Ref<Sector> active = engine.GetActiveSector())
            for (const Ref<Unit>& unit : active->GetUnitsByType(UnitType::Cargo)) now.insert(unit.GetInstanceId());
        for (const uint32_t id : now) came += !seen.contains(id);
        for (const uint32_t id : seen) went += !now.contains(id);
        seen = std::move(now);
    }

    void Write(FILE* out) {
        const double now = engine.ScenarioElapsedTime;
        const Ref<Sector> active = engine.GetActiveSector();
        std::fprintf(out, "containers at %.2f h:", now / 3600);
        for (const Ref<Sector>& sector : engine.GetSectors())
            if (const size_t count = sector->GetUnitsByType(UnitType::Cargo).size(); count > 0)
                std::fprintf(out, " %s%s=%zu", sector == active ? "*" : "", sector->Name.c_str(), count);
        // Since the last line: a line every hour sums what four lines every quarter of an hour tell.
        std::fprintf(out, "; in the active sector since %.2f h %d came and %d went\n",
                     std::exchange(lastLine, now) / 3600, std::exchange(came, 0), std::exchange(went, 0));
        if (!active) return;
        const float reach = GameSettings::Current().ExpireCargoInActiveSceneDistanceFromCamera;
        std::map<std::string, int> kinds;
        for (const Ref<Unit>& unit : active->GetUnitsByType(UnitType::Cargo)) {
            const Ref<Cargo> cargo = unit->CargoComponent;
            if (!cargo) continue;
            const double age = now - cargo->GetSpawnTime();
            const Ref<Faction> owner = unit->GetFaction();
            ++kinds[Format("{0} of {1} ({2}), {3}, {4}, {5}", cargo->GetCargoClass() ? cargo->GetCargoClass()->ClassName : "nothing",
                           owner ? owner->GetShortNameElseLong() : "nobody", owner ? EnumName(owner->factionType) : "-",
                           age < 600 ? "under 10 min old" : age < 1800 ? "under 30 min old" : age < 3600 ? "under 1 h old" : "older",
                           cargo->Expires ? "expires" : "never expires", unit->IsNearCamera(reach) ? "near the camera" : "away from it")];
        }
        for (const auto& [kind, count] : kinds) std::fprintf(out, "  %4d %s\n", count, kind.c_str());
    }

private:
    EngineKVO& engine;
    std::set<uint32_t> seen;
    int came = 0, went = 0;
    double lastLine;  // seconds of play
};

// What the factions' attack modules remember of the hostiles their ships reported: with --log-hostiles M, a line for
// each faction type every M minutes of play, and one for each empire. A list is full at fifty ids; "full of the gone"
// is a full list none of whose units is still alive, which can never take a new one.
class HostileListWatch {
public:
    explicit HostileListWatch(EngineKVO& engine) : engine(engine) {
        engine.UnitKilled.Subscribe(*subscriber, [this](EngineKVO&, Unit& unit, Ref<Sector>, Ref<Unit>, Ref<Faction> by) {
            if (unit.GetUnitType() != UnitType::Ship && unit.GetUnitType() != UnitType::Station) return;
            const Ref<Faction> victim = unit.GetFaction();
            ++kills[{victim ? EnumName(victim->factionType) : "nobody", by ? EnumName(by->factionType) : "nobody",
                     unit.GetUnitType() == UnitType::Station}];
            if (victim && victim->factionType == FactionType::Empire)
                ++empireLosses[victim->UniqueId][by ? (by->factionType == FactionType::Empire ? by->Name : EnumName(by->factionType)) : "nobody"];
        });
    }

    void Write(FILE* out) {
        const double now = engine.ScenarioElapsedTime;
        struct Tally {
            int factions = 0, full = 0, fullOfGone = 0, noneValid = 0, ids = 0, alive = 0, valid = 0, best = 0;
            int staleBest = 0, staleBestWithValid = 0, warFleets = 0, attacking = 0;
        };
        std::map<std::string, Tally> byType;
        std::vector<std::string> empires;
        for (const Ref<Faction>& faction : engine.GetFactions()) {
            const Ref<FactionAIBase> ai = faction->GetFactionAI();
            const FactionAIAttackModule* module = ai ? ai->GetAttackModule() : nullptr;
            if (!module) continue;
            int alive = 0, valid = 0;
            for (const int id : module->GetRememberedHostiles()) {
                const Ref<Unit> unit = engine.GetUnitByid(id);
                alive += IsAlive(unit);
                valid += module->IsUnitValidAttackTarget(unit);
            }
            const int ids = static_cast<int>(module->GetRememberedHostiles().size());
            const bool full = ids >= 50, fullOfGone = full && alive == 0;
            if (fullOfGone) fullOfGoneSince.try_emplace(faction->UniqueId, now);
            int warFleets = 0, attacking = 0;
            for (const Ref<Fleet>& fleet : faction->GetFleets()) {
                if (!fleet || fleet->FleetStrategy != FactionStrategy::War) continue;
                ++warFleets;
                const Ref<ActiveFleetOrder> order = fleet->GetActiveOrder();
                const Ref<FleetOrder> fleetOrder = order ? order->GetFleetOrder() : Ref<FleetOrder>();
                attacking += fleetOrder && fleetOrder->GetOrderType() == FleetOrderType::AttackTarget;
            }
            Tally& tally = byType[EnumName(faction->factionType)];
            ++tally.factions;
            tally.full += full;
            tally.fullOfGone += fullOfGone;
            tally.noneValid += valid == 0;
            tally.ids += ids;
            tally.alive += alive;
            tally.valid += valid;
            const Ref<Unit> best = module->GetBestAttackTarget();
            const bool staleBest = best && !module->IsUnitValidAttackTarget(best);
            tally.best += static_cast<bool>(best);
            tally.staleBest += staleBest;
            tally.staleBestWithValid += staleBest && valid > 0;
            tally.warFleets += warFleets;
            tally.attacking += attacking;
            if (faction->factionType == FactionType::Empire) {
                // The realms it is hostile to, and whom it lost its ships and stations to since the last line.
                std::string enemies, losses;
                for (const Ref<Faction>& other : engine.GetFactions())
                    if (other->factionType == FactionType::Empire && other != faction && faction->IsHostileTo(other))
                        enemies += (enemies.empty() ? "" : ", ") + other->Name;
                for (const auto& [by, n] : std::exchange(empireLosses[faction->UniqueId], {}))
                    losses += Format("{0}{1} {2}", losses.empty() ? "" : ", ", by, n);
                const auto since = fullOfGoneSince.find(faction->UniqueId);
                empires.push_back(Format("  {0}: {1} ships, {2} sectors, {3} Cr; ids {4}, alive {5}, valid {6}{7}{12}; war fleets {8}, attacking {9}; hostile to realms: {10}; lost to: {11}",
                                         faction->Name, faction->GetCountOfUnitType(UnitType::Ship), faction->GetControlledSectorCount(),
                                         faction->GetCredits(), ids, alive, valid,
                                         since != fullOfGoneSince.end() ? Format(", full of the gone since {0} h", since->second / 3600) : std::string(),
                                         warFleets, attacking, enemies.empty() ? "none" : enemies, losses.empty() ? "nothing" : losses,
                                         staleBest ? Format(", best target no longer valid ({0} of {1})", best->GetUnitClass() ? best->GetUnitClass()->GetClassName(true) : std::string("?"), best->GetFaction() ? best->GetFaction()->GetLongNameElseShort() : "nobody") : std::string()));
            }
        }
        const EngineDebugInfo& counters = DebugCounters();
        std::fprintf(out, "hostiles at %.2f h: attacks launched since the last line: empires %d, bandits %d, others %d\n", now / 3600,
                     counters.NumTimesEmpireLaunchedAttacks - lastEmpireAttacks, counters.NumTimesBanditsLaunchedAttacks - lastBanditAttacks,
                     counters.NumTimesOtherFactionLaunchedAttacks - lastOtherAttacks);
        lastEmpireAttacks = counters.NumTimesEmpireLaunchedAttacks;
        lastBanditAttacks = counters.NumTimesBanditsLaunchedAttacks;
        lastOtherAttacks = counters.NumTimesOtherFactionLaunchedAttacks;
        for (const auto& [type, t] : byType)
            std::fprintf(out, "  %s: %d factions, %d full, %d full of the gone, %d with no valid id; ids %d, alive %d, valid %d; %d with a best target, %d of them no longer valid, %d of those with a valid id; war fleets %d, attacking %d\n",
                         type.c_str(), t.factions, t.full, t.fullOfGone, t.noneValid, t.ids, t.alive, t.valid, t.best, t.staleBest, t.staleBestWithValid, t.warFleets, t.attacking);
        for (const std::string& line : empires) std::fprintf(out, "%s\n", line.c_str());
        std::map<std::string, std::string> killedBy;
        for (const auto& [key, n] : kills) {
            const auto& [victim, killer, station] = key;
            killedBy[victim] += Format(" {0}{1} {2}", killer, station ? " (stations)" : "", n);
        }
        for (const auto& [victim, by] : killedBy) std::fprintf(out, "  %s lost since the last line to:%s\n", victim.c_str(), by.c_str());
        kills.clear();
    }

private:
    EngineKVO& engine;
    Ref<SceneObject> subscriber = SceneObject::Create("Hostile list watch");
    std::map<std::tuple<std::string, std::string, bool>, int> kills;  // victim's type, killer's type, a station
    std::map<int, double> fullOfGoneSince;
    std::map<int, std::map<std::string, int>> empireLosses;  // by realm: the killer, a realm by name, others by type
    int lastEmpireAttacks = 0, lastBanditAttacks = 0, lastOtherAttacks = 0;
};

// What each realm's ship builder waits on: with --log-builders M, a block on the error stream every M minutes of play.
// For each realm its ships, sectors and credits (and how far they stand above its reserve), its home sector, the
// shipyards in its build sectors that are open to it and how many classes they sell that it may buy, and its pending
// order: the class, the yard, the price, how old it is and whether its credits cover it. At the end of the run, how
// many samples each realm held sectors with no ships, and in how many of those its order was beyond its credits.
class RealmBuilderLog {
public:
    explicit RealmBuilderLog(EngineKVO& engine) : engine(engine) {}

    void Write(FILE* out) {
        std::fprintf(out, "builders at %.2f h:\n", engine.ScenarioElapsedTime / 3600);
        for (const Ref<Faction>& faction : engine.GetFactions()) {
            if (faction->factionType != FactionType::Empire) continue;
            const Ref<FactionAIBase> ai = faction->GetFactionAI();
            const FactionShipBuilder* builder = ai ? ai->FindShipBuilder() : nullptr;
            const int ships = faction->GetCountOfUnitType(UnitType::Ship);
            const int sectors = faction->GetControlledSectorCount();
            const int above = faction->GetCreditsAboveReserve();
            Tally& tally = tallies[faction->Name];
            tally.holding += sectors > 0;
            tally.shipless += sectors > 0 && ships == 0;

            int yards = 0, classes = 0, dearest = 0;
            if (builder) {
                std::vector<Ref<Sector>> buildSectors;
                builder->GetShipBuildSectorsNonAlloc(buildSectors);
                for (const Ref<Sector>& sector : buildSectors) {
                    if (!sector) continue;
                    for (const Ref<Unit>& station : sector->GetUnitsByType(UnitType::Station)) {
                        if (!station->GetShipTrader() || !FactionShipBuilder::IsValidBuildLocation(station) ||
                            !faction->Intel->IsUnitDiscoveredOrOwned(station) || !builder->IsValidBuildLocationForOurFaction(*station))
                            continue;
                        ++yards;
                        for (const UnitShipTraderItem& item : station->GetShipTrader()->GetShipItems()) {
                            if (!item.unitClass || !ai->GetCachedBuildableUnitClasses().contains(item.unitClass->UniqueID)) continue;
                            ++classes;
                            dearest = std::max(dearest, builder->GetCreditsCostOfUnit(station->GetFaction(), *item.unitClass));
                        }
                    }
                }
            }
            std::string order = "no order";
            if (const auto& pending = builder ? builder->GetNextBuildOrder() : std::nullopt; pending && pending->unitClass) {
                const Ref<Unit> yard = pending->ShipyardUnit;
                const bool beyond = pending->CreditsCost > above;
                tally.beyond += sectors > 0 && beyond;
                tally.shiplessBeyond += sectors > 0 && ships == 0 && beyond;
                order = Format("order {0} at {1} {2} in {3} for {4} Cr, {5} s old, {6}", pending->unitClass->GetClassAndSeriesName(),
                               yard && yard->GetUnitClass() ? yard->GetUnitClass()->GetClassName(true) : std::string("a yard"),
                               yard ? yard->GetUniqueId() : 0, yard && yard->GetSector() ? yard->GetSector()->Name : std::string("nowhere"),
                               pending->CreditsCost, RoundToInt(engine.ScenarioElapsedTime - pending->CreationTime),
                               beyond ? Format("{0} Cr short", pending->CreditsCost - above) : std::string("within its credits"));
            }
            const Ref<Sector> home = faction->GetHomeSector();
            std::fprintf(out, "  %s: %d ships, %d sectors, %d Cr, %d above its reserve; home %s%s; shipyards open to it in reach %d, selling %d classes it may buy (the dearest %d Cr); %s\n",
                         faction->Name.c_str(), ships, sectors, faction->GetCredits(), above, home ? home->Name.c_str() : "none",
                         home && home->GetControllingFaction() != faction ? " (not held)" : "", yards, classes, dearest, order.c_str());
        }
    }

    void Summary(FILE* out) const {
        for (const auto& [name, tally] : tallies)
            std::fprintf(out, "builders, %s: %d samples holding sectors, %d of them with an order beyond its credits; %d with no ships, %d of those with the order beyond its credits\n",
                         name.c_str(), tally.holding, tally.beyond, tally.shipless, tally.shiplessBeyond);
    }

private:
    struct Tally {
        int holding = 0, beyond = 0, shipless = 0, shiplessBeyond = 0;
    };
    EngineKVO& engine;
    std::map<std::string, Tally> tallies;
};

// Where the realms' ships come from and where they go: with --log-realm-ships M, a block on the error stream every M
// minutes of play. Ships new to a realm since the last sample count as bought (by realm, class and series, the holder
// of the sector they appeared in, and the strategy of the first fleet they fly in); ships killed, by realm, killer,
// the strategy and order of their fleet at the last sample, the first order of their life, the size of their fleet,
// where, how old and by what class; the attacks its war fleets began (by target and fleet size); the mean number
// alive by strategy and by order; and what stands now in the sector where most of them died. A ship that leaves a
// realm unkilled counts as vanished. Samples are once a second of the benchmark's clock.
class RealmShipLedger {
public:
    explicit RealmShipLedger(EngineKVO& engine, FactionType watched = FactionType::Empire)
        : engine(engine), watched(watched) {
        engine.UnitKilled.Subscribe(
            *subscriber, [this](EngineKVO&, Unit& unit, Ref<Sector> sector, Ref<Unit> killer, Ref<Faction> by) {
                OnKilled(unit, sector ? sector : unit.GetSector(), killer, by);
            });
    }

    void Sample() {
        std::set<int> present;
        for (const Ref<Faction>& faction : engine.GetFactions()) {
            if (faction->factionType != watched) continue;
            for (const Ref<Unit>& ship : faction->GetUnitsByType(UnitType::Ship)) {
                present.insert(ship->GetUniqueId());
                SampleShip(*faction, *ship);
            }
        }
        for (auto it = ships.begin(); it != ships.end();) {
            if (present.contains(it->first)) {
                ++it;
                continue;
            }
            if (!killed.contains(it->first)) ++period.vanished[it->second.realm];
            killed.erase(it->first);
            it = ships.erase(it);
        }
        ++samples;
        ++samplesInPeriod;
    }

    void Write(FILE* out) {
        Period& p = period;
        int bought = 0, lost = 0;
        for (const auto& [realm, n] : p.bought) bought += n;
        for (const auto& [realm, n] : p.lost) lost += n;
        std::fprintf(out,
                     "%s ships at %.2f h: bought %d (%.1f M at sale cost), lost %d (%d in the active sector), mean "
                     "age at death %.2f h\n",
                     watched == FactionType::Empire ? "realm" : EnumName(watched).c_str(),
                     engine.ScenarioElapsedTime / 3600, bought, p.boughtSaleCost / 1e6, lost, p.lostInActiveSector,
                     p.agesAtDeath > 0 ? p.ageAtDeathSum / p.agesAtDeath / 3600 : 0.0);
        const auto line = [out](const char* name, const std::map<std::string, int>& counts, int top = 12) {
            std::fprintf(out, "  %s: %s\n", name, MostFirst(counts, top).c_str());
        };
        line("bought by realm", p.bought);
        line("bought class", p.boughtClass);
        line("bought where", p.boughtWhere);
        line("bought strategy", p.boughtStrategy);
        line("bought k-Cr by strategy", p.boughtCostByStrategy);
        line("lost by realm", p.lost);
        line("lost to", p.lostTo);
        line("lost class", p.lostClass);
        line("lost k-Cr by strategy", p.lostCostByStrategy);
        line("lost strategy/order", p.lostStrategyAndOrder, 14);
        line("lost strategy/first order of its life", p.lostFirstOrder, 10);
        line("lost fleet size", p.lostFleetSize);
        line("lost where", p.lostWhere);
        line("lost age", p.lostAge);
        line("war ships' age at death", p.warShipAgeAtDeath);
        line("lost sectors", p.lostSectors, 8);
        line("killer classes", p.killerClasses, 8);
        line("vanished", p.vanished);
        line("attacks by target", p.attackTargets);
        line("attacks by fleet size", p.attackFleetSizes);
        const double samplesHere = std::max(1, samplesInPeriod);
        for (auto* means : {&p.aliveByStrategy, &p.aliveByOrder})
            for (auto& [key, n] : *means) n = RoundToInt(n / samplesHere);
        line("mean alive by strategy", p.aliveByStrategy);
        line("mean alive by order", p.aliveByOrder);
        WriteDeadliestSector(out);
        period = {};
        samplesInPeriod = 0;
    }

private:
    struct Ship {
        double firstSeen = 0;
        std::string realm, unitClass, strategy, order, firstOrder;
        int saleCost = 0, fleetSize = 0;
        bool strategyCounted = false;
    };
    struct Period {
        std::map<std::string, int> bought, boughtClass, boughtWhere, boughtStrategy, boughtCostByStrategy;
        std::map<std::string, int> lost, lostTo, lostClass, lostCostByStrategy, lostStrategyAndOrder, lostFirstOrder;
        std::map<std::string, int> lostFleetSize, lostWhere, lostAge, warShipAgeAtDeath, lostSectors, killerClasses;
        std::map<std::string, int> vanished, attackTargets, attackFleetSizes, aliveByStrategy, aliveByOrder;
        std::map<int, int> lostBySectorId;
        double boughtSaleCost = 0, ageAtDeathSum = 0;
        int agesAtDeath = 0, lostInActiveSector = 0;
    };

    static std::string MostFirst(const std::map<std::string, int>& counts, int top) {
        std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
        std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return a.second > b.second; });
        std::string text;
        for (int i = 0; i < std::ssize(sorted) && i < top; ++i)
            text += Format("{0}{1} {2}", text.empty() ? "" : ", ", sorted[i].first, sorted[i].second);
        return text.empty() ? "-" : text;
    }

    static std::string FactionName(const Ref<Faction>& faction) {
        if (!faction) return "nobody";
        return faction->factionType == FactionType::Empire ? faction->Name : EnumName(faction->factionType);
    }

    static std::string ClassName(const Unit& unit) {
        return unit.GetUnitClass() ? unit.GetUnitClass()->GetClassAndSeriesName(false) : "?";
    }

    static std::string SizeBand(int ships) { return ships <= 1 ? "1" : ships <= 3 ? "2-3" : ships <= 6 ? "4-6" : "7+"; }

    static std::string AgeBand(double seconds) {
        return seconds < 600 ? "<10m" : seconds < 3600 ? "<1h" : seconds < 4 * 3600 ? "<4h" : "4h+";
    }

    // The holder of a sector as seen by a realm: its own, a realm it is or is not hostile to, another kind, or free.
    static std::string Holder(const Faction& realm, const Sector& sector) {
        const Ref<Faction> holder = sector.GetControllingFaction();
        if (!holder) return "free";
        if (&*holder == &realm) return "own";
        if (holder->factionType == FactionType::Empire)
            return realm.IsHostileTo(holder) ? "hostile realm" : "other realm";
        return "other " + EnumName(holder->factionType);
    }

    void SampleShip(Faction& realm, Unit& unit) {
        const auto [entry, added] = ships.try_emplace(unit.GetUniqueId(), Ship{engine.ScenarioElapsedTime});
        Ship& ship = entry->second;
        if (added) {
            ship.realm = realm.Name;
            ship.unitClass = ClassName(unit);
            ship.saleCost = unit.GetUnitClass() ? unit.GetUnitClass()->SaleCost : 0;
            // The universe's first ships are not bought.
            ship.strategyCounted = samples == 0;
            if (samples > 0) {
                ++period.bought[realm.Name];
                ++period.boughtClass[ship.unitClass];
                period.boughtSaleCost += ship.saleCost;
                if (const Ref<Sector> sector = unit.GetSector()) ++period.boughtWhere[Holder(realm, *sector)];
            }
        }
        const Ref<Fleet> fleet = UnitExtensions::GetFleet(unit);
        const Ref<ActiveFleetOrder> running = fleet ? fleet->GetActiveOrder() : Ref<ActiveFleetOrder>();
        const Ref<FleetOrder> order = running ? running->GetFleetOrder() : Ref<FleetOrder>();
        ship.fleetSize = fleet ? static_cast<int>(fleet->GetShips().size()) : 0;
        ship.strategy = fleet ? EnumName(fleet->FleetStrategy) : "no fleet";
        ship.order = order ? EnumName(order->GetOrderType()) : fleet ? "idle" : "no fleet";
        if (ship.firstOrder.empty() && order) ship.firstOrder = ship.order;
        if (!ship.strategyCounted && fleet && fleet->FleetStrategy != FactionStrategy::Unspecified) {
            ++period.boughtStrategy[ship.strategy];
            period.boughtCostByStrategy[ship.strategy] += ship.saleCost / 1000;
            ship.strategyCounted = true;
        }
        ++period.aliveByStrategy[ship.strategy];
        ++period.aliveByOrder[ship.order];
        const auto* attack = order ? dynamic_cast<const AttackTargetOrder*>(&*order) : nullptr;
        if (attack && attacksSeen.insert(running).second) CountAttack(realm, *fleet, *attack);
    }

    void CountAttack(Faction& realm, Fleet& fleet, const AttackTargetOrder& order) {
        std::string target = "?";
        if (const Ref<Unit> unit = order.TargetUnit) {
            const Ref<Faction> owner = unit->GetFaction();
            const Ref<Sector> sector = unit->GetSector();
            const Ref<Faction> holder = sector ? sector->GetControllingFaction() : Ref<Faction>();
            const std::string where = !holder              ? "free"
                                      : holder == owner    ? "its own"
                                      : &*holder == &realm ? "ours"
                                                           : "another's";
            target = Format(
                "{0} of {1} in {2}", unit->GetUnitType() == UnitType::Station ? "station" : "ship",
                owner && owner->factionType == FactionType::Empire ? std::string("realm") : FactionName(owner), where);
        }
        ++period.attackTargets[target];
        ++period.attackFleetSizes[SizeBand(static_cast<int>(fleet.GetShips().size()))];
    }

    void OnKilled(Unit& unit, Ref<Sector> sector, Ref<Unit> killer, Ref<Faction> by) {
        const Ref<Faction> realm = unit.GetFaction();
        if (unit.GetUnitType() != UnitType::Ship || !realm || realm->factionType != watched) return;
        killed.insert(unit.GetUniqueId());
        Period& p = period;
        ++p.lost[realm->Name];
        ++p.lostTo[FactionName(by)];
        if (killer) ++p.killerClasses[ClassName(*killer)];
        if (const auto found = ships.find(unit.GetUniqueId()); found != ships.end()) {
            const Ship& ship = found->second;
            const double age = engine.ScenarioElapsedTime - ship.firstSeen;
            ++p.lostClass[ship.unitClass];
            p.lostCostByStrategy[ship.strategy] += ship.saleCost / 1000;
            ++p.lostStrategyAndOrder[ship.strategy + "/" + ship.order];
            ++p.lostFirstOrder[ship.strategy + "/" + ship.firstOrder];
            ++p.lostFleetSize[SizeBand(ship.fleetSize)];
            ++p.lostAge[AgeBand(age)];
            if (ship.strategy == EnumName(FactionStrategy::War)) ++p.warShipAgeAtDeath[AgeBand(age)];
            p.ageAtDeathSum += age;
            ++p.agesAtDeath;
        }
        if (!sector) return;
        ++p.lostWhere[Holder(*realm, *sector)];
        const Ref<Faction> holder = sector->GetControllingFaction();
        ++p.lostSectors[sector->Name + " (" + (holder ? holder->Name : std::string("free")) + ")"];
        ++p.lostBySectorId[sector->UniqueId];
        p.lostInActiveSector += sector->IsActive();
    }

    // Who and what stands now in the sector where most realm ships died since the last block.
    void WriteDeadliestSector(FILE* out) const {
        int deadliest = -1, most = 0;
        for (const auto& [id, n] : period.lostBySectorId)
            if (n > most) std::tie(deadliest, most) = std::pair(id, n);
        const Ref<Sector> sector = deadliest >= 0 ? engine.GetSectorById(deadliest) : Ref<Sector>();
        if (!sector) return;
        std::map<std::string, int> shipsThere, stationsThere;
        for (const Ref<Unit>& unit : sector->GetUnitsByType(UnitType::Ship)) {
            const Ref<Fleet> fleet = UnitExtensions::GetFleet(*unit);
            const Ref<ActiveFleetOrder> running = fleet ? fleet->GetActiveOrder() : Ref<ActiveFleetOrder>();
            const Ref<FleetOrder> order = running ? running->GetFleetOrder() : Ref<FleetOrder>();
            ++shipsThere[Format("{0} {1} {2}", FactionName(unit->GetFaction()), ClassName(*unit),
                                order ? EnumName(order->GetOrderType()) : std::string("idle"))];
        }
        for (const Ref<Unit>& unit : sector->GetUnitsByType(UnitType::Station))
            ++stationsThere[FactionName(unit->GetFaction()) + " " + ClassName(*unit)];
        const Ref<Faction> holder = sector->GetControllingFaction();
        std::fprintf(out, "  now in %s (%s, %d lost there): ships %s; stations %s\n", sector->Name.c_str(),
                     holder ? holder->Name.c_str() : "free", most, MostFirst(shipsThere, 16).c_str(),
                     MostFirst(stationsThere, 10).c_str());
    }

    friend class RockLog;
    EngineKVO& engine;
    FactionType watched;
    Ref<SceneObject> subscriber = SceneObject::Create("Realm ship ledger");
    std::map<int, Ship> ships;  // by unit id
    std::set<int> killed;       // since their last sample
    std::set<Ref<ActiveFleetOrder>> attacksSeen;
    Period period;
    int samples = 0, samplesInPeriod = 0;
};

// What is left to mine, and what the miners do: every M minutes of play, the rocks of the universe (new since the last
// block, gone, their ore still in them), the sectors with most ore, and the ships of the miners by what they do.
class RockLog {
public:
    explicit RockLog(EngineKVO& engine) : engine(engine) {}

    void Write(FILE* out) {
        std::set<int> now;
        int64_t ore = 0;
        int undrawn = 0, empty = 0, clusters = 0, sectorsWithRocks = 0, sectorsWithClusters = 0;
        std::map<std::string, int> oreBySector;
        for (const Ref<Sector>& sector : engine.GetSectors()) {
            const auto& rocks = sector->GetUnitsByType(UnitType::Asteroid);
            const int fields = static_cast<int>(sector->GetUnitsByType(UnitType::AsteroidCluster).size());
            clusters += fields;
            sectorsWithClusters += fields > 0;
            sectorsWithRocks += !rocks.empty();
            int64_t here = 0;
            for (const Ref<Unit>& unit : rocks) {
                now.insert(unit->GetUniqueId());
                const Ref<Asteroid> asteroid = unit->GetObject().GetComponent<Asteroid>();
                if (!asteroid || asteroid->RemainingYield < 0) ++undrawn;
                else {
                    here += asteroid->RemainingYield;
                    empty += asteroid->RemainingYield == 0;
                }
            }
            ore += here;
            if (fields > 0)
                oreBySector[Format("{0} ({1} rocks/{2} fields)", sector->Name, rocks.size(), fields)] =
                    static_cast<int>(here / 1000);
        }
        int added = 0, gone = 0;
        for (const int id : now) added += !rocks.contains(id);
        for (const int id : rocks) gone += !now.contains(id);
        std::map<std::string, int> minersByOrder;
        int minerFactions = 0;
        for (const Ref<Faction>& faction : engine.GetFactions()) {
            if (faction->factionType != FactionType::Miner) continue;
            ++minerFactions;
            for (const Ref<Unit>& ship : faction->GetUnitsByType(UnitType::Ship)) {
                const Ref<Fleet> fleet = UnitExtensions::GetFleet(*ship);
                const Ref<ActiveFleetOrder> running = fleet ? fleet->GetActiveOrder() : Ref<ActiveFleetOrder>();
                const Ref<FleetOrder> order = running ? running->GetFleetOrder() : Ref<FleetOrder>();
                const std::string what = order ? EnumName(order->GetOrderType()) + "/" + EnumName(fleet->GetCurState())
                                               : fleet ? std::string("idle") : std::string("no fleet");
                ++minersByOrder[what];
            }
        }
        std::fprintf(out,
                     "rocks at %.2f h: %zu rocks (%d new, %d gone since the last block), %d not yet drawn, %d empty, "
                     "%.1f k ore in the drawn; %d fields in %d sectors, rocks in %d\n",
                     engine.ScenarioElapsedTime / 3600, now.size(), added, gone, undrawn, empty, ore / 1e3, clusters,
                     sectorsWithClusters, sectorsWithRocks);
        std::fprintf(out, "  k ore by sector: %s\n", RealmShipLedger::MostFirst(oreBySector, 40).c_str());
        std::fprintf(out, "  %d miner factions; their ships by order/state: %s\n", minerFactions,
                     RealmShipLedger::MostFirst(minersByOrder, 16).c_str());
        rocks = std::move(now);
    }

private:
    EngineKVO& engine;
    std::set<int> rocks;
};

void MeasureUniverse(BenchmarkRun& run) {
    const int sectors = run.GetInt("sectors", 32);
    const int seed = run.GetInt("seed", 1);
    const int minutes = run.GetInt("minutes", 10);
    const int timeScale = run.GetInt("time-scale", 1);
    SideBySide sideBySide(run.GetText("side-by-side", ""), run.GetInt("runs", 2));

    // --data DIR keeps the universe's files in DIR, its last save among them, for a game to load as a player's:
    // veltrane-drive --window --data DIR. Without it they go with a folder of their own at the end.
    const std::string keptData = run.GetText("data", "");
    std::optional<TemporaryFolder> freshData;
    if (keptData.empty()) freshData.emplace();
    else if (!Files::FolderExists(keptData)) Files::CreateFolder(keptData);
    Files::SetDataFolder(keptData.empty() ? freshData->GetPath().string() : keptData);
    Screen::SetSize(1280, 720);
    Application application;
    Instantiate(*Content::Require<SceneObject>("Prefabs/Application/GameController"));
    for (int i = 0; i < 600 && !(UIController::Instance() && UIController::Instance()->HasLoaded()); ++i) application.Step(FrameSeconds);

    const auto universe = std::make_shared<UniverseScenarioData>();
    universe->scenarioInfo = GameController::Instance()->SandboxScenarioInfo;
    universe->CustomSeed = seed;
    // --role starts the player as a new game's role screen would, by the name of its file: --role Newcomer.
    if (const std::string role = run.GetText("role", ""); !role.empty())
        universe->GameTypeInfo = Content::Require<UniverseGameTypeInfo>("Prefabs/WorldData/GameTypes/" + role);
    universe->SeedSettings = Content::DefineTemplate("Bench/Seed", Format("from: Prefabs/Settings/WorldSeed\nWorldGeneratorSettings: {{MinNumScenes: {0}, MaxNumScenes: {0}}}", sectors))
                                ->GetComponent<WorldSeedSettings>();
    // --load FILE goes on from a sandbox's save instead, as Load Game does: the world of a long run kept by --data.
    std::shared_ptr<ScenarioLoadData> request = universe;
    if (const std::string saved = run.GetText("load", ""); !saved.empty()) {
        request = std::make_shared<ScenarioLoadData>();
        request->scenarioInfo = universe->scenarioInfo;
        request->FullSaveGamePath = saved;
    }
    const double generate = SecondsOf([&] {
        Port<IScenarioLoader>::Get()->TryLoadScenario(request);
        for (int i = 0; i < 60 * 120; ++i) {
            application.Step(FrameSeconds);
            const Ref<EngineKVO> engine = EngineKVO::Instance();
            if (engine && engine->GetWorld() && engine->GetWorld()->HasInitialised() && EngineKVO::LoadedAndReady() &&
                engine->GetWorld()->scenarioInfo == GameController::Instance()->SandboxScenarioInfo) break;
        }
    });
    if (EngineKVO::LoadFailed() || !EngineKVO::Instance() || !EngineKVO::Instance()->GetWorld()) {
        run.Report("load_failed", 1);
        return;
    }
    EngineKVO& engine = *EngineKVO::Instance();
    // A loaded game opens on its cinematic, whose end sets the clock to normal speed: it is played out first, as the
    // player waits for it, or a loaded run would go on at time scale 1 whatever --time-scale says.
    if (request != universe)
        for (int i = 0; i < 60 * 600 && GameView::Instance() && GameView::Instance()->IsCinematicShown(); ++i)
            application.Step(FrameSeconds);
    engine.GetWorld()->SetObjectiveState(ScenarioState::Playing);
    if (const int listed = run.GetInt("list-sectors", 0); listed > 0) ListBusiestSectors(engine, listed);
    if (const std::string sector = run.GetText("sector", ""); !sector.empty() && !MovePlayerToSector(engine, sector)) {
        std::fprintf(stderr, "no sector named %s\n", sector.c_str());
        run.Report("load_failed", 1);
        return;
    }
    KeepPlayerSafe(engine);

    run.Report("sectors", static_cast<double>(engine.GetSectors().size()));
    run.Report("factions", static_cast<double>(engine.GetFactions().size()));
    run.Report("ships", CountUnits(engine, UnitType::Ship));
    run.Report("stations", CountUnits(engine, UnitType::Station));
    run.Report("generate_s", generate);

    Observer observer(engine);
    observer.stuckSeconds = 60.0 * run.GetInt("stuck-minutes", 10);
    Series series(engine, observer, 60.0 * run.GetInt("series", 0));
    std::optional<BanditWatch> bandits;
    if (run.GetInt("log-bandits", 0) > 0) bandits.emplace(engine, observer);
    const int errorsBefore = Log::GetErrorCount();
    Time::SetScale(static_cast<float>(timeScale));
    std::vector<double> frames;
    double processorMs = 0;
    // --hours counts play time, --minutes real time.
    const int hours = run.GetInt("hours", 0);
    const int frameCount = run.GetInt("frames", hours > 0 ? hours * 60 * 60 * 60 / timeScale : minutes * 60 * 60);
    frames.reserve(frameCount);
    const double logStuckEvery = 60.0 * run.GetInt("log-stuck-every", 0);
    const double logContainersEvery = 60.0 * run.GetInt("log-containers-every", 0);
    double nextContainersLog = engine.ScenarioElapsedTime + logContainersEvery;
    ContainerLog containers(engine);
    const double logHostilesEvery = 60.0 * run.GetInt("log-hostiles", 0);
    double nextHostilesLog = engine.ScenarioElapsedTime + logHostilesEvery;
    std::optional<HostileListWatch> hostileLists;
    if (logHostilesEvery > 0) hostileLists.emplace(engine);
    const double logRealmsEvery = 60.0 * run.GetInt("log-realm-ships", 0);
    double nextRealmsLog = engine.ScenarioElapsedTime + logRealmsEvery;
    std::optional<RealmShipLedger> realmLedger;
    // --ledger-type KIND keeps the same ledger of the ships of another kind of faction: --ledger-type Miner.
    const std::string ledgerName = run.GetText("ledger-type", "Empire");
    const std::optional<FactionType> ledgerType = ParseEnum<FactionType>(ledgerName);
    if (!ledgerType) throw std::invalid_argument(Format("--ledger-type takes a kind of faction, not {0}", ledgerName));
    if (logRealmsEvery > 0) realmLedger.emplace(engine, *ledgerType);
    const double logBuildersEvery = 60.0 * run.GetInt("log-builders", 0);
    double nextBuildersLog = engine.ScenarioElapsedTime + logBuildersEvery;
    RealmBuilderLog builderLog(engine);
    const double logRocksEvery = 60.0 * run.GetInt("log-rocks", 0);
    double nextRocksLog = engine.ScenarioElapsedTime + logRocksEvery;
    RockLog rockLog(engine);
    std::shared_ptr<CrashTally> crashes;
    if (run.GetInt("log-crashes", 0) > 0) {
        crashes = std::make_shared<CrashTally>();
        crashes->toLog = run.GetInt("log-crashes", 0);
    }
    double nextStuckLog = engine.ScenarioElapsedTime + logStuckEvery;
    // --log-spells S tells of each fleet of the active sector that keeps one state under one order, and each ship
    // there that its fleet sends somewhere standing still, for more than S seconds of play.
    std::optional<SpellWatch> spells;
    if (run.GetInt("log-spells", 0) > 0) spells.emplace(engine, run.GetInt("log-spells", 0), stderr);
    // The lines that have come due: at each sample, and once more at the end of the run. The loop's last sample falls
    // up to 59 frames short of the end, so without that last look a run of three hours logged every fifteen minutes
    // would end on its 2.75 h lines; the end may lie a hair short of a line's time, hence the second's slack of the
    // series' lines.
    const auto writeDueLogs = [&](double slack) {
        const double now = engine.ScenarioElapsedTime + slack;
        // --log-stuck-every M lists the stuck fleets on the error stream every M minutes of play as well.
        if (logStuckEvery > 0 && now >= nextStuckLog) {
            std::fprintf(stderr, "stuck fleets at %.2f h:\n", engine.ScenarioElapsedTime / 3600);
            observer.LogStuckFleets(run.GetInt("log-stuck", 20), stderr);
            nextStuckLog += logStuckEvery;
        }
        if (logHostilesEvery > 0 && now >= nextHostilesLog) {
            hostileLists->Write(stderr);
            nextHostilesLog += logHostilesEvery;
        }
        if (logContainersEvery > 0 && now >= nextContainersLog) {
            containers.Write(stderr);
            nextContainersLog += logContainersEvery;
        }
        if (logRocksEvery > 0 && now >= nextRocksLog) {
            rockLog.Write(stderr);
            nextRocksLog += logRocksEvery;
        }
        if (logBuildersEvery > 0 && now >= nextBuildersLog) {
            builderLog.Write(stderr);
            nextBuildersLog += logBuildersEvery;
        }
        if (realmLedger && now >= nextRealmsLog) {
            realmLedger->Write(stderr);
            nextRealmsLog += logRealmsEvery;
        }
    };
    const double waited = sideBySide.WaitUntilAllAreReady();
    for (int frame = 0; frame < frameCount; ++frame) {
        const FrameTime time = StepMeasuredUniverseFrame(application);
        frames.push_back(time.Seconds * 1e3);
        processorMs += time.ProcessorSeconds * 1e3;
        observer.TrackFleets();
        if (crashes) WatchForCrashes(engine, crashes, FrameSeconds * timeScale);
        if (logContainersEvery > 0 && frame % 10 == 0) containers.Track();
        series.TrackClaims();
        if (frame % 60 == 0) {
            observer.Sample();
            series.Sample();
            if (spells) spells->Sample();
            if (bandits) bandits->Sample();
            if (realmLedger) realmLedger->Sample();
            writeDueLogs(0);
        }
    }
    sideBySide.EndedMeasuredStretch();
    observer.Sample();
    series.Sample();
    if (logContainersEvery > 0) containers.Track();
    if (realmLedger) realmLedger->Sample();
    writeDueLogs(1);
    std::vector<double> sorted = frames;
    std::ranges::sort(sorted);
    double total = 0;
    for (const double ms : frames) total += ms;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto [stuck, watched] = observer.StuckFleets();
    observer.LogStuckFleets(run.GetInt("log-stuck", 0));
    if (run.GetInt("log-spawned", 0) > 0) series.LogSpawnedFactions();
    if (run.GetInt("log-empires", 0) > 0) series.LogEmpires();
    if (bandits) bandits->Log(stderr);
    if (logBuildersEvery > 0) builderLog.Summary(stderr);

    run.Report("ships_end", CountUnits(engine, UnitType::Ship));
    run.Report("frame_ms_mean", frames.empty() ? 0 : total / static_cast<double>(frames.size()));
    run.Report("frame_cpu_ms_mean", frames.empty() ? 0 : processorMs / static_cast<double>(frames.size()));
    run.Report("frame_ms_p99", sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)]);
    run.Report("frame_ms_max", sorted.empty() ? 0 : sorted.back());
    run.Report("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
    run.Report("errors", Log::GetErrorCount() - errorsBefore);
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(WorldDigest(engine)));
    run.Report("digest", std::string(digest));
    run.Report("trades", observer.trades);
    run.Report("ore_mined", static_cast<double>(observer.oreMined));
    run.Report("passengers_delivered", observer.passengers);
    run.Report("ships_built", observer.shipsBuilt);
    run.Report("stations_built", observer.stationsBuilt);
    run.Report("kills", observer.kills);
    run.Report("wars_declared", observer.wars);
    run.Report("factions_spawned", observer.FactionsSpawned());
    run.Report("stuck_fleets", observer.stuckTally.InRun());
    run.Report("stuck_fleets_now", stuck);
    run.Report("watched_fleets", watched);
    run.Report("guarding_fleets", observer.GuardingFleets());
    run.Report("waiting_fleets", observer.WaitingFleets());
    run.Report("peace_made", observer.peace);
    const auto secondsJson = [](const std::map<std::string, double>& byType) {
        std::vector<std::string> entries;
        for (const auto& [type, seconds] : byType) entries.push_back(Format("\"{0}\": {1}", type, RoundToInt(seconds)));
        return '{' + Strings::Join(entries, ", ") + '}';
    };
    run.ReportJson("longest_still_s", secondsJson(observer.longestStill));
    run.ReportJson("longest_waiting_s", secondsJson(observer.longestWaiting));
    if (crashes) {
        EndOpenContacts(*crashes);
        run.Report("crashes_into_stations", crashes->withStations);
        run.Report("crashes_between_ships", crashes->withShips);
        run.Report("crashes_within_fleets", crashes->withinFleets);
        run.Report("crashes_other", crashes->withOther);
        run.Report("active_sector_hours", crashes->activeSeconds / 3600);
        run.Report("crashes_most_one_ship_one_station", crashes->mostWithOneStation);
        run.Report("crashes_most_one_pair_of_ships", crashes->mostWithOneShip);
        run.Report("station_contact_s", crashes->stationSeconds);
        run.Report("station_contact_longest_s", crashes->longestWithStation);
        run.Report("station_contacts_over_1s", crashes->stationOverSecond);
        run.Report("ship_contact_s", crashes->shipSeconds);
        run.Report("ship_contact_longest_s", crashes->longestBetweenShips);
    }
    if (spells) {
        run.ReportJson("active_longest_spells_s", spells->LongestJson());
        run.ReportJson("active_spells_over_limit", spells->OverLimitJson());
    }
    series.Summarise(run);
    MeasureSaveAndLoad(run, application, engine);
    const double keptBusy = sideBySide.FinishedMeasuring([&] { application.Step(FrameSeconds); });
    if (sideBySide.IsOn()) {
        // How long this run waited for the others to be set up, and went on stepping after it had measured.
        run.Report("side_by_side_waited_s", waited);
        run.Report("side_by_side_kept_busy_s", keptBusy);
    }
}

const Benchmark universeBenchmark("universe", MeasureUniverse);

}  // namespace
