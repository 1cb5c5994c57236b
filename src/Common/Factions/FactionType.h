#pragma once

#include "Common/Enum.h"

// The kind of organisation a faction is. A faction has one flag; name tables combine several.
enum class FactionType {
    None = 0,
    Trader = 1,
    Scavenger = 2,
    Miner = 4,
    BountyHunter = 8,
    StationBuilder = 16,
    Empire = 32,
    Bandit = 64,
    PassengerTransport = 128,
    Explorer = 256,
    EquipmentDealer = 512,
    Mercenary = 1024,
    Outlaw = 2048,
    Security = 4096,
    Bar = 8192,
    Player = 16384,
    Generic = 32768,
};
ENUM_NAMES(FactionType, None, Trader, Scavenger, Miner, BountyHunter, StationBuilder, Empire, Bandit,
           PassengerTransport, Explorer, EquipmentDealer, Mercenary, Outlaw, Security, Bar, Player, Generic)
ENUM_FLAGS(FactionType)
