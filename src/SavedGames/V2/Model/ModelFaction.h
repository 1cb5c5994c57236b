/*
 * Gathers the state of a faction: its identity and temperament, its money, what it knows of the
 * world and how it stands with others. ModelFaction is the root and owns the other records here by
 * value, in optionals or in lists, while its AI sits behind a unique_ptr because the concrete type
 * varies. Sectors, units, persons and other factions are raw pointers that own nothing. Factions
 * point at one another, so a ModelFaction must stay at its address once something refers to it.
 */
#pragma once

#include <map>

#include "Common/Factions/FactionTransactionTaxType.h"
#include "Common/Factions/FactionTransactionType.h"
#include "Common/Factions/FactionType.h"
#include "Common/Factions/GenderChoice.h"
#include "Common/Factions/Neutrality.h"
#include "SavedGames/V2/Model/ModelFactionAI.h"

// A faction's own tuning of its AI.
struct ModelFactionCustomSettings {
    bool PreferSingleShip = false;  // not in the file
    bool BuildShips = true;
    bool RepairShips = false;
    bool UpgradeShips = false;
    float RepairMinHullDamage = 0;
    int RepairMinCreditsBeforeRepair = 0;
    float PreferenceToPlaceBounty = 0;
    float LargeShipPreference = 0;
    float CloakShipPreference = 0;
    int DailyIncome = 0;
    bool HostileWithAll = false;
    int MinFleetUnitCount = 0;
    int MaxFleetUnitCount = 0;
    float OffensiveStance = 0;
    bool AllowOtherFactionToUseDocks = false;
    float PreferenceToBuildTurrets = 0;
    float PreferenceToBuildStations = 0;
    bool IgnoreStationCreditsReserve = false;
    GenderChoice PilotGender{};
    // Starts at -1, which is not a possible distance, so an unset limit stays distinct from 0, the
    // home sector itself.
    int MaxJumpDistanceFromHomeSector = -1;
    int MaxStationBuildDistanceFromHomeSector = -1;
    int FixedShipCount = 0;
    float SectorControlLikelihood = 0;
    float PreferenceToHaveAmmo = 0.5f;
};

struct ModelFactionStats {
    int TotalShipsClaimed = 0;
    // Reading with operator[] would insert a zero entry for a class that has none, so look up with
    // find where the map must not grow.
    std::map<ModelUnitClass, int> UnitsDestroyedByClassId;
    std::map<ModelUnitClass, int> UnitLostByClassId;
    int ScratchcardsScratched = 0;
    int HighestScratchcardWin = 0;
};

struct ModelFactionIntel {
    std::vector<ModelSector*> Sectors;
    std::vector<ModelUnit*> Units;
    // A wormhole is a ModelUnit in this model, as it is for
    // ModelEnterWormholeOrder::TargetWormhole.
    std::vector<ModelUnit*> EnteredWormholes;
};

// Holds one side of a relation. The faction that owns the list is the other party, so A's entry
// for B and B's entry for A are separate records, and changing one leaves the other as it was.
struct ModelFactionRelationDataItem {
    ModelFaction* OtherFaction = nullptr;
    bool PermanentPeace = false;
    // When this is true, HostilityEndTime has no say in ending a war.
    bool RestrictHostilityTimeout = false;  // a war never times out
    Neutrality neutrality{};
    double HostilityEndTime = 0;
};

struct ModelFactionRecentDamageItem {
    ModelFaction* OtherFaction = nullptr;
    float RecentDamageReceived = 0;
};

struct ModelFactionOpinionDataItem {
    ModelFaction* OtherFaction = nullptr;
    float Opinion = 0;
    // A check for an unset time must accept both values: -1 on a fresh record, and 4294967295,
    // which is 2 to the power 32 less 1, on one that has been through a file.
    double CreatedTime = -1;  // stored as unsigned whole seconds, so -1 reads back as 4294967295
};

struct ModelFactionBountyBoardItem {
    ModelPerson* TargetPerson = nullptr;
    int Reward = 0;
    // The last known unit, sector, position and time can each be missing on its own, so a bounty
    // can stand without any sighting.
    ModelUnit* LastKnownTargetUnit = nullptr;
    ModelSector* LastKnownTargetSector = nullptr;
    std::optional<Vec3> LastKnownTargetPosition;
    std::optional<double> TimeOfLastSighting;
    ModelFaction* SourceFaction = nullptr;
};

struct ModelFactionTransaction {
    FactionTransactionType TransactionType{};
    FactionTransactionTaxType TaxType{};
    int Value = 0;
    int CurrentBalance = 0;
    ModelUnit* LocationUnit = nullptr;
    ModelFaction* OtherFaction = nullptr;
    ModelCargoClass RelatedCargoClass{};
    ModelUnitClass RelatedUnitClass{};
    double GameWorldTime = 0;
    // Optional, so that a transaction without a count differs from one with a count of 0.
    std::optional<int> RelatedCount;
};

using ModelFactionRelationData = ModelItems<ModelFactionRelationDataItem>;
using ModelFactionOpinionData = ModelItems<ModelFactionOpinionDataItem>;
using ModelFactionBountyBoard = ModelItems<ModelFactionBountyBoardItem>;

struct ModelFaction {
    int Id = 0;
    ModelSector* HomeSector = nullptr;
    std::optional<Vec3> HomeSectorPosition;
    // Check this before using it as an index or a key: -1 means that the name is in CustomName.
    int GeneratedNameId = -1;  // -1 with a custom name
    int GeneratedSuffixId = -1;
    std::string CustomName;
    std::string CustomShortName;
    int Credits = 0;
    std::string Description;
    bool IsCivilian = false;
    FactionType factionType{};
    float Aggression = 0;
    float Virtue = 0;
    float Greed = 0;
    float Cooperation = 0;
    float TradeEfficiency = 0;
    bool DynamicRelations = false;
    bool ShowJobBoards = false;
    bool CreateJobs = false;
    float RequisitionPointMultiplier = 0;
    bool DestroyWhenNoUnits = false;
    float MinNpcCombatEfficiency = 0.25f;
    float MaxNpcCombatEfficiency = 1;
    int AdditionalRpProvision = 0;
    bool TradeIllegalGoods = false;
    double SpawnTime = 0;
    // Wider than Credits, which is an int. A net worth of 3000000000 fits here but would overflow
    // a 32-bit int, so do not narrow it on the way.
    int64_t HighestEverNetWorth = 0;
    std::optional<ModelFactionCustomSettings> CustomSettings;
    std::optional<ModelFactionStats> Stats;
    std::vector<ModelSector*> AutopilotExcludedSectors;
    ModelFactionIntel Intel;
    ModelFactionRelationData Relations;
    std::vector<ModelFactionRecentDamageItem> RecentDamageItems;
    ModelFactionOpinionData Opinions;
    ModelPerson* Leader = nullptr;
    // May be null. GetAIType gives the concrete kind. This member also makes a ModelFaction
    // movable but not copyable.
    std::unique_ptr<ModelFactionAI> FactionAI;
    std::optional<ModelFactionBountyBoard> BountyBoard;
    std::vector<ModelFactionTransaction> Transactions;
    int RankingSystemId = -1;
    int PreferredFormationId = -1;
    std::vector<uint8_t> AvatarProfileIds;  // at most 255
};
