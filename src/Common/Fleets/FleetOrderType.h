/*
 * Gives each kind of fleet order a number from 0 to 35 and lists the names again for EnumName and
 * ParseEnum. The codes are stored, so an existing kind must keep its number and a new one needs a
 * number not yet used. The names may be listed in another order than the numbers, but EnumValues
 * follows the list. The kinds are not flags: a number without a name, such as 36, prints as "36".
 */
#pragma once

#include "Common/Enum.h"

// The stored code of each kind of fleet order.
enum class FleetOrderType {
    None = 0,
    CollectCargo = 1,
    Dock = 2,
    Patrol = 3,
    PatrolPath = 4,
    RTB = 5,
    Scavenge = 6,
    Wait = 7,
    AttackTarget = 8,
    AttackGroup = 9,
    AutonomousTrade = 10,
    ManualTrade = 11,
    Mine = 12,
    MoveTo = 13,
    SellCargo = 14,
    Trade = 15,
    JoinFleet = 16,
    DisposeCargo = 17,
    Protect = 18,
    AutonomousTransportPassengers = 19,
    AutonomousRoamLocationsObjective = 20,
    AutonomousBountyHunterObjective = 21,
    ManualRepair = 22,
    Explore = 23,
    RepairAtNearest = 24,
    MoveToNearestFriendlyStation = 25,
    EnterWormhole = 26,
    ExploreSector = 27,
    Undock = 28,
    MoveToSector = 29,
    WaitForAutoRepair = 30,
    Rearm = 31,
    ManualRearm = 32,
    RearmAtNearest = 33,
    BuildStation = 34,
    ClaimUnit = 35
};
ENUM_NAMES(FleetOrderType, None, CollectCargo, Dock, Patrol, PatrolPath, RTB, Scavenge, Wait, AttackTarget, AttackGroup,
           AutonomousTrade, ManualTrade, Mine, MoveTo, SellCargo, Trade, JoinFleet, DisposeCargo, Protect,
           AutonomousTransportPassengers, AutonomousRoamLocationsObjective, AutonomousBountyHunterObjective,
           ManualRepair, Explore, RepairAtNearest, MoveToNearestFriendlyStation, EnterWormhole, ExploreSector, Undock,
           MoveToSector, WaitForAutoRepair, Rearm, ManualRearm, RearmAtNearest, BuildStation, ClaimUnit)
