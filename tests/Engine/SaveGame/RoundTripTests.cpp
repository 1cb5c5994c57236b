/*
 * Builds small worlds whose saved values are set away from their defaults, saves them, loads the
 * file and compares what came back. Each test fills a table of rows; a row has a name and a reader
 * that finds its object by id in whichever world is current and returns its fields as text.
 * RoundTrip::Check runs the readers, saves, loads, runs the same readers again and compares entry
 * by entry. The readers must therefore hold ids and plain values, never objects of the first
 * world, and must list their fields in the same order each time. Tables of order kinds supply the
 * setters and readers for queued orders and, with a second table, for running ones.
 */
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Avatars/AvatarController.h"
#include "Avatars/AvatarProfile.h"
#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitShip.h"
#include "Engine/Application/GameController.h"
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/AutoTurrets/UnitAutoTurretModule.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Combat/TurretControllerSpawner.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Economy/UnitCargoFactory.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/AI/Types/FactionAITrader.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/Bounty/FactionBountyItem.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionStats.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Relations/FactionAttitude.h"
#include "Engine/Fleets/ActiveOrders/ActiveAttackOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveBountyHunterOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveCargoOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveDockingOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveMineOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveMovementOrders.h"
#include "Engine/Fleets/ActiveOrders/ActivePatrolOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveRearmOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveRepairOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveSellCargoOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveTradeOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveTransportPassengersOrder.h"
#include "Engine/Fleets/CachedFleetSettingsController.h"
#include "Engine/Fleets/FleetOrders/AITradeRoute.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"
#include "Engine/Fleets/FleetOrders/CargoOrders.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/FleetOrders/MaintenanceOrders.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetOrders/PatrolOrders.h"
#include "Engine/Fleets/FleetOrders/PropertyOrders.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Fleets/Formations/FleetFormation.h"
#include "Engine/Fleets/Patrols/AIPatrolPath.h"
#include "Engine/Fleets/Spawning/FleetSpawn.h"
#include "Engine/Fleets/Spawning/FleetSpawner.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Missions/Breakdown/BreakdownMission.h"
#include "Engine/Missions/Courier/CourierMission.h"
#include "Engine/Missions/Courier/CourierMissionSpec.h"
#include "Engine/Missions/DeliverShip/DeliverShipMission.h"
#include "Engine/Missions/DestroyGroup/DestroyUnitsMission.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Missions/MissionStage.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/GamePlayerStats.h"
#include "Engine/Ranks/PilotRank.h"
#include "Engine/Ranks/PilotRankingSystem.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/CustomSectorAppearance.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/AI/FormationSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Triggers/EngineActions.h"
#include "Engine/Triggers/TriggerConditions.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/Systems/CapacitorComponent.h"
#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/UnitComponents/Turrets/TractorTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Holder/UnitHangarBay.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitDebris.h"
#include "Engine/Units/UnitPlanet.h"
#include "Engine/UniverseEvents/RandomUniverseEventsController.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Engine/WorldPopulation/DitchUnitCleanupModule.h"
#include "Engine/WorldPopulation/FactionSpawner.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Math/Quaternion.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Text/Log.h"
#include "Support/GameTest.h"
#include "UI/Screens/Hud/HudScreen.h"

namespace {

// A field of an engine object as text, so that objects of every kind are compared alike, field by field.
struct Fields {
    // Name and text of each field in the order they were added. Check compares by position and
    // uses the name only in its messages, so a name may occur many times, as "bay" does for a ship
    // with several bays. A reader that skips a field on one side shifts all that follow.
    std::vector<std::pair<std::string, std::string>> Entries;

    // Turns the value into text through the overloads of Text below and returns the object itself,
    // so that calls can be chained. A reader can end with a chained call as its return value,
    // which copies the collected entries out.
    template <class T>
    Fields& operator()(const std::string& name, const T& value) {
        Entries.emplace_back(name, Text(value));
        return *this;
    }

    static std::string Text(bool value) { return value ? "true" : "false"; }
    // The quotes keep an empty string visible in a failure message, where it shows as '' rather
    // than as nothing.
    static std::string Text(const std::string& value) { return "'" + value + "'"; }
    // The default format of fmt writes the shortest text that reads back as the same float, so
    // comparing these texts compares the components exactly, with no tolerance. Readers that need
    // a tolerance format the number themselves with fixed decimals.
    static std::string Text(Vector3 value) { return fmt::format("({}, {}, {})", value.x, value.y, value.z); }
    template <class T>
    static std::string Text(const T& value) {
        // fmt does not format a plain enum without help, so enums are written as their numbers.
        // Other types go to fmt as they are, and one that fmt cannot format stops the build here.
        if constexpr (std::is_enum_v<T>)
            return std::to_string(static_cast<int>(value));
        else
            return fmt::format("{}", value);
    }
    template <class T>
    static std::string Text(const Ref<T>& object) {
        // A reference is compared by the id of what it points at, since the load makes new objects
        // at new addresses. An empty one reads "none", which differs from every id.
        if (!object) return "none";
        // Types name their id differently, and a component such as a trader, an asteroid or a gate
        // is known by the id of the unit it sits on. The last branch expects a UniqueId member, so
        // a new type without one fails to compile until it is given a branch. A CargoTrader on
        // unit 12 reads "unit 12", the same text as the unit itself.
        if constexpr (std::is_same_v<T, Unit>)
            return "unit " + std::to_string(object->GetUniqueId());
        else if constexpr (std::is_same_v<T, AIPatrolPath>)
            return "path " + std::to_string(object->GetUniqueId());
        else if constexpr (std::is_same_v<T, UnitClass>)
            return "class " + std::to_string(object->UniqueID);
        else if constexpr (std::is_same_v<T, CargoTrader> || std::is_same_v<T, Asteroid> || std::is_same_v<T, Wormhole>)
            return "unit " + std::to_string(object->GetUnit()->GetUniqueId());
        else
            return "id " + std::to_string(object->UniqueId);
    }
    template <class T>
    static std::string Text(const std::optional<T>& value) {
        // An optional that holds nothing reads "absent", so losing the value is told apart from a
        // value that came back as zero or as an empty reference.
        return value ? Text(*value) : "absent";
    }
    template <class T>
    static std::string Text(const std::vector<T>& list) {
        // Items are written in list order, each followed by a space: the numbers 4 and 7 give "[4
        // 7 ]" and an empty list gives "[]". A list that comes back with the same items in another
        // order counts as changed.
        std::string text = "[";
        for (const T& item : list) text += Text(item) + " ";
        return text + "]";
    }
    static std::string Text(const SectorTarget& target) {
        // The sector target is spelled out in all six of its parts, so a target that keeps its
        // position but loses its unit, fleet or sector is caught.
        return fmt::format("{} {} {} {} {} {}", Text(target.HadSceneObject), Text(target.SectorPosition),
                           Text(target.RelativeTargetPosition), Text(target.sector), Text(target.TargetFleet),
                           Text(target.TargetUnit));
    }
    // Class and amount in one entry, for example "id 12 x7" for seven of the cargo class with id
    // 12.
    static std::string Text(const CargoBayItem& item) { return Text(item.cargoClass) + " x" + Text(item.Quantity); }
    // A set goes through the list form. A std::set iterates in ascending order, so the order in
    // which ids were added, or in which the file holds them, makes no difference to the text.
    static std::string Text(const std::set<int>& ids) { return Text(std::vector<int>(ids.begin(), ids.end())); }
    static std::string Text(const SortedIntSet& ids) { return Text(std::vector<int>(ids.begin(), ids.end())); }
    static std::string Text(const AIPatrolPathNode& node) {
        // A node is its sector and its place there, which is all that an order's own list of nodes
        // has to bring back.
        return Text(node.GetSector()) + " " + Text(node.GetSectorPosition());
    }
    static std::string Text(const std::shared_ptr<AITradeRoute>& route) {
        // Routes are held by shared pointer and are made anew by the load, so the contents are
        // compared and not the pointer. The four parts stand in the same order as in the braces
        // where the tests build a route.
        return route ? fmt::format("{} {} {} {}", Text(route->BuyLocation), Text(route->BuyPriceMultiplier),
                                   Text(route->cargoClass), Text(route->SellLocation))
                     : "none";
    }
};

// What the orders of the table point at.
struct Targets {
    // These must be filled in before any setter that reads them runs. Some setters only copy a
    // reference, but others go through it, as the manual trade does when it asks both stations for
    // their traders. A test that uses only part of the table may leave the rest empty: the test of
    // running orders sets no path because it runs no order that follows one.
    Ref<Unit> station, otherStation, rock, wreck;
    Ref<Sector> away;
    Ref<Fleet> otherFleet;
    Ref<AIPatrolPath> path;
    Ref<Wormhole> gate;
    Ref<CargoClass> ore, grain;
    Ref<UnitClass> stationClass;
};

// One kind of order: the fields the file keeps of it, each set off its default, and how to read them back.
struct OrderKind {
    // The code does double duty: it is given to the factory that makes the order, and the reader
    // compares it with the type of the order that came back.
    FleetOrderType Code;
    // Takes the base class so that kinds of every type fit one list; Kind wraps the typed function
    // and casts. It runs on the order before the save.
    std::function<void(FleetOrder&, const Targets&)> Set;
    // Runs three times in a round trip: on a fresh order for the defaults, on the changed one
    // before the save, and on the loaded one. It must add the same entries each time.
    std::function<void(const FleetOrder&, Fields&)> Describe;
};

// Builds a table entry from typed functions by wrapping them in ones that take the base class.
// Order has to be named at the call, which also lets generic lambdas convert to the function
// types. The casts are to references, so a code that makes an order of another type throws
// std::bad_cast instead of passing quietly.
template <class Order>
OrderKind Kind(FleetOrderType code, std::function<void(Order&, const Targets&)> set = {},
               std::function<void(const Order&, Fields&)> describe = {}) {
    return {code,
            [set](FleetOrder& order, const Targets& targets) {
                // A kind with no fields of its own, such as the return to base, gives no
                // functions. Empty ones are skipped here, because calling an empty std::function
                // throws.
                if (set) set(dynamic_cast<Order&>(order), targets);
            },
            [describe](const FleetOrder& order, Fields& fields) {
                if (describe) describe(dynamic_cast<const Order&>(order), fields);
            }};
}

// The part that both rearming orders share. The manual one calls this and adds its chosen
// location; the one for the nearest station uses it as it is.
template <class Order>
void DescribeRearm(const Order& order, Fields& fields) {
    fields("insufficientCreditsMode", order.insufficientCreditsMode)("EquipmentUsage", order.EquipmentUsage);
}

// Reads the movement fields for both the move and the protect order. It is a template because each
// is reached through its own type, and it pairs with SetMoveTo, which sets exactly these five.
template <class Order>
void DescribeMoveTo(const Order& order, Fields& fields) {
    fields("CompleteOnReachTarget", order.CompleteOnReachTarget)("ArrivalThreshold", order.ArrivalThreshold)(
        "MatchTargetOrientation", order.MatchTargetOrientation)(
        "PreferredRelativeVectorFromTarget", order.PreferredRelativeVectorFromTarget)("Target", order.Target);
}

// Sets each field that DescribeMoveTo reads. The preferred vector has different x and z, with one
// negative, so swapped axes or a lost sign would show in the text.
template <class Order>
void SetMoveTo(Order& order, const Targets& targets) {
    order.CompleteOnReachTarget = false;
    order.ArrivalThreshold = 75;
    order.MatchTargetOrientation = true;
    order.PreferredRelativeVectorFromTarget = Vector3(10, 0, -20);
    // The target is a place in the other sector, not a unit, so the sector and the position have
    // to come back without any object to take them from.
    order.Target = SectorTarget::FromSectorPosition(targets.away, {300, 0, 400});
}

// Every kind of order that a fleet can hold, with every field that its record keeps.
std::vector<OrderKind> OrderKinds() {
    using enum FleetOrderType;
    // The list is built anew at each call, so a caller that wants to keep an entry must copy it.
    // The first test compares the codes here with what the factory can make and fails if either
    // side has a kind that the other lacks. Adding a kind of order therefore means adding its
    // entry here, with a setter for each field that its reader lists.
    return {
        Kind<CollectCargoOrder>(
            CollectCargo, [](auto& o, const Targets& t) { o.TargetUnit = t.wreck; },
            [](const auto& o, Fields& f) { f("TargetUnit", o.TargetUnit); }),
        Kind<DockOrder>(
            Dock, [](auto& o, const Targets& t) { o.TargetDock = t.station; },
            [](const auto& o, Fields& f) { f("TargetDock", o.TargetDock); }),
        Kind<PatrolOrder>(
            Patrol,
            [](auto& o, const Targets& t) {
                // The direction is set to -1, a backward run along the nodes, so that a sign lost
                // on the way shows.
                o.PathDirection = -1;
                o.IsLooping = false;
                o.IsLoop = true;
                // Two nodes at different places make the order of the list part of what is
                // compared. Both lie in the other sector, so each node must bring its own sector
                // along.
                o.Nodes = {AIPatrolPathNode(t.away, {100, 0, 0}), AIPatrolPathNode(t.away, {0, 0, 900})};
            },
            [](const auto& o, Fields& f) {
                f("PathDirection", o.PathDirection)("IsLooping", o.IsLooping)("IsLoop", o.IsLoop)("Nodes", o.Nodes);
            }),
        Kind<PatrolPathOrder>(
            PatrolPath,
            [](auto& o, const Targets& t) {
                o.PathDirection = -1;
                o.IsLooping = false;
                // Unlike the patrol above, this order has no nodes of its own. It keeps only a
                // reference to a path in the world, which the text gives by the path's id.
                o.PatrolPath = t.path;
            },
            [](const auto& o, Fields& f) {
                f("PathDirection", o.PathDirection)("IsLooping", o.IsLooping)("PatrolPath", o.PatrolPath);
            }),
        Kind<ReturnToBaseOrder>(RTB),
        Kind<ScavengeOrder>(
            Scavenge,
            [](auto& o, const Targets& t) {
                o.CollectOwnerMode = CollectCargoOwnerMode::AnyOwnership;
                // The sector to scavenge in is not the one the fleet is in, so a loader that fell
                // back on the fleet's own sector would be found out.
                o.TargetSector = t.away;
            },
            [](const auto& o, Fields& f) {
                f("CollectOwnerMode", o.CollectOwnerMode)("TargetSector", o.TargetSector);
            }),
        Kind<WaitOrder>(
            Wait, [](auto& o, const Targets&) { o.WaitTime = 4321; },
            [](const auto& o, Fields& f) { f("WaitTime", o.WaitTime); }),
        Kind<AttackTargetOrder>(
            AttackTarget,
            [](auto& o, const Targets& t) {
                o.TargetUnit = t.otherStation;
                // The two attack orders carry different priorities, 17 here and 3 for the fleet,
                // so a value read from the other's record would not match.
                o.AttackPriority = 17;
            },
            [](const auto& o, Fields& f) { f("TargetUnit", o.TargetUnit)("AttackPriority", o.AttackPriority); }),
        Kind<AttackFleetOrder>(
            AttackGroup,
            [](auto& o, const Targets& t) {
                o.Target = t.otherFleet;
                o.AttackPriority = 3;
            },
            [](const auto& o, Fields& f) { f("Target", o.Target)("AttackPriority", o.AttackPriority); }),
        Kind<AutonomousTradeOrder>(
            AutonomousTrade,
            [](auto& o, const Targets& t) {
                // The three trading kinds use 44, 45 and 46 as quantities and 0.25, 0.5 and 0.75
                // as shares. Each kind can thus be told from the others even though they name
                // their fields alike.
                o.MinBuyQuantity = 44;
                o.MinBuyCargoPercentage = 0.25f;
                o.TradeOnlySpecificCargoTypes = true;
                // The grain comes before the ore, and the list is compared in that order.
                o.TradeSpecificCargoTypes = {t.grain, t.ore};
            },
            [](const auto& o, Fields& f) {
                f("MinBuyQuantity", o.MinBuyQuantity)("MinBuyCargoPercentage", o.MinBuyCargoPercentage)(
                    "TradeOnlySpecificCargoTypes", o.TradeOnlySpecificCargoTypes)("TradeSpecificCargoTypes",
                                                                                  o.TradeSpecificCargoTypes);
            }),
        Kind<ManualTradeOrder>(
            ManualTrade,
            [](auto& o, const Targets& t) {
                o.MinBuyQuantity = 45;
                o.MinBuyCargoPercentage = 0.5f;
                // The braces fill the route in the order of its members: where to buy, the price
                // multiplier, the cargo, where to sell. Both stations must have a trader, and as
                // they are different units, a route with its two ends swapped reads differently.
                o.CustomTradeRoute = std::make_shared<AITradeRoute>(
                    AITradeRoute{t.station->GetCargoTrader(), 1.25f, t.ore, t.otherStation->GetCargoTrader()});
            },
            [](const auto& o, Fields& f) {
                f("MinBuyQuantity", o.MinBuyQuantity)("MinBuyCargoPercentage", o.MinBuyCargoPercentage)(
                    "CustomTradeRoute", o.CustomTradeRoute);
            }),
        Kind<MineOrder>(
            Mine,
            [](auto& o, const Targets& t) {
                o.TargetSector = t.away;
                o.CollectOwnerMode = CollectCargoOwnerMode::AnyOwnership;
                // The order points at the asteroid component, not at the unit, so it is fetched
                // from the rock's scene object. In the text it appears as the id of the rock's
                // unit.
                o.ManualMineTarget = t.rock->GetObject().GetComponent<Asteroid>();
            },
            [](const auto& o, Fields& f) {
                f("TargetSector", o.TargetSector)("CollectOwnerMode", o.CollectOwnerMode)("ManualMineTarget",
                                                                                          o.ManualMineTarget);
            }),
        Kind<MoveToOrder>(MoveTo, SetMoveTo<MoveToOrder>, DescribeMoveTo<MoveToOrder>),
        Kind<SellCargoOrder>(
            SellCargo,
            [](auto& o, const Targets& t) {
                // Flags go to whichever value is not the default, which is why one of them is set
                // to false among others set to true. If a default changes, the comparison with the
                // defaults in Check names the field that no longer tells anything.
                o.FreeUnitsCompleteThreshold = 12;
                o.MinBuyPriceMultiplier = 1.5f;
                o.SellOnlyListedCargos = true;
                o.CompleteWhenNoBuyerFound = true;
                o.CompleteWhenNoCargoToSell = false;
                o.CustomSellCargoTime = 7;
                o.SellEquipment = true;
                // The buyer is the second station and the wreck, rock and first station stand
                // elsewhere, so a reference that came back to the wrong unit would read as another
                // id.
                o.ManualBuyer = t.otherStation->GetCargoTrader();
                o.SellCargoClasses = {t.ore};
            },
            [](const auto& o, Fields& f) {
                f("FreeUnitsCompleteThreshold", o.FreeUnitsCompleteThreshold)(
                    "MinBuyPriceMultiplier", o.MinBuyPriceMultiplier)("SellOnlyListedCargos", o.SellOnlyListedCargos)(
                    "CompleteWhenNoBuyerFound", o.CompleteWhenNoBuyerFound)("CompleteWhenNoCargoToSell",
                                                                            o.CompleteWhenNoCargoToSell)(
                    "CustomSellCargoTime", o.CustomSellCargoTime)("SellEquipment", o.SellEquipment)(
                    "ManualBuyer", o.ManualBuyer)("SellCargoClasses", o.SellCargoClasses);
            }),
        Kind<TradeOrder>(
            Trade,
            [](auto& o, const Targets&) {
                o.MinBuyQuantity = 46;
                o.MinBuyCargoPercentage = 0.75f;
            },
            [](const auto& o, Fields& f) {
                f("MinBuyQuantity", o.MinBuyQuantity)("MinBuyCargoPercentage", o.MinBuyCargoPercentage);
            }),
        Kind<JoinFleetOrder>(
            JoinFleet, [](auto& o, const Targets& t) { o.TargetFleet = t.otherFleet; },
            [](const auto& o, Fields& f) { f("TargetFleet", o.TargetFleet); }),
        Kind<DisposeCargoOrder>(DisposeCargo),
        Kind<ProtectOrder>(Protect, SetMoveTo<ProtectOrder>, DescribeMoveTo<ProtectOrder>),
        Kind<AutonomousTransportPassengersOrder>(AutonomousTransportPassengers),
        Kind<AutonomousRoamLocationsOrder>(AutonomousRoamLocationsObjective),
        Kind<AutonomousBountyHunterOrder>(AutonomousBountyHunterObjective),
        Kind<ManualRepairFleetOrder>(
            ManualRepair,
            [](auto& o, const Targets& t) {
                // Abort is used for each order with this setting, so the entry differs from the
                // default wherever it is read.
                o.insufficientCreditsMode = InsufficientCreditsMode::Abort;
                o.SpecificRepairLocation = t.station;
            },
            [](const auto& o, Fields& f) {
                f("insufficientCreditsMode", o.insufficientCreditsMode)("SpecificRepairLocation",
                                                                        o.SpecificRepairLocation);
            }),
        Kind<ExploreOrder>(Explore),
        Kind<RepairAtNearestStationOrder>(
            RepairAtNearest,
            [](auto& o, const Targets&) { o.insufficientCreditsMode = InsufficientCreditsMode::Abort; },
            [](const auto& o, Fields& f) { f("insufficientCreditsMode", o.insufficientCreditsMode); }),
        Kind<MoveToNearestFriendlyStationOrder>(
            MoveToNearestFriendlyStation, [](auto& o, const Targets&) { o.CompleteOnReachTarget = false; },
            [](const auto& o, Fields& f) { f("CompleteOnReachTarget", o.CompleteOnReachTarget); }),
        Kind<EnterWormholeOrder>(
            EnterWormhole, [](auto& o, const Targets& t) { o.TargetWormhole = t.gate; },
            [](const auto& o, Fields& f) { f("TargetWormhole", o.TargetWormhole); }),
        Kind<ExploreSectorOrder>(
            ExploreSector, [](auto& o, const Targets& t) { o.sector = t.away; },
            [](const auto& o, Fields& f) { f("sector", o.sector); }),
        Kind<UndockOrder>(Undock),
        Kind<MoveToSectorOrder>(
            MoveToSector, [](auto& o, const Targets& t) { o.TargetSector = t.away; },
            [](const auto& o, Fields& f) { f("TargetSector", o.TargetSector); }),
        Kind<WaitForAutoRepairOrder>(
            WaitForAutoRepair,
            [](auto& o, const Targets&) {
                // Three different thresholds, 0.5, 0.25 and 0.75, since with equal ones a mix-up
                // between hull, shield and components would go unseen.
                o.HullConditionThreshold = 0.5f;
                o.ShieldConditionThreshold = 0.25f;
                o.ComponentsConditionThreshold = 0.75f;
            },
            [](const auto& o, Fields& f) {
                f("HullConditionThreshold", o.HullConditionThreshold)(
                    "ShieldConditionThreshold", o.ShieldConditionThreshold)("ComponentsConditionThreshold",
                                                                            o.ComponentsConditionThreshold);
            }),
        Kind<ManualRearmOrder>(
            ManualRearm,
            [](auto& o, const Targets& t) {
                o.insufficientCreditsMode = InsufficientCreditsMode::Abort;
                // The manual order uses 0.75 here and the one for the nearest station 0.25, which
                // keeps the two apart although they share a reader.
                o.EquipmentUsage = 0.75f;
                o.SpecificRearmLocation = t.otherStation;
            },
            [](const auto& o, Fields& f) {
                DescribeRearm(o, f);
                f("SpecificRearmLocation", o.SpecificRearmLocation);
            }),
        Kind<RearmAtNearestOrder>(
            RearmAtNearest,
            [](auto& o, const Targets&) {
                o.insufficientCreditsMode = InsufficientCreditsMode::Abort;
                o.EquipmentUsage = 0.25f;
            },
            DescribeRearm<RearmAtNearestOrder>),
        Kind<BuildStationOrder>(
            BuildStation,
            [](auto& o, const Targets& t) {
                // The order names a class of unit and not a unit, so the id in the text is that of
                // the class. Place and sector are set on the order itself because nothing stands
                // there yet to take them from.
                o.unitClass = t.stationClass;
                o.sector = t.away;
                o.SectorPosition = {1500, 0, -700};
                o.insufficientCreditsMode = InsufficientCreditsMode::Abort;
            },
            [](const auto& o, Fields& f) {
                f("unitClass", o.unitClass)("sector", o.sector)("SectorPosition", o.SectorPosition)(
                    "insufficientCreditsMode", o.insufficientCreditsMode);
            }),
        Kind<ClaimUnitOrder>(
            ClaimUnit, [](auto& o, const Targets& t) { o.TargetUnit = t.wreck; },
            [](const auto& o, Fields& f) { f("TargetUnit", o.TargetUnit); }),
    };
}

// The fields that every order has, off their defaults in a way that differs by kind.
void SetCommon(FleetOrder& order, int code, const Fleet& fleet) {
    // Applied to each kind before its own setter. Numbers are built from the code so that no order
    // can pass with the record of its neighbour: for code 7 the timeout is 67, the longest
    // duration 607 and the credits 1007.
    order.SetCompletionMode(FleetOrderCompletionMode::Repeat);
    order.AllowCombatInterception = false;
    order.PreferCloak = FleetOrderCloakPreference::Always;
    // Keeps the distance between 1 and 5: code 7 gives 3 and code 10 gives 1. Kinds whose codes
    // differ by five share a value, but the other numbers still tell them apart.
    order.MaxJumpDistance = code % 5 + 1;
    order.AllowTimeout = false;
    order.TimeoutTime = 60.0f + static_cast<float>(code);
    order.MaxDuration = 600.0f + static_cast<float>(code);
    order.Priority = 0.01f * static_cast<float>(code);
    order.Notifications = false;
    // Nothing else in the tests' setup touches the credits or the flag for unlimited spending, yet
    // Describe reads both. This one call has to move both off their defaults, or Check reports the
    // one that stayed.
    order.SetCreditsAndSetAsRestrictedSpend(fleet, 1000 + code);
}

// Reads the common fields first and then those of the kind. The same function gives the defaults,
// the state before the save and the state after the load, which is what makes their entries line
// up index by index.
Fields Describe(const FleetOrder& order, const OrderKind& kind) {
    Fields fields;
    fields("UniqueId", order.UniqueId)("completionMode", order.GetCompletionMode())(
        "AllowCombatInterception", order.AllowCombatInterception)("PreferCloak", order.PreferCloak)(
        "MaxJumpDistance", order.MaxJumpDistance)("AllowTimeout", order.AllowTimeout)("TimeoutTime", order.TimeoutTime)(
        "MaxDuration", order.MaxDuration)("Priority", order.Priority)("Notifications", order.Notifications)(
        "HasUnlimitedSpend", order.HasUnlimitedSpend)("credits", order.GetCredits());
    kind.Describe(order, fields);
    return fields;
}

// Puts all entries on one line for the message about a changed number of fields, where comparing
// them one by one would only show the shift.
std::string Listed(const Fields& fields) {
    std::string text;
    for (const auto& [name, value] : fields.Entries) text += name + "=" + value + " ";
    return text;
}

// One record of the world, before the save and after the load.
struct Row {
    // Appears in the failure messages, so it should tell one row from the next within its test.
    std::string Name;
    // Called once in the world that is saved and once in the loaded one. It must find its object
    // by id each time and not hold a Ref from the first world. If the object is missing it returns
    // a single entry, which Check takes as "not there"; a row therefore needs at least two entries
    // when all is well.
    std::function<Fields()> Read;
    std::optional<Fields> Defaults;  // when known: each field must be off it, or the round trip could not see it go
};

}  // namespace

