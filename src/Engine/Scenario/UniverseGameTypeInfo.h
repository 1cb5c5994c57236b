#pragma once

#include "Common/Enum.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Platform/Scene/Component.h"

class UnitClass;

// The roles in which a sandbox career can begin.
enum class UniverseGameType {
    Newcomer = 0,
    Enforcer = 1,
    Merchant = 2,
    Plunderer = 3,
    Scavenger = 4,
    MerchantFleetCaptain = 5,
    MiningFleetCaptain = 6,
    Miner = 7,
    Citizen = 8,
    VeteranFighter = 9,
    FleetCommander = 10,
    RefineryOwner = 11,
    Interceptor = 12,
    TheFugitive = 13,
    Empire = 14,
    Bandits = 15,
    PassengerTransporter = 16,
};
ENUM_NAMES(UniverseGameType, Newcomer, Enforcer, Merchant, Plunderer, Scavenger, MerchantFleetCaptain,
           MiningFleetCaptain, Miner, Citizen, VeteranFighter, FleetCommander, RefineryOwner, Interceptor, TheFugitive,
           Empire, Bandits, PassengerTransporter)

// A ship or station that a starting role comes with.
class UniverseGameTypeSpawnUnit : public Component {
    COMPONENT(UniverseGameTypeSpawnUnit, Component)

public:
    Ref<UnitClass> unitClass;
    float HealthMultiplier = 1;
};

// A role in which the player can enter a universe: what they own and where they would rather start.
class UniverseGameTypeInfo : public Component {
    COMPONENT(UniverseGameTypeInfo, Component)

public:
    std::string Name;
    std::string Description;
    UniverseGameType GameType = UniverseGameType::Newcomer;
    Ref<UnitClass> DisplayIconOverrideUnitClass;

    Ref<UniverseGameTypeSpawnUnit> PlayerSpawnUnit;
    std::vector<Ref<UniverseGameTypeSpawnUnit>> SpawnUnits;
    int StartingCredits = 10000;
    float DefaultVirtue = 0.5f;

    SecurityTypePreference securityTypePreference = SecurityTypePreference::None;
    float SecurityTypePreferenceMultiplier = 0.2f;
    float SpawnLocationVirtuePreference = 0.5f;
    float SpawnLocationVirtuePreferenceMultiplier = 1;
    float MinBonusWithSpawnedStationFaction = 0.2f;
    float MaxBonusWithSpawnedStationFaction = 0.4f;
};
