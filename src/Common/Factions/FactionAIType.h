/*
 * Numbers the AI kinds from 0 to 15 and lists their names again for the table, so a new kind must
 * go into both lists to be read or written by name.
 */
#pragma once

#include "Common/Enum.h"

// Selects the class of AI that runs a faction.
enum class FactionAIType {
    None = 0,
    Trader = 1,
    Miner = 2,
    Patroller = 3,
    StationBuilder = 4,
    Generic = 5,
    Empire = 6,
    Mercenary = 7,
    Bandit = 8,
    Scavenger = 9,
    BountyHunter = 10,
    PassengerTransport = 11,
    Explorer = 12,
    EquipmentDealer = 13,
    StationOwner = 14,
    Outlaw = 15,
};
ENUM_NAMES(FactionAIType, None, Trader, Miner, Patroller, StationBuilder, Generic, Empire, Mercenary, Bandit, Scavenger,
           BountyHunter, PassengerTransport, Explorer, EquipmentDealer, StationOwner, Outlaw)