// World, model, file, model, world: one table of everything the table knows, each field set off its default before
// the save and compared after the load in a new process.
class RoundTrip : public GameTest {
protected:
    // Reads each row, saves, loads and reads each row again. A failure before the load ends the
    // check at once, because the comparison would mean nothing; after it, every difference is
    // reported so that one run shows all that was lost. An ASSERT here leaves only this function,
    // not the test, so calls to it belong at the end of a test.
    void Check(const std::vector<Row>& rows) {
        std::vector<Fields> before;
        for (const Row& row : rows) {
            before.push_back(row.Read());
            // One entry is what a reader returns when it cannot find its object, for example
            // exists=false. Without this line an object missing on both sides would compare as
            // equal and pass.
            ASSERT_GT(before.back().Entries.size(), 1u) << row.Name << " is not in the world to be saved";
            // Only the rows for queued orders bring defaults. The other tests rely on the values
            // they set, many of them flipped or added to so that they differ from what was there.
            if (!row.Defaults) continue;
            // The loop below uses one index for both lists, so a different number of entries would
            // pair up the wrong fields or read past the end.
            ASSERT_EQ(before.back().Entries.size(), row.Defaults->Entries.size()) << row.Name;
            for (size_t i = 0; i < row.Defaults->Entries.size(); ++i)
                EXPECT_NE(before.back().Entries[i].second, row.Defaults->Entries[i].second)
                    << row.Name << ": " << before.back().Entries[i].first << " is at its default";
        }
        std::optional<std::string> message;
        // A failed save stops here with the reason that it gave. The fallback to an empty text
        // covers a failure that left no message.
        ASSERT_TRUE(EngineIO::Save(Engine(), message)) << message.value_or("");
        // The path is taken from the world that has just been saved and is read as the argument,
        // before the load puts another world in its place.
        LoadAfterRestart(CurrentWorld().GetLastLoadedData()->FullSaveGamePath);
        for (size_t r = 0; r < rows.size(); ++r) {
            const Fields after = rows[r].Read();
            // A different number of entries means that an object, a list item or an optional part
            // was lost or gained. Both sides are printed whole, since single positions can no
            // longer be matched.
            EXPECT_EQ(after.Entries.size(), before[r].Entries.size())
                << rows[r].Name << ": was " << Listed(before[r]) << ", is " << Listed(after);
            if (after.Entries.size() != before[r].Entries.size()) continue;  // the other rows still say what they lost
            // Compared by position and by text. The message gives the row and the field; for a
            // name that repeats, the values show which item it was.
            for (size_t i = 0; i < after.Entries.size(); ++i)
                EXPECT_EQ(after.Entries[i].second, before[r].Entries[i].second)
                    << rows[r].Name << ": " << after.Entries[i].first;
        }
    }
};

// One world carries orders, a station, a fleet with its pilot, a moving ship and a group of
// triggers, so references between them must survive the file together. What the orders point at is
// built first, since their setters read it. The queue is filled by hand, and the fleet is never
// told to start on it.
TEST_F(RoundTrip, EveryFieldOfOrdersUnitsFleetsPeopleMotionAndTriggersComesBack) {
    Sector& home = AddSector("Kessel Reach");
    Sector& away = AddSector("Ostrava");
    Targets targets;
    // Connect gives the gate between the two sectors; the order to enter a wormhole points at it.
    // It has to be made after both sectors.
    targets.gate = Connect(home, away);
    Faction& strangers = AddFaction(FactionType::None, "Ostravan Guild");
    Unit& player = AddShip("HornetA", home, PlayerFaction(), {0, 0, -300});
    AddPlayer(player);
    targets.station = AddStation("TradeStation", away, strangers, {0, 0, 900});
    targets.otherStation = AddStation("TradeStation", away, strangers, {-900, 0, 900});
    targets.rock = AddUnit("Space/AsteroidTypeA", away, {}, {800, 0, 0});
    targets.wreck = AddShip("HaulerA", away, {}, {-500, 0, -500});
    targets.away = away;
    targets.otherFleet = AddFleet({AddShip("HaulerA", away, strangers, {400, 0, 400})});
    targets.ore = CargoClassNamed("IronOre");
    targets.grain = CargoClassNamed("FoodGrains");
    // Only the class is taken from the station. The order to build uses it as the kind of station
    // to put up.
    targets.stationClass = targets.station->GetUnitClass();
    targets.path = Spawn(R"(
AIPatrolPath: {}
children:
  First: {position: [0, 0, 100], AIPatrolPathNodeBehaviour: {Order: 1}}
  Second: {position: [900, 0, 0], AIPatrolPathNodeBehaviour: {Order: 2}}
)",
                         away.GetObject())
                       ->GetComponent<AIPatrolPath>();
    // A path spawned from text is initialised by hand before an order refers to it, because the
    // reference is later compared by the path's id.
    targets.path->Init();

    // Motion in the active sector; no frame passes after it is set.
    Unit& drifter = AddShip("HaulerA", home, strangers, {-400, 0, 0});
    // The next lines go through the drifter's rigidbody and its active unit, so frames are run
    // first to let those come into being. They come before the velocity is set and not after,
    // since a step of physics would change what was set.
    StepFrames();
    // Two different components and a zero between them, so that a swapped axis would show.
    drifter.GetRBody()->SetVelocity({3, 0, 37});
    drifter.GetActiveUnit()->GetActiveUnitShip()->SetCurrentTurn(8.5f);
    std::vector<Row> rows;
    // Motion belongs to the ship's presence in the scene. If body or active unit is missing after
    // the load, the reader gives one entry instead of two, and Check reports the loss with what
    // was there before.
    rows.push_back({"motion", [id = drifter.GetUniqueId()] {
                        const Ref<Unit> unit = Engine().GetUnitByid(id);
                        Fields fields;
                        if (!unit || !unit->GetRBody() || !unit->GetActiveUnit()) return fields("in scene", false);
                        return fields("Velocity", unit->GetRBody()->GetVelocity())(
                            "CurrentTurn", unit->GetActiveUnit()->GetCurrentTurn());
                    }});

    // One fleet holds every kind in its queue.
    Fleet& fleet = AddFleet({AddShip("HaulerA", home, strangers, {300, 0, 0})});
    for (const OrderKind& kind : OrderKinds()) {
        // The order comes from the same factory that the loop over all codes tests further down,
        // so the table covers what the factory makes.
        const Ref<FleetOrder> order = SaveGameUtilities::CreateFleetOrderFromType(kind.Code);
        // Read before Init and before any setter. UniqueId is among these fields, so Check also
        // demands that the order has been given an id of its own by the time it is saved.
        const Fields defaults = Describe(*order, kind);
        order->Init();
        order->GetObject().SetParent(fleet.GetObject());
        // The common fields come first and the kind's own second, so a kind could override a
        // common value if it ever had to.
        SetCommon(*order, static_cast<int>(kind.Code), fleet);
        kind.Set(*order, targets);
        // Pushed straight into the queue, which holds every kind at once. None is made the active
        // order; running orders have a test of their own.
        fleet.OrderQueue.push_back(order);
        // The reader keeps a copy of the table entry. The list it comes from lasts only as long as
        // this loop, while the reader is called later, in Check.
        rows.push_back({EnumName(kind.Code),
                        [id = order->UniqueId, kind] {
                            const Ref<FleetOrder> found = Engine().GetFleetOrderById(id);
                            if (!found) return Fields()("exists", false);
                            // The type is tested before Describe, because the kind's reader casts
                            // by reference and would throw on another type. Returning the wrong
                            // type as a single entry turns that into an ordinary failure that
                            // shows the code found.
                            if (found->GetOrderType() != kind.Code) return Fields()("type", found->GetOrderType());
                            return Describe(*found, kind);
                        },
                        defaults});
    }
    // The table leaves out no kind that an order can be made of.
    for (int code = 0; code < 64; ++code) {
        const auto type = static_cast<FleetOrderType>(code);
        const bool inTable =
            std::ranges::any_of(OrderKinds(), [&](const OrderKind& kind) { return kind.Code == type; });
        bool makeable = true;
        try {
            // The order made for the trial is destroyed at once, so that the world about to be
            // saved holds only the orders of the queue. A code that the factory does not know is
            // recognised by the std::logic_error it throws.
            Destroy(SaveGameUtilities::CreateFleetOrderFromType(type)->GetObject());
        } catch (const std::logic_error&) {
            makeable = false;
        }
        EXPECT_EQ(inTable, makeable) << "order code " << code;
    }

    // A station, its hull and its names; the fleet of strangers with its settings; its pilot.
    Unit& station = *targets.otherStation;
    // Values are either plainly odd numbers or changes to what the station has. Adding 11 to the
    // radius and 1234 to the mass gives a value that differs from that of its class, so a loader
    // that took the class's value again would be found out.
    station.Seed = 777;
    station.RpProvision = 12;
    // Names with Czech letters check that text outside ASCII comes through the file unchanged.
    station.UnitName = "Ostravská brána";
    station.UnitShortName = "Brána";
    station.Radius += 11;
    station.Mass += 1234;
    station.ClassName = "Free Port";
    // Half of the present health is neither full nor zero, so a station that came back repaired or
    // destroyed would not match. The damage received is set separately and is not derived from
    // this.
    station.GetDestructable()->SetCurrentHealth(station.GetDestructable()->GetCurrentHealth() / 2);
    station.GetDestructable()->SetTotalDamageReceived(4321);
    station.GetDestructable()->IsInvulnerable = true;
    station.GetDestructable()->AllowDestruction = false;
    // Reads the unit and its hull together. The position, faction and sector were given when the
    // station was made, and are read here along with the fields set above.
    rows.push_back({"unit", [id = station.GetUniqueId()] {
                        const Ref<Unit> unit = Engine().GetUnitByid(id);
                        if (!unit) return Fields()("exists", false);
                        const DestructableUnit& hull = *unit->GetDestructable();
                        return Fields()("Seed", unit->Seed)("RpProvision", unit->RpProvision)(
                            "UnitName", unit->UnitName)("UnitShortName", unit->UnitShortName)("Radius", unit->Radius)(
                            "Mass", unit->Mass)("ClassName", unit->ClassName)(
                            "Position", unit->GetObject().GetLocalPosition())("Faction", unit->GetFaction())(
                            "Sector", unit->GetSector())("Health", hull.GetCurrentHealth())(
                            "TotalDamageReceived", hull.GetTotalDamageReceived())(
                            "IsInvulnerable", hull.IsInvulnerable)("AllowDestruction", hull.AllowDestruction);
                    }});
    // The fleet of the merchant in the other sector, which two orders in the queue also point at.
    // Its settings hang off it as a separate object, so the reader below treats missing settings
    // like a missing fleet.
    Fleet& strangersFleet = *targets.otherFleet;
    strangersFleet.Name = "Kupci z Ostravy";
    strangersFleet.ExcludeFromFactionAI = true;
    strangersFleet.Seed = 4711;
    strangersFleet.FleetStrategy = FactionStrategy::War;
    FleetSettings& settings = *strangersFleet.Settings;
    settings.AllowCombatInterception = false;
    settings.AllowAttack = false;
    settings.Aggression = 3;
    // Lower and upper distance differ, 700 and 900, so a swap between them would be seen.
    settings.TargetInterceptionLowerDistance = 700;
    settings.TargetInterceptionUpperDistance = 900;
    settings.PreferCloak = true;
    settings.PreferToDock = DockedPreference::Undock;
    settings.MaxJumpDistance = 4;
    settings.FormationTightness = 0.5f;
    settings.CargoCollectionPreference = FleetCargoCollectionPreference::Nothing;
    // Fourteen of these entries are set just above; the sector and the faction are read in
    // addition, to see that the fleet came back where it was and to whom it belonged.
    rows.push_back({"fleet", [id = strangersFleet.UniqueId] {
                        const Ref<Fleet> found = Engine().GetFleetByid(id);
                        if (!found || !found->Settings) return Fields()("exists", false);
                        const FleetSettings& kept = *found->Settings;
                        return Fields()("Name", found->Name)("ExcludeFromFactionAI", found->ExcludeFromFactionAI)(
                            "Seed", found->Seed)("FleetStrategy", found->FleetStrategy)(
                            "AllowCombatInterception", kept.AllowCombatInterception)("AllowAttack", kept.AllowAttack)(
                            "Aggression", kept.Aggression)("TargetInterceptionLowerDistance",
                                                           kept.TargetInterceptionLowerDistance)(
                            "TargetInterceptionUpperDistance", kept.TargetInterceptionUpperDistance)(
                            "PreferCloak", kept.PreferCloak)("PreferToDock", kept.PreferToDock)(
                            "MaxJumpDistance", kept.MaxJumpDistance)("FormationTightness", kept.FormationTightness)(
                            "CargoCollectionPreference", kept.CargoCollectionPreference)("Sector", found->GetSector())(
                            "Faction", found->GetFaction());
                    }});
    // The way to a person goes through the ship: the fleet's first unit, its pilot, and the person
    // behind him. Each step must exist, which holds for a ship that AddShip made with a faction.
    Person& pilot = *strangersFleet.GetUnits().front()->GetNpcPilot()->GetPerson();
    pilot.CustomName = "Massimo Rinaldi";
    pilot.CustomShortName = "Max";
    pilot.CustomTitle = "Kapitán";
    // Flipped and not set to a fixed value, so that it differs from whatever the pilot was made
    // with.
    pilot.IsMale = !pilot.IsMale;
    pilot.Seed = 31337;
    pilot.SetKills(9);
    pilot.Deaths = 2;
    // The three traits have different values, each exact in binary, so the texts before and after
    // can be equal without rounding.
    pilot.Properness = 0.125f;
    pilot.Aggression = 0.875f;
    pilot.Greed = 0.25f;
    // The person is looked up by its own id, not through the ship. The entry for the current unit
    // then tests the link back from person to ship.
    rows.push_back({"person", [id = pilot.UniqueId] {
                        const Ref<Person> found = Engine().GetPersonById(id);
                        if (!found) return Fields()("exists", false);
                        return Fields()("CustomName", found->CustomName)("CustomShortName", found->CustomShortName)(
                            "CustomTitle", found->CustomTitle)("IsMale", found->IsMale)("Seed", found->Seed)(
                            "Kills", found->GetKills())("Deaths", found->Deaths)("Properness", found->Properness)(
                            "Aggression", found->Aggression)("Greed", found->Greed)("Faction", found->GetFaction())(
                            "CurrentUnit", found->GetCurrentUnit());
                    }});

    // Every condition and action that the file can hold, with its settings.
    const Ref<TriggerGroup> group = NewSceneObject<TriggerGroup>(CurrentWorld().GetObject());
    // The number by which the reader finds the group again in either world. It is fixed here, so
    // the reader needs to capture nothing.
    group->UniqueId = 4242;
    group->FireAndDisable = false;
    group->EvaluateFrequency = 3;
    group->Init();
    SceneObject& rule = group->GetObject();
    // Invert is read for every condition, but set on this one alone, so a flag that slipped to
    // another condition would show.
    rule.AddComponent<Trigger_Always>()->Invert = true;
    const auto pilotting = rule.AddComponent<Trigger_Player_IsPilotting>();
    // The default is taken from a freshly made trigger and turned round, which keeps the value off
    // its default even if that default changes.
    pilotting->WaitForHud = !Trigger_Player_IsPilotting().WaitForHud;
    rule.AddComponent<Trigger_Player_CurrentHudTarget>()->Target = targets.station;
    rule.AddComponent<Trigger_Player_NoHostileFactions>();
    rule.AddComponent<Trigger_Scenario_TimeElapsed>()->Time = 999;
    const auto message = rule.AddComponent<Action_Player_NewMessageSimple>();
    message->From = "Guild";
    message->To = "#player#";
    message->Subject = "Zakázka";
    message->Message = "Přivezte rudu.";
    message->Notifications = false;
    // The action points at the very group that holds it. The loader has to resolve a reference to
    // an object that it is itself still putting together.
    rule.AddComponent<Action_TriggerGroup_Activate>()->Target = group;
    // Has to come after the components are added: it collects the conditions and actions that
    // GetTriggers and GetActions hand to the reader.
    group->FindTriggers();
    rows.push_back({"trigger group", [] {
                        Fields fields;
                        const Ref<TriggerGroup> loaded = Engine().GetTriggerGroupById(4242);
                        if (!loaded) return fields("exists", false);
                        fields("FireAndDisable", loaded->FireAndDisable)("EvaluateFrequency",
                                                                         loaded->EvaluateFrequency);
                        // Conditions are listed in the order the group holds them, each with its
                        // type, so one that is missing, doubled or moved shifts the entries. As
                        // gives an empty result for other types, so only the matching line adds
                        // the extra field.
                        for (const Ref<TriggerBase>& condition : loaded->GetTriggers()) {
                            fields("condition", condition->GetType())("Invert", condition->Invert);
                            if (const auto p = condition.As<Trigger_Player_IsPilotting>())
                                fields("WaitForHud", p->WaitForHud);
                            if (const auto t = condition.As<Trigger_Player_CurrentHudTarget>())
                                fields("Target", t->Target);
                            if (const auto e = condition.As<Trigger_Scenario_TimeElapsed>()) fields("Time", e->Time);
                        }
                        // Actions follow the conditions in the same way. The message's five texts
                        // and flags are separate entries, so a mix-up of sender, receiver and
                        // subject names the field concerned.
                        for (const Ref<EngineAction>& action : loaded->GetActions()) {
                            fields("action", action->GetType());
                            if (const auto m = action.As<Action_Player_NewMessageSimple>())
                                fields("From", m->From)("To", m->To)("Subject", m->Subject)("Message", m->Message)(
                                    "Notifications", m->Notifications);
                            if (const auto a = action.As<Action_TriggerGroup_Activate>()) fields("Target", a->Target);
                        }
                        return fields;
                    }});

    Check(rows);
}

