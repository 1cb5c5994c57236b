/*
 * Numbers the reasons for a payment from 0 to 17 and names them for the table; one left out of
 * ENUM_NAMES still compiles, but EnumName then gives its number and ParseEnum does not find it.
 */
#pragma once

#include "Common/Enum.h"

// What credits were paid or received for.
enum class FactionTransactionType {
    Unknown = 0,
    ShipRepairs = 1,
    ShipPurchase = 2,
    EquipmentPurchase = 3,
    Trade = 4,
    Tax = 5,
    Gift = 6,
    Salvage = 7,
    Mission = 8,
    MiscPurchase = 9,
    PassengerFare = 10,
    Bounty = 11,
    Tribute = 12,
    Scratchcard = 13,
    SectorIncome = 14,
    StationBuild = 15,
    UnitDismantled = 16,
    FleetTransfer = 17,
};
ENUM_NAMES(FactionTransactionType, Unknown, ShipRepairs, ShipPurchase, EquipmentPurchase, Trade, Tax, Gift, Salvage,
           Mission, MiscPurchase, PassengerFare, Bounty, Tribute, Scratchcard, SectorIncome, StationBuild,
           UnitDismantled, FleetTransfer)
