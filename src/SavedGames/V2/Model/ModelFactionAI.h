/*
 * Stores the state of the AI that runs a faction: a schedule common to the kinds, plus a code that
 * names the kind. Create goes from a code to a record, and GetAIType goes from a record back to
 * its code. ModelFactionAITrader is the one kind with fields of its own, and the others are
 * aliases of the template. ModelFaction owns the record through FactionAI.
 */
#pragma once

#include <memory>

#include "Common/Factions/FactionAIType.h"
#include "Common/Factions/FactionSpawnMode.h"
#include "SavedGames/V2/Model/ModelPrimitives.h"

// Who has hired a mercenary faction, and until when.
struct ModelFactionMercenaryHireInfo {
    ModelFaction* HiringFaction = nullptr;
    double HireTimeExpiry = 0;
};

// The schedule that every faction AI keeps. By itself it is the record of the generic AI.
struct ModelFactionAI {
    // Hidden, not overridden, by the constant in ModelFactionAIOf. Read through a ModelFactionAI
    // pointer it is Generic whatever the object is, so ask GetAIType there.
    static constexpr FactionAIType Code = FactionAIType::Generic;

    double NextUnitSpawnTime = 0;
    int NumFleetsSpawned = 0;
    int NumUnitsSpawned = 0;
    bool SpawnOnlyAtOwnedDocks = false;
    double LastBuiltUnitTime = 0;
    double LastOrderedPatrolTime = 0;
    FactionSpawnMode SpawnMode{};
    std::vector<ModelSector*> SpawnSectors;
    std::vector<ModelUnit*> ExcludedUnits;
    // Sits in the base, so the type system lets any kind of AI carry it and not just
    // ModelFactionAIMercenary.
    std::optional<ModelFactionMercenaryHireInfo> FactionMercenaryHireInfo;

    virtual ~ModelFactionAI() = default;
    virtual FactionAIType GetAIType() const { return Code; }
};

template <FactionAIType Kind>
struct ModelFactionAIOf : ModelFactionAI {
    static constexpr FactionAIType Code = Kind;
    // Needed besides the constant above: the base version returns the base's own Code, so without
    // this override a trader would report Generic.
    FactionAIType GetAIType() const override { return Kind; }
};

struct ModelFactionAITrader : ModelFactionAIOf<FactionAIType::Trader> {
    // Stored apart from the list, so a restriction to an empty list differs from no restriction.
    bool TradeOnlySpecificCargoTypes = false;
    std::vector<ModelCargoClass> TradeSpecificCargoTypes;
};

using ModelFactionAIMiner = ModelFactionAIOf<FactionAIType::Miner>;
using ModelFactionAIPatroller = ModelFactionAIOf<FactionAIType::Patroller>;
using ModelFactionAIStationBuilder = ModelFactionAIOf<FactionAIType::StationBuilder>;
using ModelFactionAINavy = ModelFactionAIOf<FactionAIType::Empire>;
using ModelFactionAIMercenary = ModelFactionAIOf<FactionAIType::Mercenary>;
using ModelFactionAIBandit = ModelFactionAIOf<FactionAIType::Bandit>;
using ModelFactionAIScavenger = ModelFactionAIOf<FactionAIType::Scavenger>;
using ModelFactionAIBountyHunter = ModelFactionAIOf<FactionAIType::BountyHunter>;
using ModelFactionAIPassengerTransport = ModelFactionAIOf<FactionAIType::PassengerTransport>;
using ModelFactionAIExplorer = ModelFactionAIOf<FactionAIType::Explorer>;
using ModelFactionAIEquipmentDealer = ModelFactionAIOf<FactionAIType::EquipmentDealer>;
using ModelFactionAIStationOwner = ModelFactionAIOf<FactionAIType::StationOwner>;
using ModelFactionAIOutlaw = ModelFactionAIOf<FactionAIType::Outlaw>;

namespace CreateFactionAIFromType {

// The caller owns the result. The code Empire belongs to the record named ModelFactionAINavy.
std::unique_ptr<ModelFactionAI> Create(FactionAIType type);  // throws for a code with no record

}  // namespace CreateFactionAIFromType