// Covers the player, one faction's own settings, its relations with two others and its knowledge
// of the map. The two relations are set up as opposites, so values that ended up with the wrong
// partner would not match.
TEST_F(RoundTrip, EveryFieldOfThePlayerFactionsRelationsAndIntelComesBack) {
    Sector& home = AddSector("Kessel Reach");
    Sector& away = AddSector("Ostrava");
    const Ref<Wormhole> gate = Connect(home, away);
    Faction& guild = AddFaction(FactionType::None, "Ostravan Guild");
    Faction& rivals = AddFaction(FactionType::None, "Brnenska liga");
    Unit& ship = AddShip("HornetA", home, PlayerFaction(), {0, 0, -300});
    GamePlayer& player = AddPlayer(ship);
    const Ref<Unit> station = AddStation("TradeStation", away, rivals, {0, 0, 900});
    StepFrames();
    std::vector<Row> rows;

    // The player: what it has seen, where it is headed and what it has done.
    player.RegisterUnitVisited(station);
    // A waypoint at a place in the other sector, with no unit behind it. Sector and position must
    // therefore both come from the file.
    player.GetWaypointController()->GetCustomPath().SetWaypoint(
        PlayerWaypoint::FromSectorPosition(away, {250, 0, -125}));
    // The next line goes through the stats, which may not exist until they are asked for.
    player.CreateStatsIfNull();
    player.GetStats()->AddVisitedSector(away);
    // Larger than any 32-bit number can hold, so the total must be written and read with 64 bits
    // to come back whole.
    player.GetStats()->TotalBountyClaimed = 123456789012;
    player.GetStats()->ShipsMinedToDeath = 7;
    rows.push_back(
        {"player", [] {
             const Ref<GamePlayer> found = Engine().GetLocalPlayer();
             if (!found || !found->GetStats() || !found->GetWaypointController()) return Fields()("exists", false);
             // A waypoint is optional. Its presence is an entry of its own, and its details are
             // added only when there is one, so losing it changes both a value and the number of
             // entries.
             const std::optional<PlayerWaypoint> waypoint = found->GetWaypointController()->GetCustomPathWaypoint();
             Fields fields;
             fields("VisitedUnits", found->GetVisitedUnits())(
                 "SectorsVisited", found->GetStats()->GetVisistedSectorIds())("TotalBountyClaimed",
                                                                              found->GetStats()->TotalBountyClaimed)(
                 "ShipsMinedToDeath", found->GetStats()->ShipsMinedToDeath)("Waypoint", waypoint.has_value());
             if (waypoint)
                 fields("WaypointSector", waypoint->sector)("WaypointPosition", waypoint->SectorPosition)(
                     "WaypointHadSceneObject", waypoint->HadSceneObject);
             return fields;
         }});

    // A faction with every setting of its own off its default.
    guild.ShortName = "Cech";
    guild.Description = "Kupci, kteri drzi brany.";
    guild.IsCivilian = true;
    // The four traits of character take four different values, 0.125, 0.875, 0.625 and 0.375, so
    // no two can change places unseen.
    guild.Aggression = 0.125f;
    guild.Virtue = 0.875f;
    guild.Greed = 0.625f;
    guild.Cooperation = 0.375f;
    guild.TradeEfficiency = 0.75f;
    guild.DynamicFactionAttitudes = true;
    guild.ShouldFactionShowMissionSpecs = false;
    guild.CreateMissions = true;
    guild.RequisitionPointMultiplier = 2.5f;
    guild.DestroyWhenNoUnits = true;
    // The smallest and the largest efficiency differ and are in the right order, 0.5 below 0.75.
    guild.MinAIUnitControllerCombatEfficiency = 0.5f;
    guild.MaxAIUnitControllerCombatEfficiency = 0.75f;
    guild.AdditionalRpProvision = 13;
    guild.TradeIllegalGoods = true;
    guild.SetCredits(987654);
    // The sector is changed first and the position set after it, so the position that stands at
    // the save is the one given here, whatever the change of sector does to it.
    guild.ChangeHomeSector(away);
    guild.SetHomeSectorPosition(Vector3(40, 0, -80));
    guild.SetSpawnTime(321.5);
    // Beyond the 32-bit range like the bounty total above, for the same reason.
    guild.SetHighestEverNetWorth(55555555555);
    // The reader also takes the name and the type, which were given when the faction was made.
    // They show that the right faction was found and not merely one with the same settings.
    rows.push_back({"faction", [id = guild.UniqueId] {
                        const Ref<Faction> found = Engine().GetFactionByid(id);
                        if (!found) return Fields()("exists", false);
                        const Faction& f = *found;
                        return Fields()("Name", f.Name)("ShortName", f.ShortName)("Description", f.Description)(
                            "IsCivilian", f.IsCivilian)("factionType", f.factionType)("Aggression", f.Aggression)(
                            "Virtue", f.Virtue)("Greed", f.Greed)("Cooperation", f.Cooperation)(
                            "TradeEfficiency", f.TradeEfficiency)("DynamicFactionAttitudes", f.DynamicFactionAttitudes)(
                            "ShouldFactionShowMissionSpecs", f.ShouldFactionShowMissionSpecs)(
                            "CreateMissions", f.CreateMissions)("RequisitionPointMultiplier",
                                                                f.RequisitionPointMultiplier)(
                            "DestroyWhenNoUnits", f.DestroyWhenNoUnits)("MinAIUnitControllerCombatEfficiency",
                                                                        f.MinAIUnitControllerCombatEfficiency)(
                            "MaxAIUnitControllerCombatEfficiency", f.MaxAIUnitControllerCombatEfficiency)(
                            "AdditionalRpProvision", f.AdditionalRpProvision)("TradeIllegalGoods", f.TradeIllegalGoods)(
                            "Credits", f.GetCredits())("HomeSector", f.GetHomeSector())(
                            "HomeSectorPosition", f.GetHomeSectorPosition())("SpawnTime", f.GetSpawnTime())(
                            "HighestEverNetWorth", f.GetHighestEverNetWorth());
                    }});

    // Relations: a lasting war with one faction, a sworn peace with another that has lately hurt it.
    FactionAttitude& war = *guild.GetOrCreateAttitude(rivals);
    // The stance is set through the faction before the fields of the attitude are written
    // directly. Should the call adjust the end time or the opinion, the values of this test still
    // come last.
    guild.SetAttitudeNeutrality(war, Neutrality::Hostile);
    war.RestrictHostilityTimeout = true;
    war.HostilityEndTime = 4500;
    war.SetOpinion(-0.5f);
    war.CreatedTime = 120;
    // The opposite of the attitude above: allied, with a lasting peace and a good opinion. The end
    // of hostilities is left alone here, so the value that goes with no such end is compared too.
    FactionAttitude& peace = *guild.GetOrCreateAttitude(PlayerFaction());
    guild.SetAttitudeNeutrality(peace, Neutrality::Allied);
    peace.PermanentPeace = true;
    peace.SetOpinion(0.25f);
    peace.CreatedTime = 60;
    // Recent damage is kept apart from the attitude, in an item of its own, and is given only for
    // the player's faction. For the rivals the reader records whatever the faction reports without
    // one.
    guild.GetOrCreateRecentDamageItem(PlayerFaction()).SetRecentDamageReceived(250);
    rows.push_back(
        {"relations", [id = guild.UniqueId, rivalsId = rivals.UniqueId, playerId = PlayerFaction().UniqueId] {
             const Ref<Faction> found = Engine().GetFactionByid(id);
             if (!found) return Fields()("exists", false);
             Fields fields;
             // The same two factions in the same order on both sides. Each attitude gives nine
             // entries, and a missing one gives a single entry, so losing one of the two turns 18
             // entries into 10 and is reported as a loss.
             for (const int other : {rivalsId, playerId}) {
                 const Ref<Faction> target = Engine().GetFactionByid(other);
                 const FactionAttitude* attitude = found->GetAttitude(target);
                 if (!attitude) {
                     fields("attitude", false);
                     continue;
                 }
                 // Stance and opinion are read twice: as stored in the attitude, and as the
                 // faction answers when asked about the other. The second shows that the loaded
                 // values are in effect and not only copied.
                 fields("neutrality", attitude->GetNeutrality())("stance", found->GetNeutralityWithInternal(target))(
                     "PermanentPeace", attitude->PermanentPeace)("RestrictHostilityTimeout",
                                                                 attitude->RestrictHostilityTimeout)(
                     "HostilityEndTime", attitude->HostilityEndTime)("Opinion", attitude->GetOpinion())(
                     "OpinionRead", found->GetOpinion(target))(
                     "CreatedTime", attitude->CreatedTime)("RecentDamage", found->GetRecentDamageFrom(target));
             }
             return fields;
         }});

    // Intel: a sector found, a foreign station seen, a gate gone through.
    FactionIntel& intel = *guild.Intel;
    // Three kinds of knowledge, set through the calls that the game itself offers. The station
    // belongs to another faction, so the guild would not know it merely by owning it.
    intel.DiscoverSector(away);
    intel.DiscoverUnit(station);
    intel.EnterWormhole(*gate);
    // The gate is a component, and its id is that of its unit. Both ids are taken now, while the
    // objects of the first world can still be asked.
    rows.push_back(
        {"intel", [id = guild.UniqueId, stationId = station->GetUniqueId(), gateId = gate->GetUnit()->GetUniqueId()] {
             const Ref<Faction> found = Engine().GetFactionByid(id);
             if (!found || !found->Intel) return Fields()("exists", false);
             FactionIntel& kept = *found->Intel;
             return Fields()("DiscoveredSectorIds", kept.DiscoveredSectorIds)(
                 "StationDiscovered", kept.IsUnitDiscovered(stationId))("GateEntered",
                                                                        kept.EnteredWormholeIds.contains(gateId));
         }});

    Check(rows);
}

// Takes one courier job and leaves another on the board, then compares the job and the mission
// made from the first. The jobs come from the station's own offers, so the test first has to bring
// about conditions in which at least two are made.
TEST_F(RoundTrip, EveryFieldOfJobsAndMissionsComesBack) {
    Sector& home = AddSector("Home");
    Faction& giver = AddFaction(FactionType::None, "Givers");
    Faction& receiver = AddFaction(FactionType::None, "Receivers");
    Unit& pickup = AddStation("TradeStation", home, giver, {0, 0, 900});
    AddStation("TradeStation", home, receiver, {0, 0, -2000});
    Unit& hauler = AddShip("HaulerA", home, PlayerFaction(), {0, 0, 600});
    giver.Intel->DiscoverSector(home);
    receiver.GetOrCreateAttitude(giver);
    AddPlayer(hauler);
    // The player's hauler is docked at the station where the cargo waits before the jobs are read
    // and one is accepted.
    ASSERT_TRUE(hauler.GetComponents()->TryDockInUnit(pickup));
    StepFrames();
    // Only courier jobs are gathered; others on the board are passed over. The first is taken and
    // the second stays, hence the need for two.
    std::vector<Ref<CourierMissionSpec>> couriers;
    for (const Ref<MissionSpec>& job : Engine().GetJobsAtUnit(pickup))
        if (const Ref<CourierMissionSpec> courier = job.As<CourierMissionSpec>()) couriers.push_back(courier);
    ASSERT_GE(couriers.size(), 2u) << "the station offers too few courier jobs to take one and keep one";
    std::vector<Row> rows;

    // A job still on the board.
    CourierMissionSpec& offer = *couriers[1];
    // Amounts are added to what the job already offers, since the generated values are not known
    // here. The result differs from them in any case.
    offer.ExpiryTime = 7200.5;
    offer.SetRewardCredits(offer.GetRewardCredits() + 321);
    offer.SetProfitCredits(offer.GetProfitCredits() + 123);
    offer.CargoItem.Quantity += 9;
    // The job is searched for among those at the station and not by id alone, so it must come back
    // on the same board. If the loop ends without finding it, the single entry after it reports
    // that.
    rows.push_back({"job", [id = offer.UniqueId, pickupId = pickup.GetUniqueId()] {
                        for (const Ref<MissionSpec>& job : Engine().GetJobsAtUnit(*Engine().GetUnitByid(pickupId))) {
                            const Ref<CourierMissionSpec> found = job.As<CourierMissionSpec>();
                            if (!found || found->UniqueId != id) continue;
                            return Fields()("ExpiryTime", found->ExpiryTime)(
                                "RewardCredits", found->GetRewardCredits())("ProfitCredits", found->GetProfitCredits())(
                                "Faction", found->GetFaction())("Unit", found->GetUnit())(
                                "PickupUnit", found->PickupUnit)("DestinationUnit", found->DestinationUnit)(
                                "CargoItem", found->CargoItem);
                        }
                        return Fields()("exists", false);
                    }});

    // A job taken: the mission, its stages and objectives, and the courier's own load.
    const Ref<CourierMission> mission = couriers[0]->CreateMission(PlayerFaction()).As<CourierMission>();
    // The job is removed once the mission has been made from it, so the file does not hold the
    // offer and the mission side by side.
    couriers[0]->SafeDestroy();
    ASSERT_TRUE(mission);
    Engine().GetLocalPlayer()->SetActiveMission(mission);
    std::vector<MissionOption> options;
    // The mission says which choices it offers, and the first is carried out by sending its method
    // name to the mission's object. This happens before the fields are overwritten below, so
    // anything the action changes cannot undo the values of the test. If there were no option,
    // at(0) would throw.
    mission->GetMissionOptions(options);
    ASSERT_TRUE(mission->GetObject().SendAction(options.at(0).MethodName));
    mission->Title = "Ruda pro Receivers";
    mission->IsPrimary = true;
    mission->BroadcastMessages = false;
    mission->ShowInJournal = false;
    mission->CompletionOpinionChange = 0.125f;
    mission->FailureOpinionChange = -0.375f;
    // Added to the reward that the mission took from its job, so a loader that went back to the
    // job's figure would differ by 777.
    mission->MissionRewardCredits += 777;
    mission->CargoItem.Quantity += 4;
    // Stages keep their own text with something put in front, so each still differs from the
    // others and a mix-up between stages would be seen.
    for (const Ref<MissionStage>& stage : mission->Stages) stage->JournalEntry = "Zapis " + stage->JournalEntry;
    // Flags are flipped and the order moved up by 5 for each objective. Their order relative to
    // each other stays as it was, while each number differs from the one the template gave.
    for (const Ref<MissionObjective>& objective : mission->Objectives) {
        objective->Title += " (spesne)";
        objective->Description = "Popis: " + objective->Description;
        objective->IsOptional = !objective->IsOptional;
        objective->Order += 5;
        objective->ShowInJournal = !objective->ShowInJournal;
    }
    rows.push_back(
        {"mission", [id = mission->UniqueId] {
             // Looks the mission up by id and casts it to a courier mission. If it came back as
             // another kind, the result is empty and is reported like a missing one.
             const Ref<CourierMission> found = Engine().GetMissionById(id).As<CourierMission>();
             if (!found) return Fields()("exists", false);
             Fields fields;
             fields("Title", found->Title)("IsPrimary", found->IsPrimary)(
                 "BroadcastMessages", found->BroadcastMessages)("ShowInJournal", found->ShowInJournal)(
                 "IsFinished", found->IsFinished())("CompletionOpinionChange", found->CompletionOpinionChange)(
                 "FailureOpinionChange", found->FailureOpinionChange)("StartTime", found->GetStartTime())(
                 "MissionRewardCredits", found->MissionRewardCredits)("OwnerFaction", found->OwnerFaction)(
                 "MissionGiverFaction", found->MissionGiverFaction)("PickupUnit", found->PickupUnit)(
                 "DestinationUnit", found->DestinationUnit)("CargoItem", found->CargoItem)(
                 "HasPlayerPickedUpCargo", found->HasPlayerPickedUpCargo())(
                 "ActiveMission", Engine().GetLocalPlayer()->GetActiveMission() == found);
             // The current stage is a reference into the mission's own list and is compared by its
             // place there. A stage not found gives the length of the list, which is no valid
             // index and so differs from any real one.
             const auto current = std::ranges::find(found->Stages, found->CurrentStage);
             fields("StageIndex", current - found->Stages.begin());
             for (const Ref<MissionStage>& stage : found->Stages)
                 fields("CompletesMission", stage->CompletesMission)("JournalEntry", stage->JournalEntry)(
                     "MissionSuccess", stage->MissionSuccess);
             // IsActive is the state of the objective's scene object, separate from its flags. An
             // objective not yet handed out is inactive, and must not come back switched on.
             for (const Ref<MissionObjective>& objective : found->Objectives)
                 fields("Id", objective->UniqueId)("Title", objective->Title)("Description", objective->Description)(
                     "IsOptional", objective->IsOptional)("Order", objective->Order)(
                     "IsComplete", objective->IsComplete)("ShowInJournal", objective->ShowInJournal)(
                     "Success", objective->Success)("IsActive", objective->GetObject().IsActiveSelf());
             return fields;
         }});

    Check(rows);
}

// Covers the state of a trader AI and, as a second row, the settings object that hangs off its
// faction. The two are created by separate calls and are read separately, so the loss of one is
// not hidden by the other.
TEST_F(RoundTrip, EveryFieldOfAFactionsAIAndItsSettingsComesBack) {
    Sector& home = AddSector("Kessel Reach");
    Sector& away = AddSector("Ostrava");
    Connect(home, away);
    AddPlayer(AddShip("HornetA", home, PlayerFaction(), {0, 0, -300}));
    Faction& traders = AddFaction(FactionType::None, "Ostravan Guild");
    Faction& employer = AddFaction(FactionType::None, "Brnenska liga");
    const Ref<Unit> left = AddStation("TradeStation", away, traders, {0, 0, 900});
    traders.CreateAndInitFactionAIFromType(FactionAIType::Trader);
    StepFrames();
    // The AI is made from a type code, so its class is checked before the cast result is
    // dereferenced on the next line.
    ASSERT_TRUE(traders.GetFactionAI().As<FactionAITrader>());
    FactionAITrader& ai = *traders.GetFactionAI().As<FactionAITrader>();
    // Times with fractions are used for the clock values, as rounding to whole seconds in the file
    // would otherwise go unnoticed.
    ai.NextUnitSpawnTime = 1234.5;
    ai.NumGroupsSpawned = 6;
    ai.NumUnitsSpawned = 11;
    ai.ShipBuildOnlyAtOwnedDocks = !ai.ShipBuildOnlyAtOwnedDocks;
    ai.LastBuiltUnitTime = 99.25;
    ai.LastOrderedPatrolTime = 88.5;
    // The mode and the list of sectors belong together: with a mode that names specific sectors,
    // the list says which. Both are set so that the saved state is one that makes sense.
    ai.ShipBuildSectorMode = FactionSpawnMode::SpecificSectors;
    ai.ShipBuildSectors = {Ref<Sector>(away)};
    ai.TradeOnlySpecificCargoTypes = true;
    ai.TradeSpecificCargoTypes = {Ref<CargoClass>(CargoClassNamed("IronOre"))};
    // An optional part: who hired the faction and until when. The reader records whether it is
    // there and adds the two details only if so.
    ai.mercenaryHireInfo = MercenaryHireInfo{Ref<Faction>(employer), 5400};
    // Settings may not exist for a faction that never needed them. They are created here because
    // the next line dereferences them.
    traders.CreateAISettingsIfNull();
    FactionAISettings& settings = *traders.AISettings;
    // The station's id stands in the list as a plain number. It still means the same station after
    // the load only because units keep their ids.
    settings.ExcludedUnitIds = {left->GetUniqueId()};
    settings.BuildShips = !settings.BuildShips;
    settings.RepairShips = !settings.RepairShips;
    settings.UpgradeShips = !settings.UpgradeShips;
    // The many preferences take fractions such as 0.625, 0.875, 0.375 and 0.0625 that a float
    // holds exactly. Most differ from one another, so a value read into the wrong field is likely
    // to show.
    settings.RepairMinHullDamage = 0.625f;
    settings.RepairMinCreditsBeforeRepair = 4321;
    settings.PreferenceToPlaceBounty = -1;
    settings.LargeShipPreference = 0.875f;
    settings.CloakShipPreference = 0.375f;
    settings.DailyIncome = 2500;
    settings.HostileWithAll = !settings.HostileWithAll;
    // Two and four, so the bounds for a group's size cannot be swapped unseen.
    settings.MinGroupUnitCount = 2;
    settings.MaxGroupUnitCount = 4;
    settings.OffensiveStance = 0.125f;
    settings.AllowForeignFactionToUseDocks = !settings.AllowForeignFactionToUseDocks;
    settings.PreferenceToBuildTurrets = 0.0625f;
    settings.PreferenceToBuildStations = 0.9375f;
    settings.IgnoreStationCreditsReserve = !settings.IgnoreStationCreditsReserve;
    settings.PilotGender = GenderChoice::Female;
    settings.MaxJumpDistanceFromHomeSector = 3;
    settings.MaxStationBuildDistanceFromHomeSector = 2;
    settings.FixedShipCount = 5;
    settings.SectorControlLikelihood = 0.5f;
    settings.PreferenceToHaveAmmo = 0.75f;

    Check({{"faction AI",
            [id = traders.UniqueId] {
                const Ref<Faction> found = Engine().GetFactionByid(id);
                // Finds the faction, its AI and the trader in one expression, and gives an empty
                // reference if any of the three is missing. The AI is asked for its class again,
                // as a loader might have made a plain one.
                const Ref<FactionAITrader> kept = found && found->GetFactionAI()
                                                      ? found->GetFactionAI().As<FactionAITrader>()
                                                      : Ref<FactionAITrader>();
                if (!kept) return Fields()("trader AI", false);
                Fields fields;
                fields("NextUnitSpawnTime", kept->NextUnitSpawnTime)("NumGroupsSpawned", kept->NumGroupsSpawned)(
                    "NumUnitsSpawned", kept->NumUnitsSpawned)("ShipBuildOnlyAtOwnedDocks",
                                                              kept->ShipBuildOnlyAtOwnedDocks)(
                    "LastBuiltUnitTime", kept->LastBuiltUnitTime)("LastOrderedPatrolTime", kept->LastOrderedPatrolTime)(
                    "ShipBuildSectorMode", kept->ShipBuildSectorMode)("ShipBuildSectors", kept->ShipBuildSectors)(
                    "TradeOnlySpecificCargoTypes", kept->TradeOnlySpecificCargoTypes)(
                    "TradeSpecificCargoTypes", kept->TradeSpecificCargoTypes)("Mercenary",
                                                                              kept->mercenaryHireInfo.has_value());
                if (kept->mercenaryHireInfo)
                    fields("HiringFaction", kept->mercenaryHireInfo->HiringFaction)(
                        "HireTimeExpiry", kept->mercenaryHireInfo->HireTimeExpiry);
                return fields;
            }},
           {"faction AI settings", [id = traders.UniqueId] {
                const Ref<Faction> found = Engine().GetFactionByid(id);
                // The settings are reached through the faction, not through the AI. A faction
                // without them gives a single entry and thus a failure.
                if (!found || !found->AISettings) return Fields()("settings", false);
                const FactionAISettings& s = *found->AISettings;
                return Fields()("ExcludedUnitIds", s.ExcludedUnitIds)("BuildShips", s.BuildShips)(
                    "RepairShips", s.RepairShips)("UpgradeShips", s.UpgradeShips)(
                    "RepairMinHullDamage", s.RepairMinHullDamage)("RepairMinCreditsBeforeRepair",
                                                                  s.RepairMinCreditsBeforeRepair)(
                    "PreferenceToPlaceBounty", s.PreferenceToPlaceBounty)("LargeShipPreference", s.LargeShipPreference)(
                    "CloakShipPreference", s.CloakShipPreference)("DailyIncome", s.DailyIncome)(
                    "HostileWithAll", s.HostileWithAll)("MinGroupUnitCount", s.MinGroupUnitCount)(
                    "MaxGroupUnitCount", s.MaxGroupUnitCount)("OffensiveStance", s.OffensiveStance)(
                    "AllowForeignFactionToUseDocks", s.AllowForeignFactionToUseDocks)(
                    "PreferenceToBuildTurrets", s.PreferenceToBuildTurrets)("PreferenceToBuildStations",
                                                                            s.PreferenceToBuildStations)(
                    "IgnoreStationCreditsReserve", s.IgnoreStationCreditsReserve)("PilotGender", s.PilotGender)(
                    "MaxJumpDistanceFromHomeSector", s.MaxJumpDistanceFromHomeSector)(
                    "MaxStationBuildDistanceFromHomeSector", s.MaxStationBuildDistanceFromHomeSector)(
                    "FixedShipCount", s.FixedShipCount)("SectorControlLikelihood", s.SectorControlLikelihood)(
                    "PreferenceToHaveAmmo", s.PreferenceToHaveAmmo);
            }}});
}

// A spawner is made from text, as a scenario would hold it, and then changed field by field. Its
// waiting order is a child object, so the file has to keep what the spawner gives its fleets to do
// as well as its own numbers.
TEST_F(RoundTrip, EveryFieldOfAFleetSpawnerComesBack) {
    Sector& home = AddSector("Kessel Reach");
    Sector& away = AddSector("Ostrava");
    Connect(home, away);
    AddPlayer(AddShip("HornetA", home, PlayerFaction(), {0, 0, -300}));
    Faction& guild = AddFaction(FactionType::None, "Ostravan Guild");
    Unit& base = AddStation("TradeStation", away, guild, {0, 0, 900});
    Unit& dock = AddStation("TradeStation", away, guild, {-900, 0, 900});
    FleetSpawner& spawner = *Spawn(R"(
position: [1000, 0, 500]
FleetSpawner:
  Prefab: Prefabs/WorldData/Fleets/Generic
  PilotPrefabs: [Prefabs/WorldData/People/Pilot]
  UnitClasses: [Prefabs/WorldData/UnitClasses/Ships/HornetA, Prefabs/WorldData/UnitClasses/Ships/HaulerA]
children:
  A: {WaitOrder: {WaitTime: 20}}
)",
                                   away.GetObject())
                                 ->GetComponent<FleetSpawner>();
    // The faction is known before Init runs. The name and the other fields are set after it, so
    // Init cannot overwrite them.
    spawner.faction = guild;
    spawner.Init();
    spawner.GetObject().SetName("Ostravske hlidky");
    spawner.MinUnitCount = 2;
    spawner.MaxUnitCount = 3;
    // Home base and dock are two different stations of the same class. Were they one station, a
    // loader that filled both from one reference would pass.
    spawner.HomeBaseUnit = base;
    spawner.HomeSector = away;
    spawner.SpawnDock = dock;
    spawner.NamePrefix = "OH";
    spawner.ShipDesignation = "Hlidka";
    spawner.ShipName = "Jestrab";
    spawner.AllowRespawnInActiveScene = !spawner.AllowRespawnInActiveScene;
    spawner.RespawnWhenNoObjectives = !spawner.RespawnWhenNoObjectives;
    spawner.RespawnWhenNoPilots = !spawner.RespawnWhenNoPilots;
    // The times for spawning are 15, 45, 75 and 5, all different, with the shortest wait below the
    // longest.
    spawner.InitialSpawnTimeRandomness = 15;
    spawner.MinTimeBeforeSpawn = 45;
    spawner.MaxTimeBeforeSpawn = 75;
    spawner.SpawnTimeRandomness = 5;
    spawner.NextSpawnTime = 6000.5;
    spawner.SpawnCounter = 4;

    Check({{"fleet spawner", [] {
                // The spawner is found by being the only one in the engine's list. A second one,
                // for example because the load added one to what the scenario already had, fails
                // as surely as none at all.
                if (Engine().FleetSpawners.size() != 1 || !Engine().FleetSpawners.front())
                    return Fields()("one", false);
                FleetSpawner& s = *Engine().FleetSpawners.front();
                Fields fields;
                // The place is turned into the sector's own coordinates before it is compared.
                // With no sector there is nothing to convert by, and a zero vector takes its
                // place; the entry for the sector then tells the cause.
                fields("Name", s.GetObject().GetName())("Sector", s.GetSector())(
                    "Position", s.GetSector() ? s.GetSector()->ToLocalPosition(s.GetObject().GetPosition())
                                              : Vector3())("faction", s.faction)("MinUnitCount", s.MinUnitCount)(
                    "MaxUnitCount", s.MaxUnitCount)("HomeBaseUnit", s.HomeBaseUnit)("HomeSector", s.HomeSector)(
                    "SpawnDock", s.SpawnDock)("NamePrefix", s.NamePrefix)("ShipDesignation", s.ShipDesignation)(
                    "ShipName", s.ShipName)("AllowRespawnInActiveScene", s.AllowRespawnInActiveScene)(
                    "RespawnWhenNoObjectives", s.RespawnWhenNoObjectives)("RespawnWhenNoPilots", s.RespawnWhenNoPilots)(
                    "InitialSpawnTimeRandomness", s.InitialSpawnTimeRandomness)(
                    "MinTimeBeforeSpawn", s.MinTimeBeforeSpawn)("MaxTimeBeforeSpawn", s.MaxTimeBeforeSpawn)(
                    "SpawnTimeRandomness", s.SpawnTimeRandomness)("NextSpawnTime", s.NextSpawnTime)(
                    "SpawnCounter", s.SpawnCounter)("UnitClasses", s.UnitClasses)(
                    "PilotPrefabs", s.PilotPrefabs.size())("Prefab", static_cast<bool>(s.Prefab));
                // Objectives are compared by type and number only. For the spawner above that is
                // one entry for the waiting order.
                for (const Ref<FleetOrder>& order : s.GetObjectives()) fields("objective", order->GetOrderType());
                return fields;
            }}});
}

// Looks at one freighter from three sides: the passengers aboard, the hangar it is docked in, and
// its own changed values and parts. A second ship shares the hangar, so it has more than one entry
// to bring back.
TEST_F(RoundTrip, EveryFieldOfPassengersHangarsAndAShipsOwnStateComesBack) {
    Sector& home = AddSector("Kessel Reach");
    Sector& away = AddSector("Ostrava");
    Connect(home, away);
    Faction& guild = AddFaction(FactionType::None, "Ostravan Guild");
    AddPlayer(AddShip("HornetA", home, PlayerFaction(), {0, 0, -300}));
    Unit& source = AddStation("TradeStation", away, guild, {0, 0, 900});
    Unit& destination = AddStation("TradeStation", away, guild, {-900, 0, 900});
    Unit& hauler = AddShip("HaulerA", away, guild, {0, 0, 700});
    Unit& fighter = AddShip("HornetA", away, guild, {50, 0, 700});
    // Both ships dock at the same station. With two of them, the hangar row shows whether each
    // returns to its own bay.
    ASSERT_TRUE(hauler.GetComponents()->TryDockInUnit(source));
    ASSERT_TRUE(fighter.GetComponents()->TryDockInUnit(source));
    StepFrames();

    // The group is created and initialised before it is put aboard, and gets its details after
    // that. Source and destination are different stations, so a swap is visible.
    const Ref<PassengerGroup> passengers = PassengerGroup::Create();
    passengers->Init();
    passengers->SetCurrentUnit(hauler);
    passengers->Source = source;
    passengers->Destination = destination;
    passengers->PassengerCount = 9;
    passengers->ExpiryTime = 5000.5;
    passengers->CachedRevenue = 4321;

    UnitComponentHolder& holder = *hauler.GetComponents();
    holder.SetShipName("Stara Bara");
    // The capacity and range of this one ship are moved away from those of its class. A loader
    // that refreshed them from the class would lose the 17 and the 500.
    holder.CargoCapacity += 17;
    holder.ScanRange += 500;
    holder.GetCargoBayComponent()->AddToCargo(CargoClassNamed("IronOre"), 7, true);
    std::vector<Ref<ComponentBase>> fitted;
    // Only parts that sit in a bay and have a class are taken, since a part is written down by its
    // bay. The two first are used below.
    for (const Ref<ComponentBase>& component : holder.GetUnitComponents())
        if (component && component->GetBay() && component->GetComponentClass()) fitted.push_back(component);
    ASSERT_GE(fitted.size(), 2u) << "the hauler has too few components to damage one and switch off another";
    // Damage goes to one part and the switch to another. Each field then has at least one part on
    // either side of it, and one that was copied to the wrong bay is found out.
    fitted[0]->SetHealthNormalized(0.5f);
    fitted[1]->SetUserPowered(false);

    Check({{"passengers",
            [id = hauler.GetUniqueId()] {
                const Ref<Unit> unit = Engine().GetUnitByid(id);
                // Exactly one group is expected. A lost group and a doubled one both end in the
                // single entry.
                if (!unit || unit->GetComponents()->GetPassengerGroups().size() != 1) return Fields()("one", false);
                const PassengerGroup& group = *unit->GetComponents()->GetPassengerGroups().front();
                return Fields()("UniqueId", group.UniqueId)("CurrentUnit", group.GetCurrentUnit())(
                    "Source", group.Source)("Destination", group.Destination)("PassengerCount", group.PassengerCount)(
                    "ExpiryTime", group.ExpiryTime)("CachedRevenue", group.CachedRevenue);
            }},
           {"hangar",
            [id = source.GetUniqueId()] {
                const Ref<Unit> unit = Engine().GetUnitByid(id);
                const Ref<UnitHangar> hangar = unit ? unit->GetComponents()->GetHangarComponent() : Ref<UnitHangar>();
                if (!hangar) return Fields()("hangar", false);
                Fields fields;
                // For each docked ship its unit and its bay, in the order of the hangar's list. A
                // ship that is docked but has no bay reads -1, which differs from the bay it had.
                for (const Ref<UnitComponentHolder>& docked : hangar->GetDockedShips()) {
                    const Ref<UnitHangarBay> bay = docked->GetDockedInHangarBay();
                    fields("docked", docked->GetUnit())("BayId", bay ? bay->BayId : -1);
                }
                return fields;
            }},
           {"ship state", [id = hauler.GetUniqueId()] {
                const Ref<Unit> unit = Engine().GetUnitByid(id);
                if (!unit || !unit->GetComponents()) return Fields()("exists", false);
                const UnitComponentHolder& kept = *unit->GetComponents();
                Fields fields;
                fields("ShipName", kept.GetShipName())("CargoCapacity", kept.CargoCapacity)("ScanRange",
                                                                                            kept.ScanRange);
                // Each item in the hold is one entry, so the seven units of ore appear beside
                // whatever the ship carried already.
                for (const CargoBayItem& item : kept.GetCargoBayComponent()->GetCargoItems()) fields("cargo", item);
                // Parts without a bay are passed over here as well. For the others the bay's id
                // comes first, which ties health and switch to a place on the ship.
                for (const Ref<ComponentBase>& component : kept.GetUnitComponents())
                    if (component && component->GetBay())
                        fields("bay", component->GetBay()->Id)("Health", component->GetHealthNormalized())(
                            "UserPowered", component->IsUserPowered());
                return fields;
            }}});
}

// Gives three units equipment in unusual states: a warship with its systems half used, a factory
// in mid-production, and a station half built. One reader serves them all and adds entries only
// for the systems that a unit has.
TEST_F(RoundTrip, EveryStateOfAShipsAndAStationsEquipmentComesBack) {
    Sector& home = AddSector("Kessel Reach");
    Faction& guild = AddFaction(FactionType::None, "Ostravan Guild");
    Unit& ship = AddShip("RaptorA", home, PlayerFaction(), {0, 0, -300});
    AddPlayer(ship);
    Unit& farm = AddStation("Farm", home, guild, {0, 0, 1500});
    Unit& site = AddStation("TradeStation", home, guild, {1500, 0, 1500});
    StepFrames();

    UnitComponentHolder& holder = *ship.GetComponents();
    // Each of these systems is dereferenced below, so the chosen class of ship must have all four.
    ASSERT_TRUE(holder.shieldComponent && holder.Capacitor && holder.cloakComponent && holder.EngineComponent);
    // Two facings get different values and the rest keep theirs. This shows both that each facing
    // is kept by itself and that the numbering is the same on both sides.
    holder.shieldComponent->SetNormalizedShieldPoints(1, 0.25f);
    holder.shieldComponent->SetNormalizedShieldPoints(3, 0.5f);
    holder.Capacitor->SetChargeNormalized(0.375f);
    holder.cloakComponent->SetState(CloakState::Cloaked);
    holder.EngineComponent->SetEngineThrottle(0.625f);
    const Ref<TurretComponent> gun = holder.GetBayByName("Fore Gun 1")->GetInstalledComponent().As<TurretComponent>();
    // The gun must be able to fire by itself but not be one that always does, or the switch set
    // next would say nothing.
    ASSERT_TRUE(gun && gun->CanAutoFire() && !gun->IsAlwaysAutoFire());
    gun->SetAutoFire(true);
    // The module is made on demand and is needed before its fire mode can be set. The reader
    // leaves the mode out for units that have no such module.
    holder.InitAutoTurretModuleIfNull();
    holder.GetAutoTurretModule()->SetFireMode(AutoTurretFireMode::AnyTarget);
    // A laser is put in a bay, and the mark for a modified ship is then worked out again. The file
    // thus has to bring back the part that was fitted and the mark that follows from it.
    holder.GetBayByName("Fore Gun 2")
        ->InstallComponent(*Content::Require<ComponentClass>("Prefabs/WorldData/ComponentClasses/Weapons/Laser1"));
    holder.RefreshIsModded();

    UnitComponentHolder& factory = *farm.GetComponents();
    ASSERT_TRUE(factory.FactoryComponent && !factory.FactoryComponent->GetItems().empty());
    CargoFactoryItem& line = factory.FactoryComponent->GetItems().front();
    // The state is set first and the elapsed time after it, so the 12.5 stands at the save even if
    // a change of state starts the clock afresh.
    line.SetState(CargoFactoryItemState::Producing);
    line.SetProductionElapsed(12.5f);
    // Counted on the scenario's clock and 500 ahead of now, so at the time of the save the
    // cooldown is still running.
    factory.SetCaptureCooldownTime(Engine().ScenarioElapsedTime + 500);

    UnitComponentHolder& building = *site.GetComponents();
    // The third unit is put under construction with a progress of 0.375, which must come back as a
    // state and a number together.
    building.SetConstructionState(ConstructionState::Constructing);
    building.SetConstructionProgress(0.375f);
    // A started game hands the turrets of every station to the automatic gunners, which the file does not keep.
    TurretControllerSpawner::SpawnTurretNpcs(Engine());

    // Written as one function for three very different units. A system that a unit lacks adds
    // nothing, so losing one on the way changes the number of entries, and Check then prints both
    // lists.
    const auto equipment = [](const UnitComponentHolder& kept) {
        Fields fields;
        fields("IsModified", kept.IsModified())("IsCloaked", kept.IsCloaked())(
            "ConstructionState", kept.GetConstructionState())("ConstructionProgress", kept.GetConstructionProgress())(
            "CaptureCooldownTime", kept.GetCaptureCooldownTime());
        if (kept.shieldComponent)
            for (int facing = 0; facing < ShieldComponent::FacingCount; ++facing)
                fields("shield facing", kept.shieldComponent->GetShieldPointNormalized(facing));
        if (kept.Capacitor) fields("CapacitorCharge", kept.Capacitor->GetChargeNormalized());
        if (kept.EngineComponent) fields("EngineThrottle", kept.EngineComponent->GetEngineThrottle());
        if (kept.GetAutoTurretModule()) fields("autoTurretFireMode", kept.GetAutoTurretModule()->GetFireMode());
        // Every bay is listed, the empty ones with -1 in place of a class. A part that came back
        // in the neighbouring bay, or in a bay that was empty, changes two entries. The line for
        // automatic fire is added only where a turret is fitted.
        for (const Ref<ComponentBay>& bay : kept.GetBays()) {
            const Ref<ComponentClass> installed = bay ? bay->GetInstalledComponentClass() : Ref<ComponentClass>();
            fields("bay", bay->Id)("installed", installed ? installed->UniqueId : -1);
            if (const auto turret = bay->GetInstalledComponent().As<TurretComponent>())
                fields("AutoFire", turret->GetAutoFire());
        }
        if (kept.FactoryComponent)
            for (const CargoFactoryItem& item : kept.FactoryComponent->GetItems())
                fields("factory State", item.GetState())("ProductionElapsed", item.GetProductionElapsed());
        return fields;
    };
    // Makes the row for one unit from its name and id, so the three rows below differ in nothing
    // else.
    const auto row = [&](const std::string& name, int id) {
        return Row{name, [id, equipment] {
                       const Ref<Unit> unit = Engine().GetUnitByid(id);
                       if (!unit || !unit->GetComponents()) return Fields()("exists", false);
                       return equipment(*unit->GetComponents());
                   }};
    };
    Check({row("player's ship", ship.GetUniqueId()), row("factory", farm.GetUniqueId()),
           row("construction site", site.GetUniqueId())});
}

// Gathers what a faction keeps about others: a bounty on its board, the ledger, the tallies by
// class of ship, and its ties to people, ranks and styles. Several rows meet in the same people
// and classes, so one wrong id tends to show in more than one place.
TEST_F(RoundTrip, EveryFieldOfBountiesTransactionsStatsAndAFactionsTiesComesBack) {
    Sector& home = AddSector("Kessel Reach");
    Sector& away = AddSector("Ostrava");
    Connect(home, away);
    Faction& guild = AddFaction(FactionType::None, "Ostravan Guild");
    Faction& outlaws = AddFaction(FactionType::None, "Cerni jezdci");
    Faction& named = AddFaction(FactionType::None, "Named later");
    Unit& ship = AddShip("HornetA", home, PlayerFaction(), {0, 0, -300});
    AddPlayer(ship);
    const Ref<Unit> station = AddStation("TradeStation", away, guild, {0, 0, 900});
    Fleet& raiders = AddFleet({AddShip("HornetA", away, outlaws, {400, 0, 400})});
    StepFrames();
    // The raider's pilot serves twice: as the person with a price on his head and, further down,
    // as the leader of the outlaws.
    const Ref<Person> wanted = raiders.GetUnits().front()->GetNpcPilot()->GetPerson();
    const Ref<UnitClass> hornet = ship.GetUnitClass();
    const Ref<UnitClass> stationClass = station->GetUnitClass();
    std::vector<Row> rows;

    // A price on a raider's head, placed by the guild on its own board, with where he was last seen.
    FactionBountyBoard& board = guild.FindOrCreateBountyBoard();
    // The guild is both the owner of the board and the one who pays. The details of the last
    // sighting are set afterwards on the returned item, so they override anything filled in when
    // the bounty was added.
    const auto bounty = BountyHelper::AddBounty(guild, board, wanted, 15000, 1234.5, false);
    ASSERT_TRUE(bounty);
    bounty->LastKnownPilottedShip = raiders.GetUnits().front();
    bounty->LastKnownSector = away;
    bounty->LastKnownSectorPosition = Vector3(400, 0, 380);
    rows.push_back({"bounty board", [id = guild.UniqueId] {
                        const Ref<Faction> found = Engine().GetFactionByid(id);
                        // Follows the faction to its board without creating one, so a board that
                        // was lost is reported and not replaced by an empty one.
                        const Ref<FactionBountyBoard> kept = found ? found->GetBountyBoard() : nullptr;
                        if (!kept) return Fields()("board", false);
                        Fields fields;
                        // Each item adds its seven entries. With a board present but empty there
                        // would be none at all, which Check also treats as a loss.
                        for (const auto& item : kept->GetBountyItems())
                            fields("Source", item->Source)("person", item->person)("Bounty", item->Bounty)(
                                "LastKnownSector", item->LastKnownSector)("LastKnownSectorPosition",
                                                                          item->LastKnownSectorPosition)(
                                "LastKnownPilottedShip", item->LastKnownPilottedShip)("TimeOfLastSighting",
                                                                                      item->TimeOfLastSighting);
                        return fields;
                    }});

    // The player's ledger, newest first, every field of each entry in use.
    FactionTransaction sale;
    sale.GameWorldTime = 456.25;
    sale.TransactionType = FactionTransactionType::Trade;
    sale.Value = 2400;
    // The ledger adds up: 100000 remained after the purchase, and with the 2400 of this sale the
    // balance is 102400.
    sale.CurrentBalance = 102400;
    sale.Location = station;
    sale.OtherFaction = guild;
    // The sale names a cargo class and the purchase below a class of ship. Each leaves the other
    // reference empty, so an empty one must come back empty as well.
    sale.RelatedCargoClass = CargoClassNamed("IronOre");
    sale.TaxType = FactionTransactionTaxType::CargoSale;
    sale.RelatedCount = 12;
    FactionTransaction purchase;
    purchase.GameWorldTime = 123.5;
    purchase.TransactionType = FactionTransactionType::ShipPurchase;
    // Money going out is negative, which also checks that the sign survives.
    purchase.Value = -50000;
    purchase.CurrentBalance = 100000;
    purchase.Location = station;
    purchase.OtherFaction = guild;
    purchase.RelatedUnitClass = hornet;
    purchase.TaxType = FactionTransactionTaxType::ShipSale;
    // Replaces the whole list, so entries that the setup may have caused are gone and the ledger
    // holds just these two, the later one first.
    PlayerFaction().SetRecentTransactions({sale, purchase});
    rows.push_back({"transactions", [] {
                        Fields fields;
                        // Ten entries for each transaction in the order of the list. A ledger that
                        // came back reversed would show the time 123.5 where 456.25 stood.
                        for (const FactionTransaction& t : Engine().GetLocalFaction()->GetRecentTransactions())
                            fields("GameWorldTime", t.GameWorldTime)("TransactionType", t.TransactionType)(
                                "Value", t.Value)("CurrentBalance", t.CurrentBalance)("Location", t.Location)(
                                "OtherFaction", t.OtherFaction)("RelatedCargoClass", t.RelatedCargoClass)(
                                "RelatedUnitClass", t.RelatedUnitClass)("TaxType", t.TaxType)("RelatedCount",
                                                                                              t.RelatedCount);
                        return fields;
                    }});

    // The player's tallies.
    FactionStats& stats = PlayerFaction().GetOrCreateStats();
    stats.SetTotalShipsClaimed(3);
    // The tallies are maps from a class of ship to a number. Two classes are counted as destroyed,
    // with 4 and 1, so the numbers must stay with their own keys.
    stats.GetUnitsDestroyedCountByClass()[hornet] = 4;
    stats.GetUnitsDestroyedCountByClass()[stationClass] = 1;
    stats.GetUnitsLostCountByClass()[hornet] = 2;
    stats.ScratchcardsScratched = 17;
    stats.HighestScratchcardWin = 5000;
    // The classes are captured by their ids and fetched again in each world, because the keys of
    // the loaded map are the classes of the loaded world.
    rows.push_back({"stats", [hornetId = hornet->UniqueID, stationClassId = stationClass->UniqueID] {
                        const Ref<FactionStats> kept = Engine().GetLocalFaction()->Stats;
                        if (!kept) return Fields()("stats", false);
                        const Ref<UnitClass> hornetClass = Engine().GetUnitClassById(hornetId);
                        const Ref<UnitClass> otherClass = Engine().GetUnitClassById(stationClassId);
                        // Both counts of destroyed units carry the same name and are told apart by
                        // position: the fighter first, the station second.
                        return Fields()("TotalShipsClaimed", kept->GetTotalShipsClaimed())(
                            "destroyed", kept->GetUnitsKilledCountByClass(hornetClass))(
                            "destroyed", kept->GetUnitsKilledCountByClass(otherClass))(
                            "lost", kept->GetUnitsLostCountByClass(hornetClass))(
                            "ScratchcardsScratched", kept->ScratchcardsScratched)("HighestScratchcardWin",
                                                                                  kept->HighestScratchcardWin);
                    }});

    // What ties a faction to the rest: its leader, ranks, formation, faces, the sectors its autopilot shuns and a
    // generated name.
    outlaws.SetLeaderPerson(wanted);
    outlaws.pilotRankingSystem = Content::Require<PilotRankingSystem>("Prefabs/WorldData/PilotRankingSystems/Navy");
    const std::vector<Ref<FleetFormationStyle>>& styles = GameSettings::Current().formationSettings->FormationStyles;
    // The last style is used as the preferred one, and there must be at least two for it to differ
    // from the first.
    ASSERT_GE(styles.size(), 2u);
    outlaws.PreferredFormationStyle = styles.back();
    // Avatar profiles belong to the game controller and not to the world. The file can only keep
    // the id, here 2, and the reader compares that id.
    const Ref<AvatarController> avatars = GameController::Instance()->avatarController;
    outlaws.PersonAvatarProfiles = {avatars->GetAvatarProfileById(2)};
    outlaws.GetAutopilotExcludedSectors() = {home.UniqueId};
    // The name is built from two numbers. They are set first and the name is made from them after
    // that; the reader compares the numbers and both names, so a faction that kept the name it was
    // created with would fail.
    named.SetGeneratedNameId(3);
    named.SetGeneratedSuffixId(2);
    named.UpdateGeneratedName();
    // Two factions in one row: the outlaws with their ties, and the one with the generated name.
    // Ids that may be missing read -1, so an empty rank or style is an ordinary difference and
    // needs no special case.
    rows.push_back({"faction ties", [id = outlaws.UniqueId, namedId = named.UniqueId] {
                        const Ref<Faction> found = Engine().GetFactionByid(id);
                        const Ref<Faction> other = Engine().GetFactionByid(namedId);
                        if (!found || !other) return Fields()("exists", false);
                        Fields fields;
                        fields("Leader", found->GetLeaderPerson())(
                            "pilotRankingSystem", found->pilotRankingSystem ? found->pilotRankingSystem->UniqueId : -1)(
                            "PreferredFormationStyle",
                            found->PreferredFormationStyle ? found->PreferredFormationStyle->UniqueId : -1)(
                            "AutopilotExcludedSectors", found->GetAutopilotExcludedSectors());
                        for (const Ref<AvatarProfile>& profile : found->PersonAvatarProfiles)
                            fields("avatar", profile ? profile->Id : -1);
                        return fields("GeneratedNameId", other->GetGeneratedNameId())(
                            "GeneratedSuffixId", other->GetGeneratedSuffixId())("Name", other->Name)("ShortName",
                                                                                                     other->ShortName);
                    }});

    Check(rows);
}

namespace {

// The fields that missions of all kinds have. The rows add the type and the kind's own fields
// after these. The courier's test has a reader of its own, since there the cargo and the active
// mission are read as well.
Fields DescribeMission(const Mission& mission) {
    Fields fields;
    fields("Title", mission.Title)("IsPrimary", mission.IsPrimary)("BroadcastMessages", mission.BroadcastMessages)(
        "IsActive", mission.GetObject().IsActiveSelf())("IsFinished", mission.IsFinished())(
        "CompletionSuccess", mission.GetCompletionSuccess())("ShowInJournal", mission.ShowInJournal)(
        "OwnerFaction", mission.OwnerFaction)("MissionGiverFaction", mission.MissionGiverFaction)(
        "CompletionOpinionChange", mission.CompletionOpinionChange)(
        "FailureOpinionChange", mission.FailureOpinionChange)("StartTime", mission.GetStartTime())(
        "MissionRewardCredits", mission.MissionRewardCredits);
    const auto current = std::ranges::find(mission.Stages, mission.CurrentStage);
    // A mission need not have a current stage, and then the index reads -1. With one, it is the
    // place in the list, 0 for the first.
    fields("StageIndex", mission.CurrentStage ? current - mission.Stages.begin() : -1);
    for (const Ref<MissionStage>& stage : mission.Stages)
        fields("CompletesMission", stage->CompletesMission)("JournalEntry", stage->JournalEntry)("MissionSuccess",
                                                                                                 stage->MissionSuccess);
    for (const Ref<MissionObjective>& objective : mission.Objectives)
        fields("Id", objective->UniqueId)("Title", objective->Title)("Description", objective->Description)(
            "IsOptional", objective->IsOptional)("Order", objective->Order)("IsComplete", objective->IsComplete)(
            "ShowInJournal", objective->ShowInJournal)("Success", objective->Success)(
            "IsActive", objective->GetObject().IsActiveSelf());
    return fields;
}

// A mission's own fields, set off what its template or job gave it.
void Personalise(Mission& mission, int salt) {
    // The salt makes each mission differ from the others. With salt 4 the opinion changes are 0.5
    // and -0.25, the reward rises by 400, and the last argument of RestoreProgress is 42.
    mission.Title = "Ukol " + std::to_string(salt);
    mission.IsPrimary = !mission.IsPrimary;
    mission.BroadcastMessages = !mission.BroadcastMessages;
    mission.ShowInJournal = !mission.ShowInJournal;
    mission.CompletionOpinionChange = 0.125f * static_cast<float>(salt);
    mission.FailureOpinionChange = -0.0625f * static_cast<float>(salt);
    mission.MissionRewardCredits += 100 * salt;
    // Both flags are false, so the mission stays unfinished. The scenario's mission further down
    // goes through the same call with both set, and so covers the other case.
    mission.RestoreProgress(false, false, 10.5 * salt);
    // Text is added to the entry and does not replace it, so the stages of one mission remain
    // different from each other.
    for (const Ref<MissionStage>& stage : mission.Stages) stage->JournalEntry += " (" + std::to_string(salt) + ")";
    for (const Ref<MissionObjective>& objective : mission.Objectives) {
        objective->Title += " #" + std::to_string(salt);
        objective->Description = "Popis " + std::to_string(salt);
        objective->IsOptional = !objective->IsOptional;
        objective->Order += salt;
        objective->ShowInJournal = !objective->ShowInJournal;
    }
}

}  // namespace

// Posts jobs of the three remaining kinds. One of each stays on the board and another is turned
// into a mission, and a mission written in a scenario is added with the actions that steer it.
// Salts 1 to 6 keep the jobs and the missions made from them apart.
TEST_F(RoundTrip, EveryFieldOfEachKindOfJobAndMissionComesBack) {
    Sector& home = AddSector("Kessel Reach");
    Sector& away = AddSector("Ostrava");
    Connect(home, away);
    Faction& giver = AddFaction(FactionType::None, "Givers");
    Faction& receiver = AddFaction(FactionType::None, "Receivers");
    Faction& pirates = AddFaction(FactionType::None, "Pirates");
    Unit& board = AddStation("TradeStation", home, giver, {0, 0, 900});
    Unit& destination = AddStation("TradeStation", away, receiver, {0, 0, -2000});
    AddPlayer(AddShip("HornetA", home, PlayerFaction(), {0, 0, -300}));
    StepFrames();
    const Ref<UnitClass> hauler = Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Ships/HaulerA");
    const Ref<UnitClass> hornet = Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Ships/HornetA");
    std::vector<Row> rows;

    // One job of each kind besides the courier, every field set: one stays on the board, one is taken.
    const auto post = [&]<class Spec>(JobType type, int salt) {
        // The type of job cannot be deduced from the arguments, which is why the callers write
        // post.operator() with the type in angle brackets. The mission's prefab is given before
        // Init and has to be there when the job is later turned into a mission.
        const Ref<Spec> job = NewSceneObject<Spec>(board.GetObject());
        job->MissionPrefab = Engine().GetMissionPrefab(type);
        job->Init();
        // For salt 1 the job expires at 7201.5 with 4001 as reward and 3001 as profit, so reward
        // and profit are never the same number.
        job->ExpiryTime = 7200.5 + salt;
        job->SetRewardCredits(4000 + salt);
        job->SetProfitCredits(3000 + salt);
        return job;
    };
    const auto deliver = [&](int salt) {
        // Adds what only this kind has: the class of ship to deliver and where. The class is used
        // here and not a ship, since none has to exist while the job is on offer.
        const Ref<DeliverShipMissionSpec> job = post.operator()<DeliverShipMissionSpec>(JobType::DeliverShip, salt);
        job->unitClass = hauler;
        job->DestinationUnit = destination;
        return job;
    };
    const auto breakdown = [&](int salt) {
        const Ref<BreakdownMissionSpec> job = post.operator()<BreakdownMissionSpec>(JobType::Breakdown, salt);
        job->BreakdownUnitClass = hauler;
        job->BreakdownDestinationSector = away;
        // The salt goes into the position, so salt 2 gives x 1202 and salt 5 gives x 1205.
        job->BreakdownDestinationSectorPosition = Vector3(1200.0f + static_cast<float>(salt), 0, 300);
        return job;
    };
    // The group to be destroyed is described in full but not yet spawned: faction, prefab, ships
    // and place. The flag decides whether it has a dock and a home base, which covers both the
    // filled and the empty reference.
    const auto destroy = [&](int salt, bool withDock) {
        const Ref<DestroyGroupMissionSpec> job = post.operator()<DestroyGroupMissionSpec>(JobType::DestroyGroup, salt);
        FleetSpawnParams& params = job->TargetGroupParams;
        params.faction = pirates;
        params.FleetPrefab = EngineKVO::LoadFleet("Generic");
        params.HomeBase = withDock ? Ref<Unit>(destination) : Ref<Unit>();
        params.HomeSector = away;
        params.ShipDesignation = "Lupic";
        // Two ships with the same pilot prefab and class but different names, so their order in
        // the list is visible.
        params.Ships = {{EngineKVO::LoadPerson("Pilot"), "Vrana", hornet, true},
                        {EngineKVO::LoadPerson("Pilot"), "Kos", hornet, true}};
        params.TargetDock = withDock ? Ref<Unit>(destination) : Ref<Unit>();
        params.TargetSectorPosition = Vector3(-800, 0, 600.0f + static_cast<float>(salt));
        params.TargetSector = away;
        return job;
    };
    // Placed before the first job is posted: a missing prefab would otherwise surface only later,
    // as a mission that could not be made.
    ASSERT_TRUE(Engine().GetMissionPrefab(JobType::DeliverShip) && Engine().GetMissionPrefab(JobType::Breakdown) &&
                Engine().GetMissionPrefab(JobType::DestroyGroup));

    const auto jobRow = [](const std::string& name, int id) {
        return Row{name, [id] {
                       // Searches all jobs of the engine for the id. The board that a job hangs on
                       // is an entry of its own, so a job that moved to another station is found
                       // and reported as changed.
                       for (const Ref<MissionSpec>& job : Engine().GetJobs()) {
                           if (!job || job->UniqueId != id) continue;
                           Fields fields;
                           fields("type", job->GetJobType())("ExpiryTime", job->ExpiryTime)(
                               "RewardCredits", job->GetRewardCredits())("ProfitCredits", job->GetProfitCredits())(
                               "Faction", job->GetFaction())("Unit", job->GetUnit());
                           // The three blocks add the fields of one kind each. A job has just one
                           // kind, so at most one of them adds anything, and the type entry before
                           // them says which was expected.
                           if (const auto d = job.As<DeliverShipMissionSpec>())
                               fields("unitClass", d->unitClass)("DestinationUnit", d->DestinationUnit);
                           if (const auto b = job.As<BreakdownMissionSpec>())
                               fields("BreakdownUnitClass", b->BreakdownUnitClass)("BreakdownDestinationSector",
                                                                                   b->BreakdownDestinationSector)(
                                   "BreakdownDestinationSectorPosition", b->BreakdownDestinationSectorPosition);
                           if (const auto g = job.As<DestroyGroupMissionSpec>()) {
                               const FleetSpawnParams& p = g->TargetGroupParams;
                               // Prefabs are compared by the name of their object, as they come
                               // from the game's content and not from the world. Units, sectors
                               // and classes go by id as elsewhere.
                               fields("faction", p.faction)("FleetPrefab",
                                                            p.FleetPrefab ? p.FleetPrefab->GetObject().GetName() : "")(
                                   "HomeBase", p.HomeBase)("HomeSector", p.HomeSector)(
                                   "ShipDesignation", p.ShipDesignation)("TargetDock", p.TargetDock)(
                                   "TargetSectorPosition", p.TargetSectorPosition)("TargetSector", p.TargetSector);
                               // Four entries for each ship of the group, so a lost ship shows as
                               // a shorter list.
                               for (const FleetSpawnShipParams& ship : p.Ships)
                                   fields("PilotPrefab", ship.PilotPrefab ? ship.PilotPrefab->GetObject().GetName()
                                                                          : "")("ShipName", ship.ShipName)(
                                       "unitClass", ship.unitClass)("AddCargoLoadout", ship.AddCargoLoadout);
                           }
                           return fields;
                       }
                       return Fields()("exists", false);
                   }};
    };
    rows.push_back(jobRow("deliver ship job", deliver(1)->UniqueId));
    rows.push_back(jobRow("breakdown job", breakdown(2)->UniqueId));
    rows.push_back(jobRow("destroy group job", destroy(3, true)->UniqueId));

    const auto missionRow = [](const std::string& name, int id) {
        return Row{name, [id] {
                       // Finds the mission by id, reads the common part and then what its kind
                       // adds. The type is an entry, so a mission that came back as a plain one is
                       // reported even where the common fields agree.
                       const Ref<Mission> found = Engine().GetMissionById(id);
                       if (!found) return Fields()("exists", false);
                       Fields fields = DescribeMission(*found);
                       fields("type", found->GetMissionType());
                       if (const auto d = found.As<DeliverShipMission>())
                           fields("unitClass", d->unitClass)("Destination", d->Destination);
                       if (const auto b = found.As<BreakdownMission>())
                           fields("BaseUnit", b->BaseUnit)("BreakdownUnit", b->BreakdownUnit);
                       // The target units are existing ships by now, so they are compared by id.
                       // The list must point at the loaded ships that belong to the loaded target
                       // group.
                       if (const auto g = found.As<DestroyUnitsMission>())
                           fields("TargetUnits", g->TargetUnits)("HasSetGroupHostileToPlayer",
                                                                 g->HasSetGroupHostileToPlayer())(
                               "TargetFaction", g->GetTargetFaction())("TargetSector", g->GetTargetSector())(
                               "TargetGroup", g->GetTargetGroup());
                       return fields;
                   }};
    };
    // Turns a job into a mission for the player and changes it by its salt. The job is removed, as
    // in the courier's test. If no mission results, -1 is returned; its row then finds nothing and
    // Check stops with the name of that row.
    const auto take = [&](const Ref<MissionSpec>& job, int salt) {
        const Ref<Mission> mission = job->CreateMission(PlayerFaction());
        job->SafeDestroy();
        EXPECT_TRUE(mission) << EnumName(job->GetJobType());
        if (!mission) return -1;
        Personalise(*mission, salt);
        return mission->UniqueId;
    };
    rows.push_back(missionRow("deliver ship mission", take(deliver(4), 4)));
    rows.push_back(missionRow("breakdown mission", take(breakdown(5), 5)));
    // Salt 6 without a dock is the counterpart to the job on the board, which has one. The id is
    // kept because the mission is needed once more below.
    const int destroyId = take(destroy(6, false), 6);
    if (const Ref<DestroyUnitsMission> mission = Engine().GetMissionById(destroyId).As<DestroyUnitsMission>()) {
        // Taking the job must have spawned the group, or the list of targets would be empty and
        // comparing it would prove nothing. The flag for hostility is then set by hand and read
        // back in the row.
        ASSERT_FALSE(mission->TargetUnits.empty());
        mission->SetHasSetGroupHostileToPlayer(true);
    }
    rows.push_back(missionRow("destroy units mission", destroyId));

    // A scenario's own mission, with the actions that move it on.
    const Ref<SceneObject> root = Spawn(R"(
children:
  Story:
    Mission:
      Title: Zkouska
      IsPrimary: true
      Objectives: ["@Story/Reach", "@Story/Return"]
      Stages: ["@Story/Begun", "@Story/Ended"]
    children:
      Reach: {MissionObjective: {Title: Reach the gate, Description: Fly to the gate., Order: 1}}
      Return: {active: false, MissionObjective: {Title: Come back, Order: 2, ShowInJournal: false}}
      Begun: {MissionStage: {JournalEntry: We set out.}}
      Ended: {MissionStage: {JournalEntry: We failed., CompletesMission: true, MissionSuccess: false}}
  Steps:
    TriggerGroup: {UniqueId: 4343}
    Trigger_Scenario_TimeElapsed: {Time: 100000}
    Action_Mission_Activate: {mission: "@Story"}
    Action_Mission_ActivateObjective: {Objectives: ["@Story/Reach", "@Story/Return"]}
    Action_Mission_CompleteObjective: {Objective: "@Story/Reach", Success: false}
    Action_Mission_ChangeStage: {mission: "@Story", Stage: "@Story/Ended"}
)",
                                        &CurrentWorld().GetObject());
    // The mission was spawned from text, where objectives and stages are named by paths such as
    // @Story/Reach. Here it gets what the text does not give: an owner, a giver and a current
    // stage.
    const Ref<Mission> story = root->FindChild("Story")->GetComponent<Mission>();
    story->OwnerFaction = PlayerFaction();
    story->MissionGiverFaction = giver;
    story->Init();
    // Objectives are set up before one of them is marked as done, so the setup cannot wipe the
    // mark.
    story->InitObjectives();
    story->CurrentStage = story->Stages.front();
    story->Objectives.front()->IsComplete = true;
    story->Objectives.front()->Success = true;
    // The mission is stored as finished and successful, although its current stage is still the
    // first. The loader must take the flags from the file and not work them out from the stage.
    story->RestoreProgress(true, true, 77.25);
    const Ref<TriggerGroup> steps = root->FindChild("Steps")->GetComponent<TriggerGroup>();
    // The conditions and actions come from the spawned text and are collected here, so that the
    // reader finds them in the list of the group.
    steps->FindTriggers();
    steps->Init();
    rows.push_back(missionRow("scenario mission", story->UniqueId));
    rows.push_back({"mission actions", [] {
                        const Ref<TriggerGroup> loaded = Engine().GetTriggerGroupById(4343);
                        if (!loaded) return Fields()("exists", false);
                        // An objective that could not be linked reads -1, so a broken reference
                        // shows as a changed entry and does not end the reader.
                        const auto objectiveId = [](const Ref<MissionObjective>& objective) {
                            return objective ? objective->UniqueId : -1;
                        };
                        // A stage is named by its place in its mission and the mission's id. For
                        // the action that changes the stage this reads "1 of 12" if the story has
                        // id 12, as Ended is the second stage. Without a stage or a mission around
                        // it the text is "none".
                        const auto stageOf = [](const Ref<MissionStage>& stage) {
                            const Ref<Mission> mission = stage ? stage->GetComponentInParent<Mission>() : nullptr;
                            if (!mission) return std::string("none");
                            const auto at = std::ranges::find(mission->Stages, stage);
                            return fmt::format("{} of {}", at - mission->Stages.begin(), mission->UniqueId);
                        };
                        Fields fields;
                        // Four actions, each with its type and its references into the story.
                        // These references lead from one scene object to parts of another, which
                        // is what the row is for. The list of two objectives gives two entries, in
                        // the order written.
                        for (const Ref<EngineAction>& action : loaded->GetActions()) {
                            fields("action", action->GetType());
                            if (const auto a = action.As<Action_Mission_Activate>())
                                fields("mission", a->mission ? a->mission->UniqueId : -1);
                            if (const auto a = action.As<Action_Mission_ActivateObjective>())
                                for (const Ref<MissionObjective>& objective : a->Objectives)
                                    fields("Objective", objectiveId(objective));
                            if (const auto a = action.As<Action_Mission_CompleteObjective>())
                                fields("Objective", objectiveId(a->Objective))("Success", a->Success);
                            if (const auto a = action.As<Action_Mission_ChangeStage>())
                                fields("mission", a->mission ? a->mission->UniqueId : -1)("Stage", stageOf(a->Stage));
                        }
                        return fields;
                    }});

    Check(rows);
}

using namespace SaveGameValues;

namespace {

// All fields of a message, used both for those in the inbox and for those still on their way.
// Sender and subject each have a unit, a sector and a position, kept as three separate entries.
Fields DescribeMessage(const PlayerActiveMessage& m) {
    return Fields()("UniqueId", m.UniqueId)("EngineTimeStamp", m.EngineTimeStamp)("AllowDelete", m.AllowDelete)(
        "Opened", m.Opened)("FromText", m.FromText)("ToText", m.ToText)("SubjectText", m.SubjectText)(
        "MessageText", m.MessageText)("SenderUnit", m.SenderUnit)("SenderUnitSector", m.SenderUnitSector)(
        "SenderUnitSectorPosition", m.SenderUnitSectorPosition)("SubjectUnit", m.SubjectUnit)(
        "SubjectUnitSector", m.SubjectUnitSector)("SubjectUnitSectorPosition", m.SubjectUnitSectorPosition);
}

// Adds the entries at the end without changing their names. Where several messages or settings are
// joined, only the position tells them apart.
void Append(Fields& to, const Fields& from) {
    to.Entries.insert(to.Entries.end(), from.Entries.begin(), from.Entries.end());
}

// Works on the form that settings take in the save model. Remembered settings are held in that
// form, and those of a live fleet are first exported to it, so one reader does for both.
Fields DescribeSettings(const ModelFleetSettings& s) {
    Fields fields;
    fields("AllowCombatInterception", s.AllowCombatInterception)("AllowAttack", s.AllowAttack)(
        "Aggression", s.Aggression)("TargetInterceptionLowerDistance", s.TargetInterceptionLowerDistance)(
        "TargetInterceptionUpperDistance", s.TargetInterceptionUpperDistance)("PreferCloak", s.PreferCloak)(
        "PreferToDock", s.PreferToDock)("MaxJumpDistance", s.MaxJumpDistance)(
        "DestroyWhenNoPilots", s.DestroyWhenNoPilots)("FormationTightness", s.FormationTightness)(
        "CargoCollectionPreference", s.CargoCollectionPreference)("PlayerFleetSettings",
                                                                  s.PlayerFleetSettings.has_value());
    // The four notices exist only for fleets of the player. Whether they are there is recorded
    // before, and this block adds them if so.
    if (s.PlayerFleetSettings)
        fields("NotifyWhenOrderComplete", s.PlayerFleetSettings->NotifyWhenOrderComplete)(
            "NotifyWhenScannedHostile", s.PlayerFleetSettings->NotifyWhenScannedHostile)(
            "NotifyWhenAbandonedUnitFound", s.PlayerFleetSettings->NotifyWhenAbandonedUnitFound)(
            "NotifyWhenAbandonedCargoFound", s.PlayerFleetSettings->NotifyWhenAbandonedCargoFound);
    return fields;
}

// The settings, then the formation and the home base. The home base may be absent; its presence is
// always an entry, its target only when there is one.
Fields DescribeRemembered(const CachedFleetSettingsItem& item) {
    Fields fields = DescribeSettings(item.FleetSettings);
    fields("FormationId", item.FormationId)("HomeBase", item.HomeBase.has_value());
    if (item.HomeBase) fields("HomeBaseTarget", *item.HomeBase);
    return fields;
}

// Every remembered setting off its default, with a salt so that two remembered sets differ.
CachedFleetSettingsItem Remembered(int salt, std::optional<SectorTarget> homeBase, int formationId) {
    CachedFleetSettingsItem item;
    ModelFleetSettings& s = item.FleetSettings;
    s.AllowCombatInterception = false;
    s.AllowAttack = false;
    s.Aggression = 0.25f * static_cast<float>(salt);
    s.TargetInterceptionLowerDistance = 700.0f + static_cast<float>(salt);
    s.TargetInterceptionUpperDistance = 900.0f + static_cast<float>(salt);
    s.PreferCloak = true;
    s.PreferToDock = DockedPreference::Undock;
    s.MaxJumpDistance = salt;
    s.DestroyWhenNoPilots = true;
    s.FormationTightness = 0.125f * static_cast<float>(salt);
    s.CargoCollectionPreference = FleetCargoCollectionPreference::Nothing;
    s.PlayerFleetSettings = ModelPlayerFleetSettings{true, true, true, true};
    // The parameter is taken by value and moved into the item, so the caller's target is not
    // copied a second time.
    item.HomeBase = std::move(homeBase);
    item.FormationId = formationId;
    return item;
}

}  // namespace

// Covers what belongs to the player and not to the world at large: the inbox, the settings
// remembered for a ship and for new fleets, and one of the player's own fleets with its notices.
// Settings appear in both forms, remembered and live.
TEST_F(RoundTrip, EveryFieldOfThePlayersMessagesAndRememberedFleetSettingsComesBack) {
    Sector& home = AddSector("Kessel Reach");
    Sector& away = AddSector("Ostrava");
    Connect(home, away);
    Faction& guild = AddFaction(FactionType::None, "Ostravan Guild");
    Unit& ship = AddShip("HornetA", home, PlayerFaction(), {0, 0, -300});
    GamePlayer& player = AddPlayer(ship);
    Unit& station = AddStation("TradeStation", away, guild, {0, 0, 900});
    Unit& loner = AddShip("HaulerA", away, PlayerFaction(), {600, 0, 900});
    Fleet& wing = AddFleet({AddShip("HaulerA", away, PlayerFaction(), {-600, 0, 900})});
    StepFrames();
    const std::vector<Ref<FleetFormationStyle>>& styles = GameSettings::Current().formationSettings->FormationStyles;
    // The styles at index 1 and 2 are used below, so three must exist. The first is left out, as
    // it is the one that a fallback would most likely give.
    ASSERT_GE(styles.size(), 3u);
    std::vector<Row> rows;

    // The inbox: a message read and kept, and one that is still on its way.
    const auto message = [&](int id, double time) {
        // Both the time and the id are given by the caller. The id also goes into the sender's
        // text and position, so for 7001 the z of the position is 21003 and two messages never
        // read the same.
        auto m = std::make_shared<PlayerActiveMessage>();
        m->UniqueId = id;
        m->EngineTimeStamp = time;
        m->AllowDelete = false;
        m->Opened = true;
        m->FromText = "Cech " + std::to_string(id);
        m->ToText = "#player#";
        m->SubjectText = "Zakazka";
        m->MessageText = "Privezte rudu do Ostravy.";
        m->SenderUnit = station;
        m->SenderUnitSector = away;
        m->SenderUnitSectorPosition = Vector3(1, 2, 3.0f * static_cast<float>(id));
        m->SubjectUnit = loner;
        m->SubjectUnitSector = away;
        m->SubjectUnitSectorPosition = Vector3(4, 5, 6);
        return m;
    };
    // Puts two delivered messages and a delayed one in place at once. The delayed one has id 0 and
    // is due at 5000.5, and its two flags have opposite values so that a swap would show.
    player.RestoreInbox({message(7001, 12.5), message(7002, 25.25)}, {{message(0, 0), 5000.5, false, true}});
    rows.push_back({"messages", [] {
                        const Ref<GamePlayer> found = Engine().GetLocalPlayer();
                        Fields fields;
                        // Delivered messages first, delayed ones after them. A delayed message
                        // that the load delivered at once would add to the first group and be
                        // missing from the second.
                        for (const GamePlayer::MessagePtr& m : found->GetMessages())
                            Append(fields, DescribeMessage(*m));
                        for (const GamePlayer::DelayedMessage& waiting : found->GetDelayedMessages()) {
                            fields("ShowTime", waiting.ShowTime)("Notifications", waiting.Notifications)(
                                "Important", waiting.Important);
                            Append(fields, DescribeMessage(*waiting.Message));
                        }
                        return fields;
                    }});

    // What the player had remembered for a ship that left its fleet, and for every new fleet.
    CachedFleetSettingsController& remembered = Engine().GetCachedFleetSettingsController();
    // One set is stored for a single ship and the other as the default for new fleets. Their home
    // bases also take the two forms of a target: a unit here, a bare place in a sector below.
    remembered.SetItem(loner, Remembered(3, SectorTarget::FromUnit(station), styles[1]->UniqueId));
    remembered.SetDefaultFleetSettings(
        Remembered(5, SectorTarget::FromSectorPosition(away, {250, 0, -125}), styles[2]->UniqueId));
    rows.push_back({"remembered fleet settings", [id = loner.GetUniqueId()] {
                        const CachedFleetSettingsController& kept = Engine().GetCachedFleetSettingsController();
                        Fields fields;
                        const Ref<Unit> unit = Engine().GetUnitByid(id);
                        // A ship that did not come back counts as having no remembered settings,
                        // which keeps the reader going and lets the entry for the ship report it.
                        const auto forUnit = unit ? kept.GetForUnit(*unit) : std::nullopt;
                        fields("for the ship", forUnit.has_value())("default", kept.HasDefaultFleetSettings());
                        if (forUnit) Append(fields, DescribeRemembered(*forUnit));
                        if (kept.GetDefaultFleetSettings())
                            Append(fields, DescribeRemembered(*kept.GetDefaultFleetSettings()));
                        return fields;
                    }});

    // A fleet of the player's, with its notices, home, formation and place.
    FleetSettings& settings = *wing.Settings;
    // The four notices are switched on together, while the flag below them is flipped from what it
    // was.
    settings.NotifyWhenOrderComplete = true;
    settings.NotifyWhenScannedHostile = true;
    settings.NotifyWhenAbandonedUnitFound = true;
    settings.NotifyWhenAbandonedCargoFound = true;
    settings.DestroyWhenNoPilots = !settings.DestroyWhenNoPilots;
    // Home base and formation are set through the fleet. The formation is looked up by id, as a
    // style and the formation made from it are different objects.
    wing.SetHomeBaseToUnit(station);
    wing.SetFleetFormation(Engine().GetFleetFormationById(styles[2]->UniqueId));
    // The fleet's own place is set slightly apart from that of its ship, at -610 and 905 against
    // -600 and 900. It must therefore come back from the fleet's record and not be derived from
    // the ship.
    wing.GetObject().SetLocalPosition({-610, 0, 905});
    wing.GetObject().SetLocalRotation(Euler(0, 30, 0));
    rows.push_back({"player's fleet", [id = wing.UniqueId] {
                        const Ref<Fleet> found = Engine().GetFleetByid(id);
                        if (!found || !found->Settings) return Fields()("exists", false);
                        // The live settings are read by the same export that turns them into the
                        // model's form, and the four notices are exported separately and put into
                        // one entry.
                        Fields fields = DescribeSettings(ExportFleetSettings(*found->Settings));
                        const ModelPlayerFleetSettings notices = ExportPlayerFleetSettings(*found->Settings);
                        fields("notices",
                               fmt::format("{} {} {} {}", notices.NotifyWhenOrderComplete,
                                           notices.NotifyWhenScannedHostile, notices.NotifyWhenAbandonedUnitFound,
                                           notices.NotifyWhenAbandonedCargoFound))(
                            "HomeBase", found->GetHomeBaseUnit())("FormationId", ExportFleetFormationId(*found))(
                            "Position", found->GetObject().GetLocalPosition())(
                            // The reader makes the stored rotation whole again, which may move its last digit.
                            "Heading", fmt::format("{:.5f}", EulerAngles(found->GetObject().GetLocalRotation()).y));
                        return fields;
                    }});

    Check(rows);
}

// Collects what stands by itself in a sector, along with the people and the scenario's own values.
// Loose props need a unit each, so the world holds many of them, most in the sector the player is
// not in. The id counters are moved last, when everything has been made.
TEST_F(RoundTrip, EveryFieldOfSectorsPathsLoosePropsPeopleAndTheScenarioComesBack) {
    Sector& home = AddSector("Kessel Reach");
    Sector& away = AddSector("Ostrava");
    Wormhole& gate = Connect(home, away);
    Faction& guild = AddFaction(FactionType::None, "Ostravan Guild");
    Unit& ship = AddShip("HornetA", home, PlayerFaction(), {0, 0, -300});
    AddPlayer(ship);
    Unit& station = AddStation("TradeStation", home, guild, {0, 0, 1500});
    Unit& container = AddUnit("Space/Container", away, {}, {300, 0, 300});
    Unit& wreck = AddUnit("Space/Wreck", away, {}, {-300, 0, 300});
    Unit& rock = AddUnit("Space/AsteroidTypeA", away, {}, {800, 0, 0});
    // The ship to be towed is placed 40 units in front of the player's and has no faction. Both
    // are in the same sector so that the beam can take hold of it further down.
    Unit& towed = AddShip("HaulerA", home, {}, {0, 0, -260});
    Unit& planet = AddUnit("Planets/Earth", away, {}, {0, -4000, 20000});
    Unit& moon = AddUnit("Planets/Moon1", away, {}, {0, -4000, 26000});
    Fleet& crew = AddFleet({AddShip("HaulerA", away, guild, {0, 0, 2000})});
    StepFrames();
    std::vector<Row> rows;

    // A sector's own settings and backdrop.
    away.MapPosition = Vector3(3, 0, -2);
    away.Description = "Hornicke mesto na okraji.";
    away.GateDistanceMultiplier = 1.5f;
    away.RandomSeed = 4242;
    away.SetBackgroundRotation(Euler(10, 20, 30));
    away.LightRotation = Euler(40, 50, 0);
    // Two colours with no channel in common, so light from one direction and light from all around
    // cannot be exchanged unseen. The alpha is 1 in both and is not compared.
    away.AmbientLightColor = Colour{0.25f, 0.125f, 0.5f, 1};
    away.DirectionLightColor = Colour{0.75f, 0.625f, 0.375f, 1};
    away.SetLastTimeChangedControl(321.5);
    away.LightDirectionFudge = 0.25f;
    // The backdrop is an optional component, added here. Without it the reader gives one entry in
    // place of eight, so a sector that lost it is reported.
    SpaceConstructorParams& look = away.GetObject().AddComponent<CustomSectorAppearance>()->spaceConstructorParams;
    // Enum values are made straight from numbers. They are compared as numbers too, so no names
    // are needed for them.
    look.nebulaBrightness = NebulaBrightness{5};
    look.NebulaColors = NebulaColour{3};
    look.NebulaStyles = NebulaStyle{6};
    look.NebulaComplexity = 0.3f;
    look.NebulaCount = 12;
    look.NebulaTextureCount = 4;
    look.StarsIntensity = 0.75f;
    look.starsCount = StarsCount::HIGH;
    rows.push_back({"sector", [id = away.UniqueId] {
                        const Ref<Sector> s = Engine().GetSectorById(id);
                        if (!s) return Fields()("exists", false);
                        // Turns a rotation into angles with a fixed number of decimals. This is
                        // the tolerance of the row; the other numbers in it are compared exactly.
                        const auto angles = [](Quaternion q) {
                            const Vector3 e = EulerAngles(q);
                            return fmt::format("{:.3f} {:.3f} {:.3f}", e.x, e.y, e.z);
                        };
                        const auto colour = [](Colour c) { return fmt::format("{} {} {}", c.r, c.g, c.b); };
                        Fields fields;
                        fields("Name", s->Name)("MapPosition", s->MapPosition)("Description", s->Description)(
                            "GateDistanceMultiplier", s->GateDistanceMultiplier)("RandomSeed", s->RandomSeed)(
                            "BackgroundRotation", angles(s->GetBackgroundRotation()))("LightRotation",
                                                                                      angles(s->LightRotation))(
                            "AmbientLightColor", colour(s->AmbientLightColor))("DirectionLightColor",
                                                                               colour(s->DirectionLightColor))(
                            "LastTimeChangedControl", s->GetLastTimeChangedControl())("LightDirectionFudge",
                                                                                      s->LightDirectionFudge);
                        const Ref<CustomSectorAppearance> kept = s->GetComponent<CustomSectorAppearance>();
                        if (!kept) return fields("appearance", false);
                        const SpaceConstructorParams& p = kept->spaceConstructorParams;
                        return fields("nebulaBrightness", p.nebulaBrightness)("NebulaColors", p.NebulaColors)(
                            "NebulaStyles", p.NebulaStyles)("NebulaComplexity", p.NebulaComplexity)(
                            "NebulaCount", p.NebulaCount)("NebulaTextureCount", p.NebulaTextureCount)(
                            "StarsIntensity", p.StarsIntensity)("starsCount", p.starsCount);
                    }});

    // A patrol path of the sector's own, flown in the order of its nodes rather than their place.
    const Ref<AIPatrolPath> path = Spawn(R"(
AIPatrolPath: {IsLoop: true}
children:
  First: {position: [0, 0, 100], AIPatrolPathNodeBehaviour: {Order: 3}}
  Second: {position: [900, 0, 0], AIPatrolPathNodeBehaviour: {Order: 1}}
  Third: {position: [-900, 0, 50], AIPatrolPathNodeBehaviour: {Order: 2}}
)",
                                         away.GetObject())
                                       ->GetComponent<AIPatrolPath>();
    // The nodes are given out of order on purpose of the comparison: First, Second and Third carry
    // 3, 1 and 2. The path is initialised before its id is taken for the row.
    path->Init();
    rows.push_back({"patrol path", [id = path->GetUniqueId()] {
                        for (const Ref<AIPatrolPath>& kept : Engine().GetPatrolPaths()) {
                            if (!kept || kept->GetUniqueId() != id) continue;
                            Fields fields;
                            fields("IsLoop", kept->IsLoop)("Sector", kept->GetSector());
                            // Each node gives its place and its number. A loader that renumbered
                            // the nodes by their place in the file would keep the places but
                            // change the numbers.
                            for (const Ref<AIPatrolPathNodeBehaviour>& node : kept->GetNodes())
                                fields("node", node->GetSectorPosition())("Order", node->Order);
                            return fields;
                        }
                        return Fields()("exists", false);
                    }});

    // Loose props: a container, a wreck, a worked rock, an unstable gate, a moon, a ship left to be cleared away and
    // one in tow, and the HUD's target.
    Cargo& load = *container.CargoComponent;
    // The container gets a class, an amount, a time and a turn of 45 degrees. Whether it expires
    // is flipped, so the flag and the time are each tested for themselves.
    load.SetCargoClass(CargoClassNamed("IronOre"));
    load.Quantity = 17;
    load.Expires = !load.Expires;
    load.SetSpawnTime(12.25);
    container.GetObject().SetLocalRotation(Euler(0, 45, 0));
    UnitDebris& scrap = *wreck.DebrisComponent;
    scrap.ScrapQuantity = 23;
    scrap.Expires = !scrap.Expires;
    // The expiry is written after the flag, so the time given here is the one that stands.
    scrap.SetExpiryTime(9000.5);
    scrap.RelatedUnitClass = towed.GetUnitClass();
    // Less than an untouched asteroid would be asked to show, and a plain number of its own: the
    // rock must come back worked and not fresh.
    rock.GetAsteroid()->RemainingYield = 345;
    // The gate is given a target by hand: a sector, a position in it and a rotation. The rotation
    // is kept as three angles and not as a quaternion, so it is compared exactly.
    gate.IsUnstable = true;
    gate.SetNextUnstableChgTargetTime(1800.5);
    gate.ManualTargetSectorPosition = Vector3(5000, 0, -5000);
    gate.ManualTargetRotation = Vector3(0, 90, 0);
    gate.SetManualTargetSector(away);
    const Ref<Moon> orbit = moon.GetComponent<Moon>();
    ASSERT_TRUE(orbit);
    // The moon refers to the planet as another unit in the file. The offset is stored beside it
    // and is not worked out from where the two were placed.
    orbit->OrbitingAroundUnit = planet;
    orbit->OffsetFromPlanet = Vector3(0, 500, 6000);
    // The wreck is entered in the list of units to be cleared away, with the time at which that
    // happens. It is the same unit that carries the scrap above.
    Engine().GetDitchUnitCleanupModule().SetCleanupItems({{wreck, 4321}});
    const Ref<TractorTurretComponent> beam = ship.GetComponents()->GetTractorTurret();
    ASSERT_TRUE(beam);
    // The beam must really hold the ship, so this is asserted before the save. A beam that found
    // nothing would leave the entry empty on both sides.
    beam->PullUnit(towed);
    ASSERT_TRUE(beam->IsPullingUnit());
    ASSERT_TRUE(HudScreen::Instance());
    // The target of the display belongs to the screen and not to the engine's world, yet it is
    // kept in the file. The screen must exist for that, here and after the load.
    HudScreen::Instance()->SetCurrentTarget(station);
    rows.push_back(
        {"loose props", [containerId = container.GetUniqueId(), wreckId = wreck.GetUniqueId(),
                         rockId = rock.GetUniqueId(), gateId = gate.GetUnit()->GetUniqueId(),
                         moonId = moon.GetUniqueId(), shipId = ship.GetUniqueId(), towedId = towed.GetUniqueId()] {
             const Ref<Unit> box = Engine().GetUnitByid(containerId);
             const Ref<Unit> hulk = Engine().GetUnitByid(wreckId);
             const Ref<Unit> stone = Engine().GetUnitByid(rockId);
             const Ref<Unit> portal = Engine().GetUnitByid(gateId);
             const Ref<Unit> satellite = Engine().GetUnitByid(moonId);
             const Ref<Unit> tug = Engine().GetUnitByid(shipId);
             // One missing unit is enough to give up on the row, as the lines below go through the
             // components of all six.
             if (!box || !hulk || !stone || !portal || !satellite || !tug) return Fields()("exists", false);
             const Cargo& c = *box->CargoComponent;
             const UnitDebris& d = *hulk->DebrisComponent;
             const Wormhole& w = *portal->GetWormholeComponent();
             const Moon& m = *satellite->GetComponent<Moon>();
             const Ref<TractorTurretComponent> pull = tug->GetComponents()->GetTractorTurret();
             Fields fields;
             fields("CargoClass", c.GetCargoClass())("Quantity", c.Quantity)("Expires", c.Expires)("SpawnTime",
                                                                                                   c.GetSpawnTime())(
                 "Heading", fmt::format("{:.3f}", EulerAngles(box->GetObject().GetLocalRotation()).y))(
                 "ScrapQuantity", d.ScrapQuantity)("Expires", d.Expires)("ExpiryTime", d.GetExpiryTime())(
                 "RelatedUnitClass", d.RelatedUnitClass)("RemainingYield", stone->GetAsteroid()->RemainingYield)(
                 "IsUnstable", w.IsUnstable)("NextUnstableChgTargetTime", w.GetNextUnstableChgTargetTime())(
                 "ManualTargetSectorPosition", w.ManualTargetSectorPosition)(
                 "ManualTargetRotation", w.ManualTargetRotation)("ManualTargetSector", w.GetManualTargetSector())(
                 "OrbitingAroundUnit", m.OrbitingAroundUnit)("OffsetFromPlanet", m.OffsetFromPlanet);
             // Every unit waiting to be cleared away, with its time. An empty list after the load
             // would shorten the row and be reported as such.
             for (const auto& item : Engine().GetDitchUnitCleanupModule().GetCleanupItems())
                 fields("ditched", item.unit)("TimeOfExpiry", item.TimeOfExpiry);
             return fields("towing", pull && pull->IsPullingUnit() ? pull->GetTractorTarget() : nullptr)(
                 "towed", towedId)("HUD target",
                                   HudScreen::Instance() ? HudScreen::Instance()->GetCurrentTarget() : nullptr);
         }});

    // A person's every trait, and the habits of an AI pilot.
    Person& person = *crew.GetUnits().front()->GetNpcPilot()->GetPerson();
    // Flags are flipped, as the person was made by the setup and its values are not known here.
    person.IsAutoPilot = !person.IsAutoPilot;
    person.DestroyGameObjectOnKill = !person.DestroyGameObjectOnKill;
    // Rank and avatar are references to content. The rank is compared by the name of its object
    // and the avatar by its id, since neither belongs to the saved world.
    person.ChangeRank(Content::Require<PilotRank>("Prefabs/WorldData/PilotRanks/Captain"));
    person.avatarProfile = GameController::Instance()->avatarController->GetAvatarProfileById(2);
    // The habits are a component that a person may or may not have, so it is fetched or added. The
    // pilot below is another object again, and the row reads from all three.
    NpcPilotSettings& habits = *person.GetObject().GetOrAddComponent<NpcPilotSettings>();
    habits.SetCombatEfficiency(0.875f);
    habits.RestrictedWeaponPreference = 0.125f;
    habits.AICheatAmmo = !habits.AICheatAmmo;
    habits.AllowDitchShip = !habits.AllowDitchShip;
    NpcPilot& npc = *crew.GetUnits().front()->GetNpcPilot();
    npc.DestroyWhenNoUnit = !npc.DestroyWhenNoUnit;
    npc.DestroyWhenNotPilotting = !npc.DestroyWhenNotPilotting;
    rows.push_back({"person's traits", [id = person.UniqueId] {
                        const Ref<Person> p = Engine().GetPersonById(id);
                        if (!p) return Fields()("exists", false);
                        Fields fields;
                        fields("Name", p->Name)("IsAutoPilot", p->IsAutoPilot)("DestroyGameObjectOnKill",
                                                                               p->DestroyGameObjectOnKill)(
                            "Rank", p->Rank ? p->Rank->GetObject().GetName() : "")(
                            "avatarProfile", p->avatarProfile ? p->avatarProfile->Id : -1)(
                            "dialogProfile", static_cast<bool>(p->dialogProfile));
                        // Habits and pilot add their entries only if they are there. Losing one of
                        // them shortens the row, and Check prints both versions.
                        if (const Ref<NpcPilotSettings> h = p->GetObject().GetComponent<NpcPilotSettings>())
                            fields("CombatEfficiency", h->GetCombatEfficiency())("RestrictedWeaponPreference",
                                                                                 h->RestrictedWeaponPreference)(
                                "AICheatAmmo", h->AICheatAmmo)("AllowDitchShip", h->AllowDitchShip);
                        if (const Ref<NpcPilot> n = p->GetNpcPilot())
                            fields("DestroyWhenNoUnit", n->DestroyWhenNoUnit)(
                                "DestroyWhenNotPilotting", n->DestroyWhenNotPilotting)("Fleet", n->GetFleet());
                        return fields;
                    }});

    // The scenario's options, the mark of a cheat, and the next id of every kind.
    ScenarioOptions& options = *CurrentWorld().GetScenarioOptions();
    // Options come from the scenario and apply to the whole game. Those that are switches are
    // flipped, so no default needs to be known.
    options.RespawnOnDeath = RespawnOnDeathPreference::DontRespawn;
    options.Permadeath = !options.Permadeath;
    options.AllowTeleporting = !options.AllowTeleporting;
    options.AsteroidRespawningEnabled = !options.AsteroidRespawningEnabled;
    options.AsteroidRespawnTime = 0.875f;
    options.AllowStationCapture = !options.AllowStationCapture;
    options.AllowAbandonShip = !options.AllowAbandonShip;
    CurrentWorld().HasCheated = true;
    EngineKVO& engine = Engine();
    ASSERT_TRUE(engine.RandomEventsController && engine.factionSpawner);
    // The controller for random events is switched on through its scene object. The reader looks
    // at the same switch, so a controller that came back asleep is noticed even if its time is
    // right.
    engine.RandomEventsController->GetObject().SetActive(true);
    engine.RandomEventsController->NextEventTime = 4321.5;
    // Set through the engine but read from the scenario's options, which also shows that the two
    // agree after the load.
    engine.SetFactionSpawningEnabled(true);
    engine.factionSpawner->NextFactionSpawnTime = 5432.25;
    // Twelve counters are raised by 100, 101 and so on up to 111. The gap takes each beyond the
    // highest id in use, so a loader that only looked for the highest id would come out too low,
    // and the unequal steps tell apart two counters that began alike. A counter that fell back
    // would hand out ids that are already taken.
    int step = 0;
    for (int* counter : {&engine.UnitIdCounter, &engine.PlayerMessageIdCounter, &engine.PersonIdCounter,
                         &engine.FactionIdCounter, &engine.FleetOrderIdCounter, &engine.PassengerGroupIdCounter,
                         &engine.JobIdCounter, &engine.FleetIdCounter, &engine.SectorIdCounter,
                         &engine.MissionIdCounter, &engine.PatrolPathIdCounter, &engine.MissionObjectiveIdCounter})
        *counter += 100 + step++;
    // The next ids are read here directly and before anything else is made in the loaded world, as
    // making an object would use one up.
    rows.push_back({"scenario", [] {
                        const ScenarioOptions& o = *CurrentWorld().GetScenarioOptions();
                        const EngineKVO& e = Engine();
                        Fields fields;
                        fields("events", e.RandomEventsController->GetObject().IsActiveSelf())(
                            "NextEventTime", e.RandomEventsController->NextEventTime)(
                            "FactionSpawningEnabled", o.FactionSpawningEnabled)("NextFactionSpawnTime",
                                                                                e.factionSpawner->NextFactionSpawnTime);
                        return fields("RespawnOnDeath", o.RespawnOnDeath)("Permadeath", o.Permadeath)(
                            "AllowTeleporting", o.AllowTeleporting)("AsteroidRespawningEnabled",
                                                                    o.AsteroidRespawningEnabled)(
                            "AsteroidRespawnTime", o.AsteroidRespawnTime)("AllowStationCapture", o.AllowStationCapture)(
                            "AllowAbandonShip", o.AllowAbandonShip)("HasCheated", CurrentWorld().HasCheated)(
                            "UnitIdCounter", e.UnitIdCounter)("PlayerMessageIdCounter", e.PlayerMessageIdCounter)(
                            "PersonIdCounter", e.PersonIdCounter)("FactionIdCounter", e.FactionIdCounter)(
                            "FleetOrderIdCounter", e.FleetOrderIdCounter)(
                            "PassengerGroupIdCounter", e.PassengerGroupIdCounter)("JobIdCounter", e.JobIdCounter)(
                            "FleetIdCounter", e.FleetIdCounter)("SectorIdCounter", e.SectorIdCounter)(
                            "MissionIdCounter", e.MissionIdCounter)("PatrolPathIdCounter", e.PatrolPathIdCounter)(
                            "MissionObjectiveIdCounter", e.MissionObjectiveIdCounter);
                    }});

    Check(rows);
}

namespace {

// One kind of running order: how to set the fields the file keeps of it, and how to read them back.
struct RunningKind {
    // A name is needed besides the code, because two entries can share a code: selling cargo
    // appears twice, in different states.
    std::string Name;
    FleetOrderType Code;
    // Runs on an order that is already active in a fleet, so it may go through the order to its
    // fleet and ships.
    std::function<void(ActiveFleetOrder&)> Set;
    std::function<void(const ActiveFleetOrder&, Fields&)> Describe;
};

// The counterpart of Kind for running orders. The setter casts by reference, so a wrong pairing of
// code and type in the table throws at once. The reader casts by pointer, because after a load the
// order may be of another type, and that should be reported as an entry and not end the test.
template <class Running>
RunningKind Runs(std::string name, FleetOrderType code, std::function<void(Running&)> set,
                 std::function<void(const Running&, Fields&)> describe) {
    return {std::move(name), code, [set](ActiveFleetOrder& running) { set(dynamic_cast<Running&>(running)); },
            [describe](const ActiveFleetOrder& running, Fields& fields) {
                if (const auto* kind = dynamic_cast<const Running*>(&running))
                    describe(*kind, fields);
                else
                    fields("kind", false);
            }};
}

}  // namespace

// Gives a fleet of its own to each kind of running order and puts that order by hand into a state
// that play would take long to reach. The save then has to bring back the state whatever it is,
// without having come there step by step. The targets are built first, since both tables read
// them.
TEST_F(RoundTrip, EveryFieldOfARunningOrderComesBackWhateverStateItIsIn) {
    Sector& home = AddSector("Kessel Reach");
    Faction& guild = AddFaction(FactionType::None, "Ostravan Guild");
    AddPlayer(AddShip("HornetA", home, PlayerFaction(), {0, 0, -300}));
    Unit& seller = AddStation("TradeStation", home, guild, {0, 0, 2000});
    Unit& buyer = AddStation("TradeStation", home, guild, {2000, 0, 2000});
    Unit& rock = AddUnit("Space/AsteroidTypeA", home, {}, {-1500, 0, 800});
    Sector& away = AddSector("Ostrava");
    Targets targets;
    targets.gate = Connect(home, away);
    Faction& raiders = AddFaction(FactionType::None, "Cerni jezdci");
    targets.station = seller;
    targets.otherStation = buyer;
    targets.rock = rock;
    targets.wreck = AddShip("HaulerA", home, {}, {-500, 0, -500});
    targets.away = away;
    targets.otherFleet = AddFleet({AddShip("HornetA", home, raiders, {400, 0, -900})});
    targets.ore = CargoClassNamed("IronOre");
    targets.grain = CargoClassNamed("FoodGrains");
    // The path among the targets stays empty, as no order in this test follows one.
    targets.stationClass = seller.GetUnitClass();
    StepFrames();
    const Ref<Person> wanted = targets.otherFleet->GetUnits().front()->GetNpcPilot()->GetPerson();
    const Ref<CargoClass> ore = targets.ore;
    // A new route at each call, so two trading fleets do not share one object through their
    // pointers.
    const auto route = [&] {
        return std::make_shared<AITradeRoute>(
            AITradeRoute{seller.GetCargoTrader(), 1.125f, ore, buyer.GetCargoTrader()});
    };
    const auto trade = [](const ActiveTradeOrder& o, Fields& f) {
        // Shared by both traders. The route is compared by its contents, and the two times are
        // entries of their own, so exchanging them would show.
        f("CurrentState", o.GetCurrentState())("EndBuySellTime", o.GetEndBuySellTime())(
            "LastStateChangeTime", o.GetLastStateChangeTime())("TradeRoute", o.GetTradeRoute());
    };

    // A seller on its way to the buyer, and one whose sale is under way and ends when it would have.
    const auto sellCargo = [&](std::string name, ActiveSellCargoOrderState state, double expiry) {
        // State and time are captured by copy, because they are parameters of the enclosing
        // function and are gone when the setter finally runs. What is captured by reference, such
        // as the buyer and the ore, belongs to the test and lives to its end.
        return Runs<ActiveSellCargoOrder>(
            std::move(name), FleetOrderType::SellCargo,
            [&, state, expiry](ActiveSellCargoOrder& o) {
                o.SetSellCargoClass(ore);
                o.SetTraderTarget(buyer.GetCargoTrader());
                // The state comes before the time at which the sale ends. If changing the state
                // sets that time, the value given here replaces it.
                o.SetState(state);
                o.SetSellExpireTime(expiry);
            },
            [](const ActiveSellCargoOrder& o, Fields& f) {
                f("SellCargoClass", o.GetSellCargoClass())("TraderTarget", o.GetTraderTarget())("State", o.GetState())(
                    "SellExpireTime", o.GetSellExpireTime());
            });
    };

    // Each entry names the kind, the code of the order behind it, a setter and a reader. Where an
    // order behaves differently by state, as in trade and sale, there are two entries with
    // different states and different times.
    std::vector<RunningKind> kinds = {
        // A trader waiting out its purchase, and one on its way to sell.
        Runs<ActiveTradeOrder>(
            "trade, bought and waiting", FleetOrderType::AutonomousTrade,
            [&](ActiveTradeOrder& o) {
                o.SetTradeRoute(route());
                o.SetCurrentState(ActiveTradeOrderState::PostBuy);
                // Written after the state for the same reason as with the sale: these are the
                // times that must be in the file, 777.5 and 654.25.
                o.SetEndBuySellTime(777.5);
                o.SetLastStateChangeTime(654.25);
            },
            trade),
        Runs<ActiveTradeOrder>(
            "trade, on the way to sell", FleetOrderType::ManualTrade,
            [&](ActiveTradeOrder& o) {
                o.SetTradeRoute(route());
                o.SetCurrentState(ActiveTradeOrderState::GoSell);
                o.SetEndBuySellTime(321.5);
                o.SetLastStateChangeTime(432.75);
            },
            trade),
        Runs<ActiveTransportPassengersOrder>(
            "passengers, boarding", FleetOrderType::AutonomousTransportPassengers,
            [&](ActiveTransportPassengersOrder& o) {
                // The passengers are put aboard the first ship of the order's own fleet. This
                // works only because the loop below has already handed the order to its fleet when
                // the setter runs. Group and order are saved separately and have to find each
                // other again.
                const Ref<PassengerGroup> group = PassengerGroup::Create();
                group->Init();
                group->SetCurrentUnit(o.GetFleet()->GetUnits().front());
                group->Source = seller;
                group->Destination = buyer;
                group->PassengerCount = 6;
                group->ExpiryTime = 9000;
                o.SetPassengerGroup(group);
                o.SetCurrentState(ActiveTransportPassengerOrderState::Embarking);
                o.SetEndBuySellTime(888.5);
                o.SetLastStateChangeTime(765.25);
            },
            [](const ActiveTransportPassengersOrder& o, Fields& f) {
                f("PassengerGroup", o.GetPassengerGroup())("CurrentState", o.GetCurrentState())(
                    "EndBuySellTime", o.GetEndBuySellTime())("LastStateChangeTime", o.GetLastStateChangeTime());
            }),
        Runs<ActivePatrolOrder>(
            "patrol", FleetOrderType::Patrol,
            [](ActivePatrolOrder& o) {
                // Index 1 is valid, since the table of orders gives this patrol two nodes.
                // Direction, current node and first node are all kept, as the last one alone
                // cannot be worked out from the others.
                o.PathDirection = -1;
                o.NodeIndex = 1;
                o.StartNodeIndex = 1;
            },
            [](const ActivePatrolOrder& o, Fields& f) {
                f("PathDirection", o.PathDirection)("NodeIndex", o.NodeIndex)("StartNodeIndex", o.StartNodeIndex);
            }),
        Runs<ActiveScavengeOrder>(
            "scavenge", FleetOrderType::Scavenge,
            [](ActiveScavengeOrder& o) { o.SetRoamSectorLocalPosition(Vector3(1234, 0, -567)); },
            [](const ActiveScavengeOrder& o, Fields& f) { f("Position", o.GetRoamSectorLocalPosition()); }),
        Runs<ActiveAttackTargetOrder>(
            "attack a ship", FleetOrderType::AttackTarget,
            [&](ActiveAttackTargetOrder& o) {
                // The target is a ship and the faction is the one it belonged to when the attack
                // began. They are stored apart, so the order keeps the faction by itself.
                o.SetTarget(targets.otherFleet->GetUnits().front());
                o.SetOriginalTargetFaction(raiders);
            },
            [](const ActiveAttackTargetOrder& o, Fields& f) {
                f("Target", o.GetTarget())("OriginalTargetFaction", o.GetOriginalTargetFaction());
            }),
        Runs<ActiveAttackFleetOrder>(
            "attack a fleet", FleetOrderType::AttackGroup,
            [&](ActiveAttackFleetOrder& o) { o.SetTarget(targets.otherFleet); },
            [](const ActiveAttackFleetOrder& o, Fields& f) { f("Target", o.GetTarget()); }),
        Runs<ActiveWanderingOrder>(
            "roam", FleetOrderType::AutonomousRoamLocationsObjective,
            [&](ActiveWanderingOrder& o) {
                // The place to roam to is in the other sector, so the sector must come back along
                // with the position.
                o.SetCurrentTargetSector(away);
                o.SetCurrentTargetSectorPosition(Vector3(-300, 0, 2500));
            },
            [](const ActiveWanderingOrder& o, Fields& f) {
                f("CurrentTargetSector", o.GetCurrentTargetSector())("CurrentTargetSectorPosition",
                                                                     o.GetCurrentTargetSectorPosition());
            }),
        Runs<ActiveBountyHunterOrder>(
            "hunt a bounty", FleetOrderType::AutonomousBountyHunterObjective,
            [&](ActiveBountyHunterOrder& o) { o.SetTargetPilot(wanted); },
            [](const ActiveBountyHunterOrder& o, Fields& f) { f("TargetPilot", o.GetTargetPilot()); }),
        Runs<ActiveExploreOrder>(
            "explore", FleetOrderType::Explore,
            [&](ActiveExploreOrder& o) {
                // The position is that of the gate, taken from its unit, so the three parts of the
                // target agree with each other as they would in play.
                o.SetCurrentTargetSector(home);
                o.SetCurrentTargetWormhole(targets.gate);
                o.SetCurrentTargetSectorPosition(targets.gate->GetUnit()->GetSectorPosition());
            },
            [](const ActiveExploreOrder& o, Fields& f) {
                f("CurrentTargetSector", o.GetCurrentTargetSector())(
                    "CurrentTargetWormhole", o.GetCurrentTargetWormhole())("CurrentTargetSectorPosition",
                                                                           o.GetCurrentTargetSectorPosition());
            }),
        Runs<ActiveMoveToNearestFriendlyStationOrder>(
            "go to the nearest friendly station", FleetOrderType::MoveToNearestFriendlyStation,
            [&](ActiveMoveToNearestFriendlyStationOrder& o) { o.SetTargetStation(buyer); },
            [](const ActiveMoveToNearestFriendlyStationOrder& o, Fields& f) {
                f("TargetStation", o.GetTargetStation());
            }),
        Runs<ActiveEnterWormholeOrder>(
            "enter a gate", FleetOrderType::EnterWormhole,
            [](ActiveEnterWormholeOrder& o) { o.State = EnterWormholeState::Enter; },
            [](const ActiveEnterWormholeOrder& o, Fields& f) { f("State", o.State); }),
        Runs<ActiveExploreSectorOrder>(
            "explore a sector", FleetOrderType::ExploreSector,
            [](ActiveExploreSectorOrder& o) { o.SetCurrentTargetSectorPosition(Vector3(700, 0, -800)); },
            [](const ActiveExploreSectorOrder& o, Fields& f) {
                f("CurrentTargetSectorPosition", o.GetCurrentTargetSectorPosition());
            }),
        Runs<ActiveWaitOrder>(
            "wait", FleetOrderType::Wait, [](ActiveWaitOrder& o) { o.WaitExpiryTime = 5432.5; },
            [](const ActiveWaitOrder& o, Fields& f) { f("WaitExpiryTime", o.WaitExpiryTime); }),
        Runs<ActiveMineOrder>(
            "mine", FleetOrderType::Mine,
            [&](ActiveMineOrder& o) {
                // The target is the rock's unit, here given directly. Angle and distance say where
                // beside it the ship holds, and have to be kept if it is not to shift on loading.
                o.SetMineTarget(rock);
                o.SetState(ActiveMineOrderState::Mining);
                o.SetAngleFromAsteroid(1.25f);
                o.SetDistanceFromAsteroid(95.5f);
            },
            [](const ActiveMineOrder& o, Fields& f) {
                f("MineTarget", o.GetMineTarget())("State", o.GetState())(
                    "AngleFromAsteroid", o.GetAngleFromAsteroid())("DistanceFromAsteroid", o.GetDistanceFromAsteroid());
            }),
        sellCargo("sell cargo", ActiveSellCargoOrderState::MoveToDock, 2345.5),
        sellCargo("sell cargo, selling", ActiveSellCargoOrderState::Selling, 3456.5),
        Runs<ActiveRepairFleetOrder>(
            "repair, at the station", FleetOrderType::ManualRepair,
            [&](ActiveRepairFleetOrder& o) {
                // The location is set before the state, so at no time does the order claim to be
                // repairing without a place to do it.
                o.SetCurrentRepairLocation(buyer);
                o.SetRepairState(ActiveRepairFleetOrderState::Repairing);
            },
            [](const ActiveRepairFleetOrder& o, Fields& f) {
                f("RepairState", o.GetRepairState())("CurrentRepairLocation", o.GetCurrentRepairLocation());
            }),
        Runs<ActiveRearmOrder>(
            "rearm, on the way", FleetOrderType::ManualRearm,
            [&](ActiveRearmOrder& o) {
                o.SetCurrentRearmLocation(seller);
                o.SetState(ActiveRearmFleetOrderState::MoveToStation);
            },
            [](const ActiveRearmOrder& o, Fields& f) {
                f("State", o.GetState())("CurrentRearmLocation", o.GetCurrentRearmLocation());
            }),
    };

    std::vector<Row> rows;
    // The step is added before the value is used, so the first ship stands at x -1400, the next at
    // -1000 and so on, 400 apart and all in one line.
    float x = -1800;
    for (const RunningKind& kind : kinds) {
        Unit& hauler = AddShip("HaulerA", home, guild, {x += 400, 0, 600});
        // Each ship carries twenty units of ore, whatever its order. The selling orders need
        // something to sell, and the others are not disturbed by it.
        hauler.GetCargoBayComponent()->AddToCargo(*ore, 20, true);
        Fleet& fleet = AddFleet({hauler});
        const Ref<FleetOrder> order = SaveGameUtilities::CreateFleetOrderFromType(kind.Code);
        order->Init();
        order->GetObject().SetParent(fleet.GetObject());
        // The order gets its targets from the table of queued orders before the running one is
        // created from it, so the running order never starts out from an empty target.
        for (const OrderKind& orderKind : OrderKinds())
            if (orderKind.Code == kind.Code) orderKind.Set(*order, targets);
        // The steps build on each other: the running order is made from the queued one, handed to
        // the fleet, initialised, and only then put into the wanted state. Setting the state
        // earlier would let Init overwrite it.
        const Ref<ActiveFleetOrder> running = order->CreateActiveFleetOrder();
        fleet.SetActiveOrder(running);
        running->Init();
        kind.Set(*running);
        // Start and timeout are the same for every kind, since the rows differ in their fleet.
        // They are set last, after anything that the setter may have changed.
        running->SetStartTime(111.5);
        running->SetTimeoutTime(999.25);
        rows.push_back({kind.Name, [id = fleet.UniqueId, kind] {
                            const Ref<Fleet> found = Engine().GetFleetByid(id);
                            // The order is reached through its fleet, which tests that it came
                            // back as the active one. If the fleet or its order is missing, the
                            // single entry makes the loss plain.
                            if (!found || !found->GetActiveOrder()) return Fields()("running", false);
                            const ActiveFleetOrder& kept = *found->GetActiveOrder();
                            Fields fields;
                            // The queued order behind the running one is compared by its type. If
                            // the link is lost it reads as None, and the rest of the row is still
                            // compared.
                            fields("order",
                                   kept.GetFleetOrder() ? kept.GetFleetOrder()->GetOrderType() : FleetOrderType::None)(
                                "StartTime", kept.GetStartTime())("TimeoutTime", kept.GetTimeoutTime());
                            kind.Describe(kept, fields);
                            return fields;
                        }});
    }
    Check(rows);
}
